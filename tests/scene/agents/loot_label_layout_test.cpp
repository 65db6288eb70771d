#include "scene/agents/loot_label_layout.h"

#include <gtest/gtest.h>

namespace zarn::battle {
namespace {

constexpr Rect kScreen{{0, 0}, {1080, 1920}};
constexpr float kGap = 10;

Rect Box(float x, float y, float width = 300, float height = 100) {
    return {{x - width / 2, y}, {x + width / 2, y + height}};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// A label that its pickup would push over an edge is kept whole on the screen, one too wide for it reads from its
// middle, and one whose pickup is off the screen stays with it rather than be pulled in.
TEST(LootLabelLayoutTest, ALabelIsKeptInsideTheScreenOnlyWhileItsPickupIsOnIt) {
    struct Case {
        const char* what;
        WantedLabel wanted;
        Rect expected;
    };
    const Case cases[] = {
        {"in the middle", {Box(540, 900)}, Box(540, 900)},
        {"by the left edge", {Box(60, 900)}, Box(150, 900)},
        {"by the right edge", {Box(1000, 900)}, Box(930, 900)},
        {"by the top", {Box(540, 1880)}, Box(540, 1820)},
        {"wider than the screen", {Box(100, 900, 1200)}, Box(540, 900, 1200)},
        {"its pickup off the screen", {Box(-100, 900), false}, Box(-100, 900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> placed = LayOutLabels(std::span(&c.wanted, 1), kScreen, kGap);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0], c.expected);
    }
}

// Drops side by side, at one point or a little apart, by an edge included: none covers another, the lowest keeps its
// place, and each of the others stacks right above the label it would have covered.
TEST(LootLabelLayoutTest, LabelsThatWouldCoverEachOtherStackUpwards) {
    struct Case {
        const char* what;
        std::vector<WantedLabel> wanted;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        {"at one point",
         {{Box(540, 900)}, {Box(540, 900)}, {Box(540, 900)}},
         {Box(540, 900), Box(540, 1010), Box(540, 1120)}},
        {"a little apart, the higher given first", {{Box(600, 950)}, {Box(500, 900)}}, {Box(600, 1010), Box(500, 900)}},
        {"far enough apart to stand as they are", {{Box(300, 900)}, {Box(700, 900)}}, {Box(300, 900), Box(700, 900)}},
        {"by the left edge", {{Box(20, 900)}, {Box(60, 920)}}, {Box(150, 900), Box(150, 1010)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> placed = LayOutLabels(c.wanted, kScreen, kGap);
        EXPECT_EQ(placed, c.expected);
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << ", " << j;
        }
    }
}

// Where stacking upwards would take a label over the top of the free screen, as drops by the far wall would, the
// labels hang down from the top instead, the highest first, each whole and none over another; a far corner keeps
// them inside its side as well.
TEST(LootLabelLayoutTest, LabelsThatWouldStackOverTheTopHangDownFromIt) {
    constexpr Rect kUnderBar{{0, 0}, {1080, 1700}};  // The top bar covers the rest.
    struct Case {
        const char* what;
        std::vector<WantedLabel> wanted;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        {"four at one point under the bar",
         {{Box(540, 1650)}, {Box(540, 1650)}, {Box(540, 1650)}, {Box(540, 1650)}},
         {Box(540, 1600), Box(540, 1490), Box(540, 1380), Box(540, 1270)}},
        {"two a little apart near the top", {{Box(500, 1500)}, {Box(600, 1550)}}, {Box(500, 1440), Box(600, 1550)}},
        {"four in a far corner",
         {{Box(20, 1690)}, {Box(60, 1640)}, {Box(100, 1660)}, {Box(40, 1700)}},
         {Box(150, 1490), Box(150, 1270), Box(150, 1380), Box(150, 1600)}},
        {"low enough to stack upwards", {{Box(540, 1300)}, {Box(540, 1300)}}, {Box(540, 1300), Box(540, 1410)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> placed = LayOutLabels(c.wanted, kUnderBar, kGap);
        EXPECT_EQ(placed, c.expected);
        for (const Rect& box : placed) EXPECT_EQ(box.Intersection(kUnderBar), box) << "cut by the top";
    }
}

}  // namespace
}  // namespace zarn::battle
