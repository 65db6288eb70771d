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

}  // namespace
}  // namespace zarn::battle
