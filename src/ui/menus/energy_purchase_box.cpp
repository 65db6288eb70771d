/*
 * Offers energy for a rewarded video or for crystals. Opening fills both offers and keeps the
 * video button in step with whether a video is available. Either button starts its request and
 * closes the box without waiting; the answer arrives through a callback, which refreshes the
 * counters of the top menu and shows the awards in the rewarding popup. The result handler
 * therefore touches only the main menu, not the widgets of the box.
 */
#include "ui/menus/energy_purchase_box.h"

#include "controllers/energy_controller.h"
#include "controllers/product_prices.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "protocol/features/purchases.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/core/app_menu.h"
#include "ui/core/count_text.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {

void EnergyPurchaseBox::Show() {
    // Cleared first because the box can be opened again; a second subscription would ask for two
    // videos on one tap.
    watchAdBtn->clicked.Clear();
    watchAdBtn->clicked.Subscribe(this, &EnergyPurchaseBox::OnWatchAd);
    buyEnergyBtn->clicked.Clear();
    buyEnergyBtn->clicked.Subscribe(this, &EnergyPurchaseBox::OnBuyForCredits);
    if (!OpenPopup()) return;

    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    buyEnergyAttemptsText->SetLiteralText(TranslateWithCount("BuyEnergyAttempts", profile.buyByAdEnergyAttempts));

    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    watchAdBtn->SetInteractable(ads.IsRewardedVideoAvailable());
    // The line above sets the state at opening, and this callback follows changes after it. The
    // connection is kept in a member, as a local one would end with this method.
    videoAvailability_ = ads.AddCallbackOnRewardedVideoAvailable(
        {this, [this](bool available) { watchAdBtn->SetInteractable(available); }});
    priceIcon->SetSprite("crystalIcon");
    if (const auto* product = controllers::ProductPrices::FindProduct(kCreditsPayment)) {
        buyEnergyCreditsPrice->SetLiteralText(Format(
            "x{0}", controllers::ProductPrices::GetPriceByKind(*product, controllers::ProductPrices::Kind::CREDITS)));
    }
    // With 0 attempts left or no reachable server the whole panel goes, while a missing video only
    // disables its button.
    adWatchPanel->SetActive(GameRegister::Get<net::NetworkMonitor>().IsServerReachable() &&
                            profile.buyByAdEnergyAttempts > 0);
}

void EnergyPurchaseBox::Close() {
    ClosePopup();
}

void EnergyPurchaseBox::OnWatchAd() {
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
        services::Placement::ENERGY,
        {this, [this] {
             // The energy is requested from the video's callback, not on the tap itself.
             GameRegister::Get<controllers::EnergyController>().ReceiveEnergyByAds(
                 {this, [this](const protocol::PurchaseResponse& answer, const config::PaymentResource&) {
                      OnBought(answer.awards, "Rewards");
                  }});
         }});
    Audio::Play("Click");
    Close();
}

void EnergyPurchaseBox::OnBuyForCredits() {
    GameRegister::Get<controllers::EnergyController>().BuyEnergyByCredits(
        {this, [this](const protocol::PurchaseResponse& answer, const config::PaymentResource&) {
             OnBought(answer.awards, "PurchaseTitle");
         }});
    Close();
}

void EnergyPurchaseBox::OnBought(const protocol::Awards& awards, std::string_view titleKey) {
    AppMenu::Main().topMenu->UpdateAllParameters(true, true);
    AppMenu::Main().rewardingPopup->Show(awards, titleKey);
}

}  // namespace zarn::ui
