/*
 * Checks how a text of weighted numbers turns into a table of chances and how draws follow those
 * weights. The tests build a NumberChances from a text and a key parser, ParseOne for single
 * numbers or DropSlotParams::ParseIntRange for ranges, then read its values or count draws through
 * Tally.
 */
#include "config/resources/probabilistic_value.h"

#include <map>

#include <gmock/gmock.h>

#include "config/combat/loot_config.h"

namespace zarn::config {
namespace {

using Entry = NumberChances::Entry;
using ::testing::ElementsAre;

int ParseOne(std::string_view key) {
    return Parse<int>(key);
}

std::map<int, int> Tally(const NumberChances& chances, int draws) {
    RandomSource random(7);
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[chances.Dice(random)];
    return counts;
}

TEST(ProbabilisticValue, RangesShareTheirWeight) {
    const NumberChances stages(" 1-4:0.5, 6 - 10 : 0.5 ", DropSlotParams::ParseIntRange);
    ASSERT_EQ(stages.Values().size(), 9u);
    // A range splits its weight evenly: 0.5 over the four numbers 1 to 4 is 0.125 each, over the
    // five from 6 to 10 it is 0.1 each.
    EXPECT_EQ(stages.Values()[0], (Entry{1, 0.125f}));
    EXPECT_EQ(stages.Values()[8], (Entry{10, 0.1f}));
    EXPECT_NEAR(stages.VarietySum(), 1.0, 1e-6);
    EXPECT_FALSE(Tally(stages, 2000).contains(5));
    EXPECT_EQ(stages.ToString(),
              "ProbabilisticValue{values='1:0.125,2:0.125,3:0.125,4:0.125,6:0.1,7:0.1,8:0.1,9:0.1,10:0.1', "
              "varietySum=1}");

    // Keeps 3 and 4 (0.25 together) and 6 to 10 (0.5). The weights stay as they were and are not
    // scaled back to 1.
    const NumberChances kept = stages.Filter([](int stage) { return stage > 2; });
    EXPECT_EQ(kept.Values().size(), 7u);
    EXPECT_NEAR(kept.VarietySum(), 0.75, 1e-6);
    EXPECT_ANY_THROW(stages.Filter([](int stage) { return stage > 20; }));
    // With true, a filter that would leave nothing gives back the whole table instead of throwing.
    EXPECT_EQ(stages.Filter([](int stage) { return stage > 20; }, true), stages);
}

TEST(ProbabilisticValue, DrawsFollowTheWeights) {
    const std::map<int, int> counts = Tally(NumberChances("2:3, 5:1", ParseOne), 4000);
    EXPECT_NEAR(counts.at(2) / 4000.0, 0.75, 0.03);
    EXPECT_EQ(counts.at(2) + counts.at(5), 4000);
    EXPECT_THAT(Tally(NumberChances("1:1", ParseOne), 20), ElementsAre(std::pair{1, 20}));
    EXPECT_FALSE(Tally(NumberChances("1:0, 2:1, 3:0", ParseOne), 500).contains(1));
}

TEST(ProbabilisticValue, NothingToDrawGivesZero) {
    const NumberChances none("1:0, 2:0", ParseOne);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.Dice(), 0);
    // A range that ends one below its start is read as empty, while 5-1 is rejected.
    const NumberChances emptyRanges("5-4:1", DropSlotParams::ParseIntRange);
    EXPECT_TRUE(emptyRanges.Values().empty());
    EXPECT_TRUE(emptyRanges.IsEmpty());
    EXPECT_TRUE(NumberChances().IsEmpty());
}

TEST(ProbabilisticValue, MalformedTextsAreRejected) {
    for (const char* text : {"", "1", "1:x", "1:0.5,", "a:1"}) {
        EXPECT_ANY_THROW(NumberChances(text, ParseOne)) << text;
    }
    EXPECT_ANY_THROW(NumberChances("5-1:1", DropSlotParams::ParseIntRange));
    EXPECT_ANY_THROW(NumberChances("1-2-3:1", DropSlotParams::ParseIntRange));
}

}  // namespace
}  // namespace zarn::config
