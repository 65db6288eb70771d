#include <gtest/gtest.h>

#include "foundation/game_register.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/scene_menu.h"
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
}

}  // namespace
}  // namespace zarn::test
