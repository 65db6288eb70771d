/*
 * Offers a hero for the price of its product and passes the purchase to the bank. Show looks up
 * the product, reads its price text and keeps both the product and the kind of currency; BuyClick
 * depends on what Show kept, and does no more than close the popup when nothing was kept.
 */
#include "ui/hero/hero_purchase_popup.h"

#include "config/resources/hero_resource.h"
#include "config/resources/payment_helper.h"
#include "config/resources/payment_resource.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {

void HeroPurchasePopup::Show(const config::HeroResource& hero) {
    if (hero.purchaseKey.empty()) return;
    // Whatever the hero before cost is forgotten first, so that a price that cannot be read never buys that one.
    paymentRes.reset();
    const config::PaymentResource* payment =
        GameRegister::Get<config::ResourceManager>().GetPaymentResource(hero.purchaseKey);
    if (!payment) {
        Hide();
        return Console::LogError("The hero's product is missing: " + hero.purchaseKey);
    }
    // "KIND:amount"
    const std::string& text = payment->priceString;
    const size_t colon = text.find(':');
    // The part before the colon is read as two enums: one is the kind the bank withdraws, the
    // other picks the currency's icon. Both must know the word, or the price is refused.
    const auto kind = TryParseEnum<protocol::WithdrawKindEnum>(text.substr(0, colon));
    const auto type = TryParseEnum<config::PaymentType>(text.substr(0, colon));
    // Without a colon the position is npos, and npos + 1 wraps to 0, so the whole text would be
    // read as the amount; hence the separate case. "CREDITS:500" gives 500.
    const std::optional<int> amount =
        colon == std::string::npos ? std::nullopt : TryParse<int>(std::string_view(text).substr(colon + 1));
    if (!kind || !type || !amount) {
        Hide();
        return Console::LogError("Hero price cannot be read: " + text);
    }
    // The product is stored only after the popup has opened, so a refused opening leaves nothing
    // to buy.
    if (!OpenPopup()) return;
    paymentRes = *payment;
    withdrawKind = *kind;
    portrait->SetSprite(hero.name + "Portrait");
    currencyIcon->SetSprite(config::PaymentHelper::GetPaymentIconKey(*type));
    price->SetLiteralText(std::to_string(*amount));
    heroName->SetLiteralText(Format(Localization::Translate("BuyCharacter"), Localization::Translate(hero.nameKey)));
}

void HeroPurchasePopup::Hide() {
    ClosePopup();
}

// The bank buys it and shows the outcome; the hero arrives as an award, which makes it the current one and rebuilds
// the equipment page.
void HeroPurchasePopup::BuyClick() {
    Audio::Play("Click");
    if (paymentRes && GameRegister::Get<controllers::ProductReceivingService>().IsEnoughMoneyInProfile(*paymentRes)) {
        if (BankMenu* bank = AppMenu::Main().bankMenu.Get())
            bank->BuyByPriceKind(*paymentRes, Vector2(0), withdrawKind);
    } else if (paymentRes) {
        BankMessage::ShowNotEnoughPopup(withdrawKind);
    }
    // Closes in every case, whether the bank was called, the money was short or no product was
    // kept.
    Hide();
}

}  // namespace zarn::ui
