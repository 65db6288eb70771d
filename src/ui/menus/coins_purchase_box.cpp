#include "ui/menus/coins_purchase_box.h"

#include "controllers/product_prices.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/spend_money_controller.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {

void CoinsPurchaseBox::Show(int needToBuy, Callback<void(bool)> callback) {
    needToBuy_ = needToBuy;
    callback_ = std::move(callback);
    if (!OpenPopup()) return;
    buyBtn->clicked.Clear();
    buyBtn->clicked.Subscribe(this, &CoinsPurchaseBox::OnBuy);
    text->SetLiteralText(Format(Localization::Translate("CoinsPurchaseText"), needToBuy));
    price->SetLiteralText("x" + std::to_string(controllers::ProductPrices::GetCoinExchangePrice(needToBuy)));
}

// Turned down: whoever waits for the coins hears so, or a merchant's goods would stay locked, and its window with them.
void CoinsPurchaseBox::Close() {
    if (!ClosePopup()) return;
    if (auto callback = std::move(callback_)) callback(false);
}

void CoinsPurchaseBox::OnBuy() {
    GameRegister::Get<controllers::SpendMoneyController>().BuyCoins(
        needToBuy_, {this, [this](net::ErrorEnum outcome) { OnResult(outcome); }});
    ClosePopup();
}

void CoinsPurchaseBox::OnResult(net::ErrorEnum outcome) {
    const bool bought = outcome == net::ErrorEnum::OK;
    // Only a want of crystals leads to the bank. After a time-out or a lost answer the server may have sold the coins,
    // which a purchase made again as the bank closed would pay for twice; the check-in that follows brings them.
    const bool toTheBank = outcome == net::ErrorEnum::NOT_ENOUGH_CREDITS;
    MainMenu& menu = AppMenu::Main();
    if (menu.IsShowed()) {
        if (bought) {
            menu.topMenu->UpdateAllParameters(true, true);
        } else if (toTheBank) {
            menu.GoToScreen(MainMenuScreenIndex::BANK, false, true);
            if (BankMenu* bank = AppMenu::Main().bankMenu.Get()) bank->ScrollToCrystals();
        }
        if (auto callback = std::move(callback_)) callback(bought);
        return;
    }
    if (!toTheBank) {
        if (auto callback = std::move(callback_)) callback(bought);
        return;
    }
    GameRegister::Get<controllers::IShopNavigation>().ShowSimpleBank({this, [this] { BuyAfterBank(); }});
}

// Crystals bought in the bank don't buy the coins by themselves: the purchase is made now, and its result reported.
void CoinsPurchaseBox::BuyAfterBank() {
    const int credits = GameRegister::Get<model::UserProfile>().credits;
    if (credits < controllers::ProductPrices::GetCoinExchangePrice(needToBuy_)) {
        if (auto callback = std::move(callback_)) callback(false);
        return;
    }
    GameRegister::Get<controllers::SpendMoneyController>().BuyCoins(needToBuy_,
                                                                    {this, [this](net::ErrorEnum outcome) {
                                                                         if (auto callback = std::move(callback_))
                                                                             callback(outcome == net::ErrorEnum::OK);
                                                                     }});
}

}  // namespace zarn::ui
