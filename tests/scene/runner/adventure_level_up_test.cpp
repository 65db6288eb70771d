#include <gmock/gmock.h>

#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/game_context.h"
#include "tests/model/battle/battle_fixture.h"
#include "tests/scene/runner/ability_choice_spy.h"
#include "tests/support/config_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;

/// The shipped table asks 24, 34 and 44 points for levels 1 to 3.
class AdventureLevelUpTest : public test::BattleFixture {
protected:
    AdventureLevelUpTest() {
        test::LoadShippedConfig();
        GameRegister::Set<ILevelWindows>(windows);
        levels.OnNewGameStart(false);
    }

    void Collect(float experience, PickupType type = PickupType::Coin) {
        Run().experience = experience;
        levels.UpdateExp(type);
    }

    ChoiceSpy windows;
    AdventureLevelUpController& levels = GameRegister::Get<AdventureLevelUpController>();
};

TEST_F(AdventureLevelUpTest, CoinsThatCrossTwoLevelsOweTwoPicksOpenedOneAfterTheOther) {
    Collect(8);
    EXPECT_EQ(levels.CurrentLvl(), 1);
    EXPECT_EQ(levels.AdventureExp(), 8);
    Collect(70);
    EXPECT_EQ(levels.CurrentLvl(), 3);
    EXPECT_EQ(levels.AdventureExp(), 12) << "70 - 24 - 34";
    EXPECT_EQ(levels.NeedToPickAbilities(), 2);
    EXPECT_THAT(windows.shown, ElementsAre(2)) << "the second waits for the first to close";

    windows.Pick(config::AbilityType::DamageBoostMinor);
    EXPECT_THAT(windows.shown, ElementsAre(2, -1));
    windows.Pick(config::AbilityType::AttackSpeedMinor);
    EXPECT_EQ(levels.NeedToPickAbilities(), 0);
    EXPECT_THAT(windows.shown, ElementsAre(2, -1));
}

TEST_F(AdventureLevelUpTest, OnlyCoinsCountAndTheTopLevelTakesNoMore) {
    Collect(30, PickupType::Health);
    Collect(30, PickupType::Loot);
    EXPECT_EQ(levels.CurrentLvl(), 1);
    EXPECT_EQ(levels.AdventureExp(), 0);

    levels.SetMaxLevel();
    EXPECT_EQ(levels.CurrentLvl(), AdventureLevelUpController::kDefaultMaxLevel) << "without a hero";
    EXPECT_TRUE(levels.IsMaxLvl());
    Collect(5000);
    EXPECT_EQ(levels.CurrentLvl(), AdventureLevelUpController::kDefaultMaxLevel);
    EXPECT_TRUE(windows.shown.empty());
}

TEST_F(AdventureLevelUpTest, ANewChapterStartsAtLevelOneAndAResumedOneFromItsExperience) {
    Collect(70);
    Run().experience = 70;
    levels.OnNewGameStart(true);
    EXPECT_EQ(levels.CurrentLvl(), 1);
    EXPECT_EQ(levels.NeedToPickAbilities(), 0);
    levels.ResumeFromSavePoint();
    EXPECT_EQ(levels.CurrentLvl(), 3);
    EXPECT_EQ(levels.AdventureExp(), 12);
    EXPECT_EQ(levels.NeedToPickAbilities(), 0) << "the saved run has made its picks";

    // Further coins go on from there.
    Collect(70 + 36);
    EXPECT_EQ(levels.CurrentLvl(), 4);
    EXPECT_EQ(levels.AdventureExp(), 12);
}

TEST_F(AdventureLevelUpTest, ATrailersPicksOpenStoppedUntilTheyAreAllTaken) {
    levels.GiveAbilitiesForCinematic(0);
    EXPECT_TRUE(windows.shown.empty());
    EXPECT_FALSE(windows.cinematic);

    Collect(30);  // A level-up pick, spinning, is open when the trailer's picks come.
    ASSERT_THAT(windows.shown, ElementsAre(2));
    levels.GiveAbilitiesForCinematic(2);
    EXPECT_TRUE(windows.cinematic);
    EXPECT_THAT(windows.stoppedSpins, ElementsAre(2)) << "the open pick stops at once";
    EXPECT_EQ(levels.NeedToPickAbilities(), 3);

    for (const auto ability : {config::AbilityType::Heal, config::AbilityType::DamageBoostMinor}) windows.Pick(ability);
    EXPECT_THAT(windows.shown, ElementsAre(2, -1, -1));
    EXPECT_THAT(windows.stoppedSpins, ElementsAre(2, -1, -1));
    windows.Pick(config::AbilityType::AttackSpeedMinor);
    EXPECT_EQ(levels.NeedToPickAbilities(), 0);

    // Once they are taken, the picks of later level-ups spin again.
    Collect(30 + 34);
    EXPECT_THAT(windows.shown, ElementsAre(2, -1, -1, 3));
    EXPECT_THAT(windows.stoppedSpins, ElementsAre(2, -1, -1));
}

TEST_F(AdventureLevelUpTest, OwedPicksThatTheRunCannotOfferAreDropped) {
    levels.GiveAbilities(3);
    EXPECT_THAT(windows.shown, ElementsAre(-1));
    levels.DropOwedPicks();
    windows.Pick(config::AbilityType::Heal);
    EXPECT_THAT(windows.shown, ElementsAre(-1));
    EXPECT_EQ(levels.NeedToPickAbilities(), 0);
}

}  // namespace
}  // namespace zarn::battle
