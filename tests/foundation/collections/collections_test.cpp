/*
 * Checks enum names, map lookups, array helpers and a sorted dictionary by their exact results and
 * messages. Several tests carry one list or map through a series of calls, so a final comparison
 * also proves that the refused calls in between changed nothing.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/collections/array_utils.h"
#include "foundation/collections/list_dictionary.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using Ints = std::vector<int>;

// OK has no value of its own and follows NONE, so it is 0.
ZARN_ENUM(Outcome, NONE = -1, OK, LATE = 5);

TEST(Compatibility, NamesAndParsesOnlyDeclaredValues) {
    EXPECT_EQ(Compatibility::name(Outcome{7}), "Undefined#7");
    EXPECT_EQ(Compatibility::parseEnum<Outcome>("ok"), Outcome::OK);
    // Digits are not accepted as a name, even though 5 is the value of LATE.
    EXPECT_THAT([] { Compatibility::parseEnum<Outcome>("5"); }, ThrowsMessage<Error>("5"));
    // NONE comes last despite being -1, as if the values were ordered as unsigned numbers.
    EXPECT_THAT(Compatibility::valuesOf<Outcome>(), ElementsAre(Outcome::OK, Outcome::LATE, Outcome::NONE));
}

TEST(MapLookups, TellAbsentFromNullAndComplainOnlyWhenAsked) {
    test::ConsoleWatch console;
    int five = 5;
    std::map<std::string, int*> map;
    // A factory that returns null must leave no entry behind, so the key still counts as absent
    // for the next call.
    Compatibility::computeIfAbsent(map, "a", [](auto&) { return nullptr; });
    EXPECT_TRUE(map.empty());
    Compatibility::computeIfAbsent(map, "a", [&](auto&) { return &five; });
    EXPECT_EQ(Compatibility::computeIfAbsent(map, "a", [](auto&) { return nullptr; }), &five);
    EXPECT_EQ(Compatibility::getAndRemove(map, "a"), &five);
    // The key was removed just above, so the fallback is returned and the last argument is written
    // to the console as an error.
    EXPECT_EQ(CollectionExtenders::GetOrDefault(map, "a", &five, "gone"), &five);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("gone"));
    EXPECT_THAT([&] { CollectionExtenders::GetOrThrow(map, "a"); }, ThrowsMessage<Error>("a"));
}

TEST(ArrayUtils, KeepsAndSearchesSortedLists) {
    Ints list{1, 3, 5};
    // A missing item gives the complement of the index where it belongs: 4 would go to index 2,
    // between 3 and 5, so the result is ~2, which is -3. A negative result therefore means "not
    // found".
    EXPECT_EQ(ArrayUtils::indexOf(list, 4, std::minus()), ~2);
    EXPECT_EQ(ArrayUtils::indexOf(list, 5, std::minus()), 2);
    // The last argument demands uniqueness. The refused 3 must not be stored, or the final list
    // would hold three of them.
    EXPECT_THAT([&] { ArrayUtils::add(list, 3, true); }, ThrowsMessage<Error>("Not unique item 3"));
    ArrayUtils::add(list, 3, false);
    ArrayUtils::add(list, 9, true);
    EXPECT_TRUE(ArrayUtils::remove(list, 1));
    EXPECT_FALSE(ArrayUtils::remove(list, 4));
    EXPECT_EQ(list, (Ints{3, 3, 5, 9}));
}

TEST(ArrayUtils, CopiesWithinBoundsOnly) {
    EXPECT_EQ(ArrayUtils::insert(Ints{1, 2}, 9, 1), (Ints{1, 9, 2}));
    EXPECT_EQ(ArrayUtils::removeAt(Ints{1, 2, 3}, 1), (Ints{1, 3}));
    EXPECT_ANY_THROW(ArrayUtils::insert(Ints{1, 2}, 9, 3));
    EXPECT_ANY_THROW(ArrayUtils::removeAt(Ints{1}, 1));
    // The lengths differ here and the result is 2, the length of the shorter list, although the
    // items at index 0 differ already.
    EXPECT_EQ(ArrayUtils::mismatchIx(Ints{1, 2}, Ints{9, 2, 3}), 2);
    EXPECT_EQ(ArrayUtils::mismatchIx(Ints{1, 2}, Ints{1, 3}), 1);
}

TEST(ArrayUtils, WireCopiesNeverGrowAndFillsStopAtTheEnd) {
    // The two copies treat a length beyond the source differently: this one pads with zeros, while
    // Arrays::CopyOf throws.
    EXPECT_EQ(ArrayUtils::copyOf(Ints{1, 2, 3}, 5), (Ints{1, 2, 3, 0, 0}));
    EXPECT_EQ(Arrays::CopyOf(Ints{1, 2, 3}, 2), (Ints{1, 2}));
    EXPECT_THROW(Arrays::CopyOf(Ints{1, 2, 3}, 5), Error);
    EXPECT_EQ(Arrays::CopyOfRange(Ints{1, 2, 3}, 1, 3), (Ints{2, 3}));

    Ints filled(3);
    // The arguments are start, end and value. A range that ends before it starts fills nothing.
    Arrays::Fill(filled, 2, 1, 9);
    // This fill writes indexes 1 and 2 before it throws at the end of the list, and what it wrote
    // stays.
    EXPECT_ANY_THROW(Arrays::Fill(filled, 1, 5, 7));
    EXPECT_EQ(filled, (Ints{0, 7, 7}));

    Ints list{1, 2};
    // The list itself is changed, so the next call starts from four items. The refused negative
    // size leaves it at one.
    EXPECT_EQ(ArrayUtils::resize(list, 4, 9), (Ints{1, 2, 9, 9}));
    EXPECT_EQ(ArrayUtils::resize(list, 1), (Ints{1}));
    EXPECT_THAT([&] { ArrayUtils::resize(list, -1); }, ThrowsMessage<Error>(testing::HasSubstr("newSize")));
    EXPECT_EQ(list, (Ints{1}));

    // Seventeen significant digits are printed, enough to tell any two doubles apart, which is why
    // 0.1 shows its rounding.
    EXPECT_EQ(Arrays::ToString(std::vector{0.1, 1.0}), "[0.10000000000000001, 1]");
    EXPECT_EQ(Arrays::ToString(std::vector<std::optional<int>>{1, {}}), "[1, null]");
}

TEST(ArrayUtils, GivesExactBitsTextsAndHashes) {
    Bytes bits{0xFF, 0};
    // Bits count from the lowest bit of the first byte, so bit 9 is bit 1 of the second byte,
    // 0x02.
    ArrayUtils::setBit(bits, 9, true);
    ArrayUtils::setBit(bits, 0, false);
    EXPECT_EQ(bits, (Bytes{0xFE, 0x02}));
    EXPECT_EQ(ArrayUtils::toShortString(Ints{1, 2, 3}, 2), "[1, 2...]");
    EXPECT_EQ(ArrayUtils::toShortString(std::vector<std::optional<int>>{1, {}}, 2), "[1, null]");
    // The hash starts at 1 and multiplies by 31 before adding each item. True counts as 1231,
    // giving 31 + 1231 = 1262. The inner list {1, 2} gives (31 + 1) * 31 + 2 = 994, and the outer
    // one 31 + 994 = 1025. The two halves of a 64-bit -1 cancel out to 0, leaving 31.
    EXPECT_EQ(Arrays::HashCode(std::vector{true}), 1262);
    EXPECT_EQ(Arrays::HashCode(std::vector<Ints>{{1, 2}}), 1025);
    EXPECT_EQ(Arrays::HashCode(std::vector<int64_t>{-1}), 31);
}

TEST(ArrayUtils, ChoosesAmongTheLeadingShare) {
    RandomInt random(1);
    std::set<int> chosen;
    // A quarter of ten items is 2.5, which is rounded up to the first three. The fixed seed makes
    // the hundred draws repeatable.
    for (int i = 0; i < 100; ++i) chosen.insert(ArrayUtils::random(Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, random, 0.25));
    EXPECT_THAT(chosen, ElementsAre(0, 1, 2));
}

TEST(ListDictionary, SortsEitherWayAndCanRefuseToReplace) {
    ListDictionary<int, std::string> map(true, false);
    // The keys go in unsorted, and the text at the end shows them from highest to lowest. The
    // refused Set leaves "v2" in place.
    for (const int key : {2, 3, 1, 4}) map.Set(key, Format("v{0}", key));
    EXPECT_THAT([&] { map.Set(2, "x"); }, ThrowsMessage<Error>("Replace constraint violation for key 2"));
    EXPECT_EQ(map.GetAndRemove(3), "v3");
    EXPECT_EQ(map.Get(3), "");
    EXPECT_EQ(map.ToString(), "[4->v4, 2->v2, 1->v1]");
}

}  // namespace
}  // namespace zarn
