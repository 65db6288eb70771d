#include <gtest/gtest.h>

#include "ui/battle/exp_bar_steps.h"
#include "ui/battle/run_result_sums.h"
#include "ui/battle/wheel_angles.h"

namespace zarn::test {
namespace {

TEST(ChapterResultSums, PercentAndChestGradeFollowTheStagesPassed) {
    struct Case {
        int prev, finish, passed, stages, percent, grade;
    };
    for (const Case& c : {
             Case{20, 40, 6, 10, 32, 3},  // 6 of 10 stages, each fifth a grade
             Case{20, 40, 10, 10, 40, 4}, Case{0, 10, 0, 10, 0, 0},
             Case{90, 130, 10, 10, 100, 4},  // Capped at 100 percent.
             Case{30, 50, 0, 0, 30, 0},      // No stages: nothing added, and no division by zero.
             Case{0, 100, 20, 20, 100, 4},   // Never above the top grade.
             Case{0, 100, 3, 7, 42, 2},      // 7 / 5 = 1.4 stages a grade.
         }) {
        EXPECT_EQ(ui::ChapterCompletionPercent(c.prev, c.finish, c.passed, c.stages), c.percent) << c.passed;
        EXPECT_EQ(ui::ChapterRunChestGrade(true, c.passed, c.stages), c.grade) << c.passed << "/" << c.stages;
    }
    EXPECT_EQ(ui::ChapterRunChestGrade(false, 10, 10), 0);
}

TEST(ExpBarGrowth, CrossingTwoLevelsFillsTwiceThenStopsPartWay) {
    const auto need = [](int level) { return level * 100; };
    ui::ExpBarGrowth bar{.level = 1, .experience = 50};
    EXPECT_FLOAT_EQ(ui::ExpBarGrowth::Fill(1, 50, need), 0.5f);
    // 50 to finish level 1, 200 for level 2, then 30 of the 300 of level 3.
    const std::vector<ui::ExpBarStep> steps = bar.Grow(280, 10, need);
    const std::vector<ui::ExpBarStep> expected{
        {.fill = 1, .levelUp = true, .level = 2}, {.fill = 1, .levelUp = true, .level = 3}, {.fill = 0.1f}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(bar.level, 3);
    EXPECT_EQ(bar.experience, 30);
}

TEST(ExpBarGrowth, StopsAtTheTopLevelAndSurvivesAnEmptyTableRow) {
    ui::ExpBarGrowth top{.level = 5, .experience = 0};
    EXPECT_TRUE(top.Grow(1000, 5, [](int) { return 100; }).empty());

    ui::ExpBarGrowth gap{.level = 1, .experience = 0};
    const auto steps = gap.Grow(3, 3, [](int) { return 0; });
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(gap.level, 3);
    EXPECT_FLOAT_EQ(ui::ExpBarGrowth::Fill(1, 5, [](int) { return 0; }), 1.0f);
}

TEST(RatingBarGrowth, FillsToEachChapterThatOpensAndStaysFullAfterTheLast) {
    // Chapter 2 opens at 120 and chapter 3 at 400; there is no chapter 4.
    const ui::RatingBarGrowth::UnlockOf unlock = [](int chapter) -> std::optional<int> {
        if (chapter == 2) return 120;
        if (chapter == 3) return 400;
        return std::nullopt;
    };
    EXPECT_FLOAT_EQ(ui::RatingBarGrowth::Fill(1, 60, unlock), 0.5f);
    EXPECT_FLOAT_EQ(ui::RatingBarGrowth::Fill(3, 0, unlock), 1.0f);

    ui::RatingBarGrowth bar{.chapter = 1, .rating = 100};
    const std::vector<ui::ExpBarStep> expected{{.fill = 1, .levelUp = true, .level = 2}, {.fill = 0.25f}};
    EXPECT_EQ(bar.Grow(120, unlock), expected);
    EXPECT_EQ(bar.chapter, 2);

    // Past the last chapter nothing moves, however much is won.
    ui::RatingBarGrowth last{.chapter = 2, .rating = 390};
    EXPECT_EQ(last.Grow(1000, unlock), (std::vector<ui::ExpBarStep>{{.fill = 1, .levelUp = true, .level = 3}}));
    // A rating already past the mark opens the chapter and keeps the whole growth for the next.
    ui::RatingBarGrowth ahead{.chapter = 1, .rating = 300};
    EXPECT_EQ(ahead.Grow(40, unlock),
              (std::vector<ui::ExpBarStep>{{.fill = 1, .levelUp = true, .level = 2}, {.fill = 0.1f}}));
}

TEST(WheelAngles, EverySpinEndsOnItsTargetAfterEightFullTurns) {
    for (int start = 0; start < ui::wheel::kStartPositions; ++start) {
        // A wheel that has already spun keeps its whole turns.
        for (int current : {ui::wheel::StartAngle(start), ui::wheel::StartAngle(start) + 2880 + 17}) {
            for (int target = 0; target < ui::wheel::kSections; ++target) {
                for (int jitter : {-ui::wheel::kStopSpreadBelow, 0, ui::wheel::kStopSpreadAbove}) {
                    const int stop = ui::wheel::StopAngle(current, target, jitter);
                    EXPECT_EQ(ui::wheel::SectionAt(stop), target) << current << " " << target << " " << jitter;
                    EXPECT_GE(stop - current, 8 * 360 - ui::wheel::kStopSpreadBelow);
                    EXPECT_LT(stop - current, 9 * 360 + ui::wheel::kStopSpreadAbove);
                }
            }
        }
    }
}

}  // namespace
}  // namespace zarn::test
