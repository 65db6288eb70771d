/*
 * Adds a level number and an offer to repeat the awards for a video to the rewarding popup. Show
 * fills the texts, wires the buttons and follows the availability of a video; RefreshButtons then
 * chooses between the button row and a tap to close. After the video, the stored levels go out
 * with the repeat request, and its answer opens the popup again with the new awards. The levels
 * must therefore be set before the player can tap the video button.
 */
#include "ui/menus/level_up_popup.h"

#include "controllers/product_prices.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "protocol/features/rewards.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "services/analytics/statistic_events_utils.h"

namespace zarn::ui {

using protocol::AwardKindEnum;

void LevelUpPopup::Show(const protocol::Awards& awards, std::string_view titleKey, bool enableCloseCollider,
                        Action closeCallBack, bool showTweensOnClosePopup) {
    RewardingPopup::Show(awards, titleKey, enableCloseCollider, std::move(closeCallBack), showTweensOnClosePopup);
    const int level = GameRegister::Get<model::UserProfile>().level;
    title->SetLiteralText(std::to_string(level));
    levelDescription->SetLiteralText(Format(Localization::Translate("NewLevel"), level));
    buttonsContainer->SetActive(!enableCloseCollider);
    // The collider lies over the buttons; while they are on offer, a tap outside them meets only the backdrop.
    closeCollider->Node().SetActive(enableCloseCollider);
    okButton->clicked.Clear();
    okButton->clicked.Subscribe(this, &LevelUpPopup::Hide);
    adsButton->clicked.Clear();
    adsButton->clicked.Subscribe(this, &LevelUpPopup::OnAdsClick);
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    adsButton->SetInteractable(ads.IsRewardedVideoAvailable());
    videoAvailability_ = ads.AddCallbackOnRewardedVideoAvailable(
        {this, [this](bool available) { adsButton->SetInteractable(available); }});
    RefreshButtonsRow();
}

void LevelUpPopup::RefreshButtons(bool enableCloseCollider) {
    enableCloseCollider_ = enableCloseCollider;
    // A false flag isn't enough for the offer: without a video the popup falls back to the tap to
    // close.
    const bool offer =
        !enableCloseCollider && GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable();
    // Cleared on both paths, so repeated calls can't stack up subscriptions to Hide.
    closeCollider->clicked.Clear();
    if (offer) {
        // A tween still running on the text could scale it up again after the next line sets 0, so
        // it is stopped first.
        Tweens::Kill(*closeText);
        closeText->SetLocalScale(0);
        buttonsContainer->SetActive(true);
        closeCollider->Node().SetActive(false);
        RefreshButtonsRow();
        return;
    }
    closeText->SetLocalScale(1);
    buttonsContainer->SetActive(false);
    closeCollider->Node().SetActive(true);
    closeCollider->clicked.Subscribe(this, &LevelUpPopup::Hide);
}

void LevelUpPopup::RefreshButtonsRow() {
    if (enableCloseCollider_) return;
    okButton->Node().SetActive(true);
    // At the size the button gives it, which keeps the icon within the button's face.
    adsIcon->SetSprite(controllers::ProductPrices::GetPriceIcon(controllers::ProductPrices::Kind::ADS_PER_DAY));
}

void LevelUpPopup::OnAdsClick() {
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
        services::Placement::BONUS_CREDITS,
        {this, [this] {
             GameRegister::Get<controllers::ProductReceivingService>().RepeatLevelUpAwardRequest(
                 levels_,
                 {this, [this](const protocol::RepeatAwardResponse& answer) { OnRepeatedAward(answer.awards); }});
         }});
}

void LevelUpPopup::OnRepeatedAward(const protocol::Awards& awards) {
    // An empty answer leaves nothing to show, so the popup just closes.
    if (awards.empty()) {
        Hide();
        return;
    }
    // Reported before the doubling, which touches only the copy for display: a repeated award of 5
    // crystals is sent as 5 and shown as 10, the first award and its repeat together.
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
    protocol::Awards shown = awards;
    for (protocol::GenericAwardStructure& award : shown) {
        if (award.awardKind != AwardKindEnum::CREDITS) continue;
        // Built afresh with just kind and count, so no other field of the received award reaches
        // the display.
        protocol::GenericAwardStructure doubled;
        doubled.awardKind = AwardKindEnum::CREDITS;
        doubled.count = award.count * 2;
        award = doubled;
    }
    // The true flag makes Show hide the button row and turn on the collider, so the repeated award
    // opens without a further offer.
    Show(shown, "Rewards", true, {}, true);
    Audio::Play("Gems");
}

}  // namespace zarn::ui
