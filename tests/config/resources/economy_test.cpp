/*
 * Pins the arithmetic for shortening a chest's wait, grading a run's chest and turning experience
 * into levels and awards.
 */
#include "config/resources/economy.h"

#include <gtest/gtest.h>

#include "config/resources/resource_manager.h"

namespace zarn::config {
namespace {

TEST(Economy, ACrystalBuysUpToTwelveMinutesOfAChestsWait) {
    // One crystal per started 720 seconds: 721 costs 2 and 86400 costs 120. Negative waits are not
    // clamped to zero.
    for (const auto& [seconds, price] : {std::pair{0, 0}, {1, 1}, {720, 1}, {721, 2}, {86400, 120}, {-720, -1}}) {
        EXPECT_EQ(ChestBoostPrice(seconds), price) << seconds;
    }
}

TEST(Economy, EachFifthOfAChapterEarnsABetterChest) {
    // With ten stages each grade takes two, so 6 gives 3; 8 already gives the top grade 4. A
    // chapter without stages gives 0.
    for (const auto& [stages, grade] : {std::pair{1, 0}, {2, 1}, {6, 3}, {8, 4}, {10, 4}})
        EXPECT_EQ(RunChestGrade(stages, 10), grade) << stages;
    EXPECT_EQ(RunChestGrade(0, 0), 0);
}

TEST(Economy, ExperiencePassesLevelsUntilTheLastOne) {
    DataProvider tables;
    tables.LevelExpResources = {{.level = 1, .experience = 100, .awardStr = "COINS:1"},
                                {.level = 2, .experience = 200, .awardStr = "COINS:2"},
                                {.level = 3}};
    ResourceManager resources;
    resources.Initialize(std::move(tables));

    EXPECT_EQ(EarnedByExperience(resources, 1, 99).level, 1);
    // Passing levels 1 and 2 costs 100 + 200, so 600 of the 900 stays at level 3.
    const EarnedThingsByExp earned = EarnedByExperience(resources, 1, 900);
    EXPECT_EQ(earned.passedLevels, (std::vector{2, 3}));
    EXPECT_EQ(earned.experience, 600);
    EXPECT_EQ(earned.awards.at(1).count, 2);
}

}  // namespace
}  // namespace zarn::config
