#include <gmock/gmock.h>

#include "model/profile/user_profile.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/events_controller.h"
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
    Run().abilityPicks = 3;  // The start's and two level-ups'.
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

// Killed over a pick, or after a win whose coins bring a level-up, the game resumes the run from its experience and its
// count of picks taken: the picks owed come back, and none is offered twice.
TEST_F(AdventureLevelUpTest, AResumedRunIsOfferedThePicksItsLevelUpsAreOwedAndNoneTwice) {
    struct Case {
        int picks;
        int owed;
        const char* why;
    };
    const Case cases[] = {
        {1, 2, "the start's pick taken, both level-ups' owed"},
        {2, 1, "one level-up's taken"},
        {3, 0, "all taken"},
        {4, -1, "one taken in a stage cut short, whose experience comes again with its level-up"},
        {-1, 0, "a file of a version that counted no picks had made them all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Run().experience = 70;  // Level 3.
        Run().abilityPicks = c.picks;
        levels.OnNewGameStart(true);
        levels.ResumeFromSavePoint();
        EXPECT_EQ(levels.CurrentLvl(), 3);
        EXPECT_EQ(levels.NeedToPickAbilities(), c.owed);
    }
    EXPECT_EQ(Run().abilityPicks, 3) << "the old file's count, once resumed";

    // Owed picks open one after the other, and each is counted.
    Run().abilityPicks = 1;
    levels.OnNewGameStart(true);
    levels.ResumeFromSavePoint();
    levels.OfferOwedPicks();
    levels.OfferOwedPicks();
    EXPECT_THAT(windows.shown, ElementsAre(-1)) << "one at a time";
    windows.Pick(config::AbilityType::DamageBoostMinor);
    windows.Pick(config::AbilityType::Heal);
    EXPECT_THAT(windows.shown, ElementsAre(-1, -1));
    EXPECT_EQ(Run().abilityPicks, 3) << "a snack, eaten at once, is counted too";
    levels.OfferOwedPicks();
    EXPECT_THAT(windows.shown, ElementsAre(-1, -1));

    // The level-up that the stage cut short brings again owes nothing: its pick was taken before the kill.
    Run().abilityPicks = 4;
    levels.OnNewGameStart(true);
    levels.ResumeFromSavePoint();
    Collect(94);
    EXPECT_EQ(levels.CurrentLvl(), 4);
    EXPECT_THAT(windows.shown, ElementsAre(-1, -1));
    Collect(94 + 54);
    EXPECT_EQ(levels.CurrentLvl(), 5);
    EXPECT_THAT(windows.shown, ElementsAre(-1, -1, 5)) << "the next one is owed its pick again";
}

// Killed while the pick of the start was open, the game resumes a run that holds nothing: its pick comes again, with
// the trainer after it. A run resumed past that pick is not offered it.
TEST_F(AdventureLevelUpTest, AChapterCutShortOverItsOpeningPickIsOfferedItWhenResumed) {
    auto& events = GameRegister::Get<EventsController>();
    GameRegister::Set<IOwedAbilityPicks>(levels);
    profile.level = 1;  // Below the trainer's: the trainer is the scene's to place.
    struct Case {
        bool resumed;
        int stage;
        std::vector<config::AbilityType> abilities;
        int picks;
        bool tutorial;
        bool offered;
        const char* why;
    };
    const Case cases[] = {
        {false, 0, {}, 0, false, true, "a new chapter"},
        {true, 0, {}, 0, false, true, "resumed before its pick was made"},
        {true, 0, {}, 1, false, false, "resumed after a snack was picked, which is not kept"},
        {true, 0, {config::AbilityType::Bounce}, -1, false, false, "a file that counted no picks, past the pick"},
        {true, 2, {}, 0, false, false, "resumed past its first stage"},
        {true, 0, {}, 0, true, false, "a tutorial run has no pick of its start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        windows.shown.clear();
        Run() = model::SceneData(1, model::GameState::draskel);
        Run().stageProgress = c.stage;
        Run().abilities = c.abilities;
        Run().abilityPicks = c.picks;
        Run().isTutorialRun = c.tutorial;
        events.OnNewGameStart(c.resumed);
        levels.OnNewGameStart(c.resumed);
        if (c.resumed) levels.ResumeFromSavePoint();
        events.OnSceneLoaded();
        EXPECT_EQ(windows.shown, c.offered ? std::vector<int>{-1} : std::vector<int>{});
        if (!c.offered) continue;
        windows.Pick(config::AbilityType::Heal);
        EXPECT_EQ(Run().abilityPicks, 1);
        EXPECT_THAT(windows.shown, ElementsAre(-1)) << "nothing else is owed";
    }
}

// The home screen loads after a run as a chapter does. A pick that a run's last coins left owed, too late to be taken
// over its result, belongs to that run: its window would open unseen over the menus and hold them still.
TEST_F(AdventureLevelUpTest, APickLeftOwedIsOfferedByAResumedChaptersLoadAndNotByTheHomeScreens) {
    auto& events = GameRegister::Get<EventsController>();
    GameRegister::Set<IOwedAbilityPicks>(levels);
    profile.level = 1;
    Run() = model::SceneData(1, model::GameState::draskel);
    Run().experience = 70;  // Level 3, with the start's pick taken: two level-ups owed.
    Run().abilityPicks = 1;
    levels.OnNewGameStart(true);
    levels.ResumeFromSavePoint();
    ASSERT_EQ(levels.NeedToPickAbilities(), 2);

    events.OnSceneLoaded();
    EXPECT_TRUE(windows.shown.empty()) << "the home screen's load offered the run's pick";

    events.OnNewGameStart(true);
    events.OnSceneLoaded();
    EXPECT_THAT(windows.shown, ElementsAre(-1)) << "the resumed chapter's load offers it";
}

}  // namespace
}  // namespace zarn::battle
