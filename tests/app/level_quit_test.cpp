#include <gtest/gtest.h>

#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "runner/episodes/level_sequences.h"
#include "scene/agents/vfx.h"
#include "scene/runner/level_windows.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/scene_menu.h"
#include "ui/battle/victory_menu.h"
#include "ui/core/app_menu.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

class LevelQuitTest : public LiveLevelFixture {};

// As the account link does when a player's other profile comes in during a fight.
TEST_F(LevelQuitTest, ALevelLeftWhileAPickStandsLeavesNothingToStopTheNextLevel) {
    ui::SceneMenu& menu = *ui::AppMenu::Main().sceneMenu;
    menu.ShowAbilityChoice(2, {Owner::Forever(), [](config::AbilityType) {}}, {Owner::Forever(), [] {}});
    Run("wait 1");
    ASSERT_TRUE(menu.newAbilityWindow->IsOpen());
    menu.QuitToMainMenu({});
    Run("until CampaignPage/Play 30\nwait 1");
    EXPECT_FALSE(GameRegister::Get<ui::UIManager>().IsGamePausingMenuActive());
    // The next level's menu comes on without the old pick over it.
    menu.SetEnabled(true);
    EXPECT_FALSE(menu.newAbilityWindow->IsOpen());
    menu.SetEnabled(false);
    // The chapter's effects went with its scene: asking for one now is a plain error.
    EXPECT_THROW(battle::Vfx::GetFromPool("Freeze", Vector3(0), nullptr), std::runtime_error);
}

// The second between a chapter's last fight and its result belongs to the level; the pause stops it, and Home leaves.
TEST_F(LevelQuitTest, AVictoryLeftBeforeItsResultEndsTheRunOnceAndLeavesTheNextRunItsPicks) {
    ui::SceneMenu& menu = *ui::AppMenu::Main().sceneMenu;
    menu.ShowVictoryMenu();
    Run("tap BattleUI/Pause\nuntil PauseMenu/Home\ntap PauseMenu/Home\nuntil MessageBox/Ok\ntap MessageBox/Ok");
    Run("until CampaignPage/Play 30\nwait 3");
    EXPECT_FALSE(menu.victoryMenu->IsOpen()) << "no result over the main menu";
    Run("server runs 1\nsynced");
    menu.SetEnabled(true);
    menu.ShowAbilityChoice(2, {Owner::Forever(), [](config::AbilityType) {}}, {Owner::Forever(), [] {}});
    Run("wait 1");
    EXPECT_TRUE(menu.newAbilityWindow->IsOpen()) << "the next run's picks";
    menu.SetEnabled(false);
}

// A won chapter's result left through the pause menu goes home as its close does: the chapter that the victory opened
// is announced once and chosen, and Play starts it.
TEST_F(LevelQuitTest, AWonChapterLeftThroughThePauseMenuAtItsResultAnnouncesAndChoosesTheNextChapter) {
    ui::SceneMenu& menu = *ui::AppMenu::Main().sceneMenu;
    model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    run.stageProgress = resources.GetChapterById(run.sceneId).stages;
    menu.ShowVictoryMenu();
    Run("until LevelUpPopup/Ok 10\nwait 1\ntap LevelUpPopup/Ok\ngone LevelUpPopup/Ok\nuntil VictoryMenu/Window "
        "10\nwait 1");
    Run("key Escape\nuntil PauseMenu/Home 5\ntap PauseMenu/Home\nuntil MessageBox/Ok\ntap MessageBox/Ok");
    Run("until NewChapterUnblockedWindow/Continue 30\nwait 1\ntap NewChapterUnblockedWindow/Continue\n"
        "gone NewChapterUnblockedWindow/Continue\nuntil CampaignPage/Play 20\nwait 5\n"
        "absent NewChapterUnblockedWindow/Continue\nexpect CampaignPage/ChapterName \"2. *\"");
    EXPECT_FALSE(menu.victoryMenu->IsOpen());
    Run("synced\nserver runs 1\ntap CampaignPage/Play\nuntil NewAbilityWindow 30");
    EXPECT_EQ(resources.GetChapterById(run.sceneId).chapterNumber, 2);
}

struct ResultCase {
    bool won;
    bool byBackKey;
};

class ResultLeavingTest : public LiveLevelFixture, public testing::WithParamInterface<ResultCase> {};

// A result reports its run as it opens. The back key over it opens the pause menu, whose Menu leaves the level; a level
// left over it, as a profile coming in leaves it, reports nothing more. Either way the server counts one run, and one
// life for the life that it spent.
TEST_P(ResultLeavingTest, AResultReportsItsRunOnceHoweverItIsLeft) {
    const auto [won, byBackKey] = GetParam();
    ui::SceneMenu& menu = *ui::AppMenu::Main().sceneMenu;
    Server().Grant("LIFE", 2);
    const size_t credited = Server().PlayerState().creditedRuns.size();
    GameRegister::Get<model::UserProfile>().sceneData.wastedLives = 1;
    if (won) {
        menu.ShowVictoryMenu();
    } else {
        // As a declined revival ends the level.
        GameRegister::Get<battle::IRunningLevel>().Shutdown();
        GameRegister::Get<runner::LevelFinishSequence>().ProcessFinishRunDraskelo();
    }
    // The run brings a level, whose popup comes over the result.
    Run("until LevelUpPopup/Ok 10\nwait 1\ntap LevelUpPopup/Ok\ngone LevelUpPopup/Ok\nuntil VictoryMenu/Window "
        "10\nwait 1");
    if (byBackKey) {
        Run("key Escape\nuntil PauseMenu/Home 5\ntap PauseMenu/Home\nuntil MessageBox/Ok\ntap MessageBox/Ok");
    } else {
        menu.QuitToMainMenu({});
    }
    Run("until CampaignPage/Play 30\nwait 3\nsynced\nserver bonus LIFE 1");
    EXPECT_EQ(Server().PlayerState().creditedRuns.size() - credited, 1u);
    EXPECT_FALSE(menu.victoryMenu->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, ResultLeavingTest,
                         testing::Values(ResultCase{true, true}, ResultCase{true, false}, ResultCase{false, true},
                                         ResultCase{false, false}),
                         [](const testing::TestParamInfo<ResultCase>& info) {
                             return std::string(info.param.won ? "Won" : "Lost") +
                                    (info.param.byBackKey ? "ThroughThePauseMenu" : "ByLeaving");
                         });

}  // namespace
}  // namespace zarn::test
