#include "foundation/game_register.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/crystal_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/settings_menu.h"

namespace zarn::test {
namespace {

class MenuWindowsTest : public GameFixture {
protected:
    MenuWindowsTest() {
        game.Start();
        Run("until RunnerPage/Play 30\nwait 1");
    }

    static size_t OpenedWindows() { return GameRegister::Get<ui::UIManager>().openedWindows.size(); }

    static ui::MainMenu& Menu() { return ui::AppMenu::Main(); }
};

TEST_F(MenuWindowsTest, ACloseDuringTheOpeningIsNeitherDoneNorReported) {
    Menu().settingsMenu->Show();
    Menu().settingsMenu->Hide();
    Run("wait 1\nexpect SettingsMenu/Title");
    EXPECT_EQ(OpenedWindows(), 1u);

    Menu().settingsMenu->Hide();
    Run("gone SettingsMenu/Title");
    EXPECT_EQ(OpenedWindows(), 0u);
}

TEST_F(MenuWindowsTest, RewardsShownWhileTheLastOnesCloseAreShownAfterThem) {
    const protocol::Awards first{{.awardKind = protocol::AwardKindEnum::COINS, .count = 10}};
    const protocol::Awards second{{.awardKind = protocol::AwardKindEnum::CREDITS, .count = 7}};
    int firstClosed = 0;
    int secondClosed = 0;
    ui::RewardingPopup& popup = *Menu().rewardingPopup;
    popup.Show(first, "Rewards", true, {Owner::Forever(), [&] { ++firstClosed; }});
    Run("wait 3");
    popup.Hide();
    popup.Show(second, "Rewards", true, {Owner::Forever(), [&] { ++secondClosed; }});
    Run("wait 3\nexpect RewardingPopup/Count \"x7\"");
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);

    Run("tap RewardingPopup/CloseCollider\ngone RewardingPopup/Title");
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(MenuWindowsTest, TheCoinPackIsBoughtOnceAndNotAtAllFromBeside) {
    int bought = 0;
    ui::CrystalPurchaseBox& box = *Menu().crystalPurchaseBox;
    box.Show("bigCoin", 30, 5000, 0, {Owner::Forever(), [&] { ++bought; }});
    Run(R"(
        wait 1
        expect CrystalPurchaseBox/Count/Amount "5000"
        expect CrystalPurchaseBox/BuyPack/Price "30"
        shot crystal_purchase_box.png
        tap CrystalPurchaseBox/Backdrop
        gone CrystalPurchaseBox/Title
    )");
    EXPECT_EQ(bought, 0);

    box.Show("bigCoin", 30, 5000, 0, {Owner::Forever(), [&] { ++bought; }});
    Run("wait 1\ntap CrystalPurchaseBox/BuyPack\ntap CrystalPurchaseBox/BuyPack\ngone CrystalPurchaseBox/Title");
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace zarn::test
