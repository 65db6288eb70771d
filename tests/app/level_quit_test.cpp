#include <gtest/gtest.h>

#include "foundation/game_register.h"
#include "scene/agents/vfx.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/scene_menu.h"
#include "ui/battle/victory_menu.h"
#include "ui/core/ui_manager.h"

namespace zarn::test {
namespace {

class LevelQuitTest : public LiveLevelFixture {};

// As the account link does when a player's other profile comes in during a fight.
TEST_F(LevelQuitTest, ALevelLeftWhileAPickStandsLeavesNothingToStopTheNextLevel) {
    ui::SceneMenu& menu = ui::SceneMenu::Current();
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
    ui::SceneMenu& menu = ui::SceneMenu::Current();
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

}  // namespace
}  // namespace zarn::test
