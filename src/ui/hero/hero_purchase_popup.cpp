#include "ui/hero/hero_purchase_popup.h"

#include "config/resources/payment_helper.h"
#include "config/resources/payment_resource.h"
#include "config/resources/progression_resources.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/hero/equipment_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {

void HeroPurchasePopup::Show(const config::HeroResource& hero) {
    if (hero.purchaseKey.empty()) return;
    if (!OpenPopup()) return;
    portrait->SetSprite(hero.name + "Portrait");
    heroName->SetLiteralText(Format(Localization::Translate("BuyCharacter"), Localization::Translate(hero.nameKey)));
    const config::PaymentResource* payment =
        GameRegister::Get<config::ResourceManager>().GetPaymentResource(hero.purchaseKey);
    if (!payment) return;
    // "KIND:amount"
    const std::string& text = payment->priceString;
    const size_t colon = text.find(':');
    const auto kind = TryParseEnum<protocol::WithdrawKindEnum>(text.substr(0, colon));
    const auto type = TryParseEnum<config::PaymentType>(text.substr(0, colon));
    if (colon == std::string::npos || !kind || !type) {
        Console::LogError("Hero price cannot be read: " + text);
        return;
    }
    paymentKey_ = hero.purchaseKey;
    withdrawKind_ = *kind;
    amount_ = std::stoi(text.substr(colon + 1));
    currencyIcon->SetSprite(config::PaymentHelper::GetPaymentIconKey(*type));
    price->SetLiteralText(std::to_string(amount_));
}

void HeroPurchasePopup::Hide() {
    ClosePopup();
}

void HeroPurchasePopup::BuyClick() {
    if (paymentKey_.empty()) return;
    const auto& profile = GameRegister::Get<model::UserProfile>();
    const int have = withdrawKind_ == protocol::WithdrawKindEnum::CREDITS ? profile.credits
                     : withdrawKind_ == protocol::WithdrawKindEnum::COINS ? profile.coins
                                                                          : 0;
    if (have >= amount_) {
        GameRegister::Get<controllers::SpendMoneyController>().Buy(
            withdrawKind_, paymentKey_,
            {Owner::Forever(),
             // The hero arrives as an award, which makes it the current one and rebuilds the page.
             [](const protocol::PurchaseResponse&, const config::PaymentResource&) {
                 AppMenu::Main().topMenu->UpdateAllParameters(true, true);
             }},
            {Owner::Forever(), [](net::ErrorEnum) {}});
    } else {
        BankMessage::ShowNotEnoughPopup(withdrawKind_);
    }
    Audio::Play("Click");
    Hide();
}

}  // namespace zarn::ui
