#include <fmt/format.h>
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
    // A window that an item gone before the tap would open shows for no frame of the opening's time.
    const auto neverShows = [](std::string_view target) {
        return fmt::format("repeat 30\nabsent {}\nwait 0.03\nend", target);
    };
    // Gone while the disassembly opens, it closes again.
    Run("tap ItemSpecificationMenu/DisassembleButton");
    backpack.clear();
    Run("wait 1\nabsent DisassemblePopup/Continue");
    backpack = held;
    Run("when ItemSpecificationMenu/DisassembleButton\nkey Escape\nend\nwait 1\ntap BackpackItem#1\n"
        "until ItemSpecificationMenu/DisassembleButton\nwait 0.5");
    // Gone before the tap, no disassembly opens, and the window that showed the item closes.
    backpack.clear();
    Run("tap ItemSpecificationMenu/DisassembleButton");
    Run(neverShows("DisassemblePopup/Continue"));
    Run("gone ItemSpecificationMenu/DisassembleButton\nwait 0.5");
    // Gone before the tap, it opens no window.
    Run("tap BackpackItem#1");
    Run(neverShows("ItemSpecificationMenu/DisassembleButton"));
    // Gone while its window opens, the window closes again.
    backpack = held;
    Run("tap BackpackItem#1");
    backpack.clear();
    Run("wait 1\nabsent ItemSpecificationMenu/DisassembleButton");
    backpack = held;
}

}  // namespace
}  // namespace zarn::test
