#include <gtest/gtest.h>

#include "engine/widgets/scroll_view.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::test {
namespace {

class ItemUpgradeTest : public GameFixture {};

// The belt's first upgrade costs scrolls that the player does not have; the coins are plenty.
TEST_F(ItemUpgradeTest, AnUpgradeShortOfScrollsEndsAtTheTopOfTheBankWithTheMaterialsToast) {
    game.Start();
    Run(R"(
        until RunnerPage/Play 30
        server grant BELT_LEATHER 1
        server grant COINS 5000
        restart
        until RunnerPage/Play 30
        wait 1
        tap Bank
        wait 1
    )");
    ui::BankMenu* bank = ui::AppMenu::Main().bankMenu.Get();
    ASSERT_NE(bank, nullptr);
    bank->scrollRect->SetNormalizedPosition(0);
    Run(R"(
        tap Equipment
        until EquipmentPage/HeroName
        wait 0.5
        tap BackpackItem#1
        until ItemSpecificationMenu/UpgradeButton
        wait 0.5
        tap ItemSpecificationMenu/UpgradeButton
        expect Toast "Not enough materials"
        gone ItemSpecificationMenu/UpgradeButton
        wait 1
    )");
    EXPECT_EQ(ui::AppMenu::Main().GetSelectedIndex(), ui::MainMenuScreenIndex::BANK);
    EXPECT_NEAR(bank->scrollRect->NormalizedPosition(), 1, 0.01);
}

// A sync can take an item away while its cell still shows, or while its window opens: neither its window nor its
// disassembly stays open for it then.
TEST_F(ItemUpgradeTest, AnItemNoLongerHeldOpensNoWindow) {
    game.Start();
    Run(R"(
        until RunnerPage/Play 30
        server grant BELT_LEATHER 1
        restart
        until RunnerPage/Play 30
        wait 1
        tap Equipment
        until EquipmentPage/HeroName
        wait 0.5
        tap BackpackItem#1
        until ItemSpecificationMenu/DisassembleButton
        wait 0.5
    )");
    auto& backpack = GameRegister::Get<model::UserProfile>().backpack;
    const std::vector<protocol::EquipmentItem> held = backpack;
    backpack.clear();
    Run("tap ItemSpecificationMenu/DisassembleButton\nwait 1\nabsent DisassemblePopup/Continue");
    Run("gone ItemSpecificationMenu/DisassembleButton\nwait 0.5");
    // Gone before the tap, it opens no window, not even for the moment that an opening takes.
    Run("tap BackpackItem#1\nrepeat 30\nabsent ItemSpecificationMenu/DisassembleButton\nwait 0.03\nend");
    // Gone while its window opens, the window closes again.
    backpack = held;
    Run("tap BackpackItem#1");
    backpack.clear();
    Run("wait 1\nabsent ItemSpecificationMenu/DisassembleButton");
    backpack = held;
}

}  // namespace
}  // namespace zarn::test
