/*
 * Checks that digests depend on content alone: pairs of texts are hashed as one, and tables hash
 * alike however their rows are ordered.
 */
#include "config/resources/evaluator.h"

#include <gtest/gtest.h>

#include "config/resources/data_provider.h"

namespace zarn::config {
namespace {

constexpr std::string_view kDigestOfNothing = "D41D8CD98F00B204E9800998ECF8427E";

TEST(Evaluator, PairsAreDigestedAsOneText) {
    EXPECT_EQ(ByteArray::bytesToHex(Evaluator::evaluateHashPair("", "")), kDigestOfNothing);
    // No separator goes between the two parts, so both calls digest "abc".
    EXPECT_EQ(Evaluator::evaluateHashPair("ab", "c"), Evaluator::evaluateHashPair("a", "bc"));
    EXPECT_NE(Evaluator::evaluateHashPair("ab", "c"), Evaluator::evaluateHashPair("ab", "d"));
}

TEST(Evaluator, TablesAreDigestedWhateverTheOrderOfTheirRows) {
    EXPECT_EQ(Evaluator::evaluateHash(DataProvider()), kDigestOfNothing);

    DataProvider tables;
    tables.BeltResources.resize(2);
    tables.BeltResources[0].id = 7001;
    tables.BeltResources[1].id = 7000;
    tables.BeltResources[1].nameKey = "Belt";
    // The copy has the same rows, 7001 and 7000, in swapped places, so only the order differs.
    DataProvider reordered = tables;
    std::swap(reordered.BeltResources[0], reordered.BeltResources[1]);
    const std::string digest = Evaluator::evaluateHash(tables);
    EXPECT_EQ(Evaluator::evaluateHash(reordered), digest);
    EXPECT_NE(digest, kDigestOfNothing);

    // After the swap, index 0 is the row 7000 that held "Belt". Restoring that name below brings
    // the first digest back, and an added blank ability row does not alter it.
    reordered.BeltResources[0].nameKey = "Strap";
    EXPECT_NE(Evaluator::evaluateHash(reordered), digest);
    reordered.BeltResources[0].nameKey = "Belt";
    reordered.AbilityResources.resize(1);
    EXPECT_EQ(Evaluator::evaluateHash(reordered), digest);
}

}  // namespace
}  // namespace zarn::config
