/*
 * Sells one ability for a video or for crystals and reports the outcome through two callbacks.
 * Show stores the callbacks and opens the window with locked buttons, which the end of the opening
 * unlocks. A payment that succeeds goes through HandOver to the cell's click, from there to
 * OnAbilitySelected and then to Hide. The flags paying_ and isSelected_ guard that path, so one
 * meeting gives one ability at most.
 */
#include "ui/battle/trainer_event_popup.h"

#include "controllers/product_receiving_service.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/battle/ability_cell.h"

namespace zarn::ui {

void TrainerEventPopup::Init() {
    BaseUIWindow::Init();
    currencyIcon->SetSprite("crystalIcon");
    abilityCell->SetOnClickListener({this, [this](config::AbilityType type) { OnAbilitySelected(type); }});
}

void TrainerEventPopup::Show(config::AbilityType ability, Callback<void(config::AbilityType)> onSelected,
                             Action onFinished) {
    // An opening that is refused returns before anything is stored, so the callbacks and flags of
    // the meeting under way stay as they were.
    if (!OpenPopup({this, [this] { ToggleBtns(true); }}, "NpcWindow")) return;
    onSelected_ = std::move(onSelected);
    onFinished_ = std::move(onFinished);
    ToggleBtns(false);
    isSelected_ = false;
    paying_ = false;
    abilityCell->SetAbility(ability);
    // The cell only shows the offer until it is paid for; HandOver unlocks it.
    abilityCell->SetInteractable(false);
    abilityCell->KeepColoursWhileLocked();
    currencyPrice->SetLiteralText(std::to_string(controllers::ProductPrices::GetNpcAbilityCostInCredits()));
    RefreshButtons();
}

void TrainerEventPopup::RefreshButtons() {
    adsIcon->SetSprite("advertising");
    // The two ways to pay are tested apart: the video may be offered while the server is out of
    // reach, the crystals may not.
    adsBtn->Node().SetActive(
        GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable(/*checkServerReachable=*/false));
    currencyBtn->Node().SetActive(GameRegister::Get<net::NetworkMonitor>().IsServerReachable());
}

void TrainerEventPopup::ToggleBtns(bool enable) {
    // The buttons stay locked while a purchase is under way, so a second tap cannot pay twice.
    const bool interactable = enable && !paying_ && !isSelected_;
    adsBtn->SetInteractable(interactable);
    currencyBtn->SetInteractable(interactable);
}

void TrainerEventPopup::OnAdsBtnClick() {
    if (isSelected_ || paying_) return;
    Audio::Play("Click");
    paying_ = true;
    ToggleBtns(false);
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
        services::Placement::NPC_ABILITY,
        {this,
         [this] {
             // Cleared before HandOver, which ends in Hide: with the flag still set the window
             // would refuse to close.
             paying_ = false;
             HandOver();
             // Reported after the ability is given. The answer is only logged, so a failed report
             // takes nothing back, and the callbacks hold no reference to the window.
             GameRegister::Get<controllers::SpendMoneyController>().BuyNpcAbilityByAds(
                 {Owner::Forever(), [](const auto&, const auto&) { MobileLogger::log("BuyNpcAbilityByAds Success"); }},
                 {Owner::Forever(), [](net::ErrorEnum) { MobileLogger::log("BuyNpcAbilityByAds Fail"); }},
                 /*showNetworkError=*/false, /*sentFromBackground=*/true);
         }},
        {this,
         [this] {
             paying_ = false;
             ToggleBtns(true);
         }},
        /*checkServerReachable=*/false);
}

void TrainerEventPopup::OnCurrencyBtnClick() {
    if (isSelected_ || paying_) return;
    Audio::Play("Click");
    paying_ = true;
    ToggleBtns(false);
    GameRegister::Get<controllers::SpendMoneyController>().BuyNpcAbilityByCredits(
        {this,
         [this](const protocol::PurchaseResponse& answer, const auto&) {
             paying_ = false;
             // An answer can arrive and still be a refusal; then the buttons unlock for another
             // try.
             if (!answer.IsOk()) return ToggleBtns(true);
             HandOver();
         }},
        {this, [this](net::ErrorEnum) {
             paying_ = false;
             ToggleBtns(true);
         }});
}

void TrainerEventPopup::HandOver() {
    abilityCell->SetInteractable(true);
    abilityCell->OnPointerClick();
}

void TrainerEventPopup::OnAbilitySelected(config::AbilityType type) {
    if (isSelected_) return;
    isSelected_ = true;
    ToggleBtns(false);
    // The pick is delivered before Hide, so the level has the ability by the time onFinished_ ends
    // the meeting.
    if (auto selected = std::move(onSelected_)) selected(type);
    Hide();
}

void TrainerEventPopup::Hide() {
    // A close during the opening tween would resume the game behind the window; one while paying would end the
    // meeting before the ability came.
    if (paying_ || !ClosePopup()) return;
    if (Action finished = std::move(onFinished_)) finished();
}

}  // namespace zarn::ui
