/*
 * Checks that a purchase the player cannot afford in a fight opens the small bank, and that
 * closing the bank leaves the window that asked for it in working order. The base fixture has
 * already played into a live stage when the constructor empties the profile; each test then raises
 * one window through the scene menu and works it with scripted taps.
 */
#include <gtest/gtest.h>

#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/game_over_menu.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::test {
namespace {

/// A player without crystals, lives or tokens in the middle of a fight, before anything else has sent them shopping.
class LevelShortageTest : public LiveLevelFixture {
protected:
    LevelShortageTest() {
        auto& profile = GameRegister::Get<model::UserProfile>();
        profile.credits = 0;
        profile.bonuses.clear();
    }

    static ui::SceneMenu& Menu() { return *ui::AppMenu::Main().sceneMenu; }
};

TEST_F(LevelShortageTest, ARevivalShortOfCrystalsOpensTheSmallBankAndTheCountdownGoesOnWhenItCloses) {
    // Counts calls of the revive menu's second callback; it must still be 0 once the bank has
    // closed.
    int rejected = 0;
    Menu().ShowReviveMenu({}, {}, {Owner::Forever(), [&] { ++rejected; }});
    Run("until GameOverMenu/ReviveForPrice\ntap GameOverMenu/ReviveForPrice\nuntil SimpleBankMenu/Exit");
    EXPECT_TRUE(Menu().gameOverMenu->IsWaitingForTheBank()) << "the countdown ran on behind the bank";
    Run("tap SimpleBankMenu/Exit\ngone SimpleBankMenu/Exit");
    EXPECT_FALSE(Menu().gameOverMenu->IsWaitingForTheBank());
    EXPECT_EQ(rejected, 0);
}

TEST_F(LevelShortageTest, ASpinShortOfCrystalsOpensTheSmallBankAndLeavesThePickToBeTaken) {
    Menu().ShowAbilityChoice(2, {Owner::Forever(), [](config::AbilityType) {}}, {Owner::Forever(), [] {}});
    Run("until NewAbilityWindow/SpinAgainForPrice 5\ntap NewAbilityWindow/SpinAgainForPrice\nuntil "
        "SimpleBankMenu/Exit");
    // The pick must still answer after the bank has gone; the last second gives the window time to
    // close.
    Run("tap SimpleBankMenu/Exit\ngone SimpleBankMenu/Exit\ntap NewAbilityWindow/Ability2\nwait 1");
    EXPECT_FALSE(Menu().newAbilityWindow->IsOpen());
}

}  // namespace
}  // namespace zarn::test
