#include "controllers/roles/shop_navigation.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

/// The small bank of a level, where the player may or may not buy crystals.
class BankSpy final : public Object, public controllers::IShopNavigation {
public:
    void GoToCrystals() override {}
    void GoToCoins() override {}
    void ShowEnergyPurchaseBox() override {}
    void ShowSimpleBank(Action onClose) override {
        ++opened;
        if (buy) buy();
        onClose();
    }

    std::function<void()> buy;
    int opened = 0;
};

class CoinsPurchaseTest : public GameFixture {
protected:
    CoinsPurchaseTest() {
        StartAtMenus();
        GameRegister::Set<controllers::IShopNavigation>(bank);
        // Inside a level the main menu is hidden.
        ui::AppMenu::Main().Hide();
    }

    std::vector<bool> Buy(int coins) {
        std::vector<bool> answers;
        ui::AppMenu::Main().coinsPurchaseBox->Show(coins, {Owner::Forever(), [&](bool ok) { answers.push_back(ok); }});
        Run(R"(
            allow "NOT_ENOUGH"
            wait 0.5
            tap BuyCoins
            wait 3
        )");
        return answers;
    }

    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    BankSpy bank;
};

TEST_F(CoinsPurchaseTest, CrystalsBoughtInTheBankBuyTheCoinsThen) {
    const int coinsBefore = profile.coins;
    bank.buy = [this] {
        Server().Grant("credits", 10000);
        profile.AddCredits(10000);
    };
    EXPECT_EQ(Buy(50000), std::vector<bool>{true});
    EXPECT_EQ(bank.opened, 1);
    EXPECT_EQ(Server().Profile().coins, coinsBefore + 50000);
}

TEST_F(CoinsPurchaseTest, LeavingTheBankWithoutCrystalsIsAFailure) {
    const int coinsBefore = profile.coins;
    EXPECT_EQ(Buy(50000), std::vector<bool>{false});
    EXPECT_EQ(bank.opened, 1);
    EXPECT_EQ(Server().Profile().coins, coinsBefore);
}

TEST_F(CoinsPurchaseTest, ClosingTheBoxIsAFailure) {
    std::vector<bool> answers;
    ui::AppMenu::Main().coinsPurchaseBox->Show(500, {Owner::Forever(), [&](bool ok) { answers.push_back(ok); }});
    Run("wait 0.5\ntap CoinsPurchaseBox/Close\ngone CoinsPurchaseBox/Close\nwait 1");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(bank.opened, 0);
}

}  // namespace
}  // namespace zarn::test
