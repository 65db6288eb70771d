#include "config/resources/resource_manager.h"
#include "controllers/product_prices.h"
#include "engine/platform/http.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/chest_section.h"
#include "ui/shop/offer_cell_behaviour.h"
#include "ui/shop/offer_section.h"
#include "ui/shop/open_chest_window.h"

namespace zarn::test {
namespace {

using protocol::WithdrawKindEnum;

class BankTest : public GameFixture {
protected:
    BankTest() {
        StartAtMenus();
        Server().Grant("credits", 1000);
        Server().Grant("coins", 5000);
        Run("restart\nuntil RunnerPage/Play 30\nwait 1\ntap Bank\nuntil CrystalPack1/Buy");
    }

    static const config::PaymentResource& Product(std::string_view key) {
        return *controllers::ProductPrices::FindProduct(key);
    }
    ui::BankMenu& Bank() { return *ui::AppMenu::Main().bankMenu.Get(); }
    model::UserProfile& Profile() { return GameRegister::Get<model::UserProfile>(); }
};

// A bunch's key also holds the epic family's, so the bunch must be told apart first.
TEST(OpenChestWindow, EachChestFamilyOpensItsOwnWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"chest.epic.10.1", "chest.epic.bunch"}, {"chest.epic.10.discount.2", "chest.epic.bunch"},
        {"chest.free.1", "chest.free"},          {"chest.gold.discount.1", "chest.gold"},
        {"chest.epic.1", "chest.epic"},          {"chest.key.epic.10", ""},
    };
    for (const auto& [key, trigger] : cases) {
        config::PaymentResource product;
        product.paymentKey = key;
        EXPECT_EQ(ui::OpenChestWindow::AnimationTriggerOf(product), trigger) << key;
    }
}

// A purchase that the bank shows nothing for, such as a hero, or one made while a level hides the menu, must not
// leave the bank ignoring every purchase after it.
TEST_F(BankTest, APurchaseWithNothingToShowLeavesTheBankOpenForTheNext) {
    const struct {
        const char* what;
        bool hideMenu;
        std::string_view key;
    } cases[] = {{"a hero", false, "hero.stella.1"}, {"a pack inside a level", true, "credits.pack.1"}};
    for (const auto& each : cases) {
        if (each.hideMenu) ui::AppMenu::Main().Hide();
        Bank().BuyByPriceKind(Product(each.key), Vector2(0), WithdrawKindEnum::NONE);
        EXPECT_FALSE(Bank().CanReceiveProduct()) << each.what;
        Run("wait 2");
        EXPECT_TRUE(Bank().CanReceiveProduct()) << each.what;
        if (each.hideMenu) ui::AppMenu::Main().Show(true, true, ui::MainMenuScreenIndex::BANK);
        Run("wait 1");
    }
    const int credits = Profile().credits;
    Run("tap CrystalPack1/Buy\nuntil RewardingPopup/CloseCollider\nwait 2\ntap RewardingPopup/CloseCollider\nwait 1");
    EXPECT_EQ(Profile().credits, credits + 20);
    // Analytics hear of the crystals that the player was shown, and not of those bought out of sight in the level.
    Run("logged \"SendEarnVirtualCurrencyEvent, currencyName: CREDITS, value: 20\" 1");
}

// While one purchase waits for its answer, a second tap is ignored, and nothing is paid twice.
TEST_F(BankTest, ASecondTapWhileAPurchaseWaitsIsIgnored) {
    const int coins = Profile().coins;
    Http::SetVirtualDelay(1);
    Bank().OnCellClick(Product("credits.pack.1"), Vector2(0));
    Bank().OnCellClick(Product("credits.pack.1"), Vector2(0));
    Run("until RewardingPopup/CloseCollider\nwait 2\ntap RewardingPopup/CloseCollider\nwait 1");
    Http::SetVirtualDelay(0);
    EXPECT_EQ(Profile().coins, coins - 1500);
    EXPECT_EQ(Server().Profile().coins, coins - 1500);
}

// A later starter offer may hold items, which show their count on a plate of the offer's colour, and rewards meant for
// one hero, which show the hero; a reward that the game does not know leaves no gap.
TEST_F(BankTest, TheStarterOfferShowsAnItemsCountAndTheHeroItIsFor) {
    config::PaymentResource offer = Product("starter.pack.1");
    offer.codePayment = "2";
    offer.paymentParams = "MYSTERY:1; RANDOM_EQUIP: count:2, chances:[RARE:1], hero:2; COINS:700";
    ui::OfferSection& section = *Bank().StarterOfferSection;
    section.InitByResource(offer, {});
    const struct {
        bool value, hero;
    } expected[] = {{true, true}, {false, false}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ui::OfferCellBehaviour& cell = *section.Cells[i];
        ASSERT_TRUE(cell.Node().IsActive()) << i;
        EXPECT_EQ(cell.ValueText->Node().IsActive(), expected[i].value) << i;
        EXPECT_EQ(cell.ValueBack->Node().IsActive(), expected[i].value) << i;
        EXPECT_EQ(cell.heroIcon->Node().IsActive(), expected[i].hero) << i;
    }
    EXPECT_EQ(section.Cells[0]->ValueText->GetText(), "x2");
    EXPECT_EQ(section.Cells[0]->heroIcon->SpriteName(), "livIcon");
    EXPECT_NE(section.Cells[0]->ValueBack->GetColor(), kWhite) << "an even offer is green";
    EXPECT_FALSE(section.Cells[2]->Node().IsActive());
}

// A product whose texts cannot be read leaves its own cell out, at every rebuild, and the rest of the bank stands.
TEST_F(BankTest, ACellWhoseParametersCannotBeReadIsLeftOutAndTheRestStands) {
    auto& tables = GameRegister::Get<config::ResourceManager>();
    tables.GetPaymentResource("coins.growing.2")->paymentParams = "COINS_BY_CHAPTER: start:99999999999";
    tables.GetPaymentResource("chest.epic.10")->paymentParams = "RANDOM_EQUIP: count:99999999999, chances:[EPIC:1]";
    // The bunch is priced against ten single chests, both from the handshake.
    protocol::PaymentStructure dear;
    dear.paymentKey = "chest.epic.1";
    dear.priceString = "CREDITS:2000000000";
    dear.isActive = true;
    tables.InitPaymentsDiffResources({dear});
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        Bank().Init();
        Run("expect CoinPack1\nabsent CoinPack2\nexpect CoinPack3\nexpect CrystalPack3/Buy");
    }
    // The bunch lies below the fold, so its cell is asked directly.
    Run("tap ChestTab/Button\nuntil GoldChest/Title\nexpect EpicChest/Title");
    ui::ChestsBunchCellBehaviour& bunch = *Bank().chestSection->chestsBunch;
    EXPECT_FALSE(bunch.Node().IsActive());
    Run("logged \"CoinsSection: coins.growing.2 is left out, its parameters cannot be read\" 2\n"
        "logged \"ChestSection: chest.epic.10 is left out\" 1");

    tables.GetPaymentResource("chest.epic.10")->paymentParams = "RANDOM_EQUIP: count:10, chances:[EPIC:1]";
    Bank().Init();
    EXPECT_TRUE(bunch.Node().IsActive());
    EXPECT_EQ(bunch.prevPrice->GetText(), "20000000000");
}

}  // namespace
}  // namespace zarn::test
