/*
 * Checks buying coins for crystals: what the box answers to its caller, whether the bank opens,
 * and what the server holds in the end. CoinsPurchaseTest puts BankSpy in place of the shop
 * navigation and opens the box directly. CoinsShortTest goes through the real menus, where a
 * purchase short of coins must bring up the box first. Server and client keep separate profiles,
 * so test crystals go to both, or the game is restarted to load them.
 */
#include "controllers/product_prices.h"
#include "controllers/roles/shop_navigation.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "protocol/features/purchases.h"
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
    void GoToRunes() override {}
    void ShowEnergyPurchaseBox() override {}
    // The purchase comes before onClose, so the crystals are already there when the box learns
    // that the bank has closed.
    void ShowSimpleBank(Action onClose) override {
        ++opened;
        if (buy) buy();
        onClose();
    }

    // Left empty, it stands for a player who leaves the bank without buying.
    std::function<void()> buy;
    int opened = 0;
};

class CoinsPurchaseTest : public GameFixture {
protected:
    CoinsPurchaseTest() {
        StartAtMenus();
        // Set after the start, so that the spy replaces whatever navigation the start has
        // registered.
        GameRegister::Set<controllers::IShopNavigation>(bank);
        // Inside a level the main menu is hidden.
        ui::AppMenu::Main().Hide();
    }

    // Returns every answer the box gave, in order. Comparing it with a list of one therefore also
    // checks that the callback ran exactly once, neither skipped nor repeated.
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
        // The server and the client each keep their own balance, so the crystals are added to
        // both, as a finished purchase would leave them.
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

// The server may have sold coins whose answer was lost: leaving a bank would buy them again, so none opens, and the
// check-in that follows the failure brings what the server sold.
TEST_F(CoinsPurchaseTest, ALostAnswerOpensNoBankAndBuysTheCoinsOnce) {
    // At ten coins a crystal, 500 coins cost 50, so the player can well afford them and a shortage
    // cannot be what opens a bank here.
    Server().Grant("credits", 1000);
    profile.AddCredits(1000);
    const protocol::UserProfileStructure before = Server().Profile();
    // Only the answer is lost: the box reports a failure, though the server has made the sale.
    Server().DropNext<protocol::PurchaseRequest>();
    Run("allow \"HTTP FAILED\"\nallow \"NetworkMonitor: ServerPingResult\"");
    EXPECT_EQ(Buy(500), std::vector<bool>{false});
    EXPECT_EQ(bank.opened, 0);
    // A repeated purchase would show here as 1000 more coins instead of 500.
    EXPECT_EQ(Server().Profile().coins, before.coins + 500);
    EXPECT_EQ(Server().Profile().credits, before.credits - controllers::ProductPrices::GetCoinExchangePrice(500));
    // The client still has its old coins after the failure, so its own profile is compared only
    // once a check-in has had time to run.
    Run("wait 60\nsynced");
    EXPECT_EQ(profile.coins, before.coins + 500);
}

struct ShortPurchase {
    const char* name;
    const char* open;
    const char* buy;
    // The price of the missing coins: the talent lacks 50 - 10 = 40 coins, which is 4 crystals,
    // and the potion lacks 40 - 10 = 30, which is 3.
    int crystals;
    bool (*bought)(const protocol::UserProfileStructure& profile);
};

class CoinsShortTest : public GameFixture, public ::testing::WithParamInterface<ShortPurchase> {};

// A purchase short of coins asks before it spends crystals on them, and is made once the player agrees.
TEST_P(CoinsShortTest, AsksBeforeSpendingCrystalsOnTheMissingCoins) {
    StartAtMenus();
    Server().Grant("POTION_BLUE", 1);
    Server().Grant("POTION_SCROLL", 5);
    // Short of the first talent's 50 coins and of the potion's first upgrade's 40; a crystal buys ten coins.
    Server().Edit([](server::Player& player) {
        player.profile.coins = 10;
        player.profile.credits = 100;
    });
    // The grants and the edit reach only the server; the restart makes the client load them.
    Run("restart\nuntil RunnerPage/Play 30\nwait 1");
    Run(std::string(GetParam().open) + "\nwait 0.5\ntap " + GetParam().buy + "\nuntil CoinsPurchaseBox/BuyCoins");
    Run("expect CoinsPurchaseBox/Text \"Get the " + std::to_string(GetParam().crystals * 10) + " coins*\"");
    Run("expect CoinsPurchaseBox/Price \"x" + std::to_string(GetParam().crystals) + "\"\nwait 3\nshot coins_box_" +
        GetParam().name + ".png");
    EXPECT_EQ(Server().Profile().credits, 100) << "crystals spent before the player agreed";

    Run("tap CoinsPurchaseBox/BuyCoins\ngone CoinsPurchaseBox/BuyCoins\nwait 8");
    // The talent leaves 96 crystals and the potion 97.
    EXPECT_EQ(Server().Profile().credits, 100 - GetParam().crystals);
    // The player does not tap the upgrade again: agreeing in the box must also complete the
    // purchase that was short of coins.
    EXPECT_TRUE(GetParam().bought(Server().Profile()));
}

// The last argument names each case after its ShortPurchase, so the names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , CoinsShortTest,
    ::testing::Values(
        ShortPurchase{"Talent", "tap Talents\nuntil TalentsPage/UpgradeButton", "TalentsPage/UpgradeButton", 4,
                      [](const protocol::UserProfileStructure& profile) { return profile.talentUpgradeCount == 1; }},
        ShortPurchase{
            "ItemUpgrade",
            "tap Equipment\nuntil BackpackItem#1\ntap BackpackItem#1\nuntil ItemSpecificationMenu/UpgradeButton",
            "ItemSpecificationMenu/UpgradeButton", 3,
            [](const protocol::UserProfileStructure& profile) {
                // The single potion granted is the only item in the backpack, and its first
                // upgrade takes it to level 2.
                return profile.backpack.size() == 1 && profile.backpack.front().level == 2;
            }}),
    [](const ::testing::TestParamInfo<ShortPurchase>& info) { return std::string(info.param.name); });

TEST_F(CoinsPurchaseTest, ClosingTheBoxIsAFailure) {
    std::vector<bool> answers;
    ui::AppMenu::Main().coinsPurchaseBox->Show(500, {Owner::Forever(), [&](bool ok) { answers.push_back(ok); }});
    Run("wait 0.5\ntap CoinsPurchaseBox/Close\ngone CoinsPurchaseBox/Close\nwait 1");
    // Closing must still answer: an empty list here would mean that the caller is left waiting.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(bank.opened, 0);
}

}  // namespace
}  // namespace zarn::test
