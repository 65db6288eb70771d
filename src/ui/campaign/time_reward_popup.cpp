/*
 * Runs the idle reward popup. `Show` asks the controller for what has gathered, and its callback
 * opens the window and fills it through `UpdateMenu`; from then on `LateUpdate` keeps the time
 * text moving. The three click handlers end in the same `TakeReward` call and differ in the
 * withdraw kind they pass: plain, for crystals, or after a video. The controller holds the
 * reward's state, and the popup keeps just the clock reading, the price shown and the video
 * connection.
 */
#include "ui/campaign/time_reward_popup.h"

#include <algorithm>

#include "config/resources/economy.h"
#include "config/resources/icon_keys.h"
#include "config/resources/resource_manager.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/time_reward_controller.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/common_cell.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

controllers::TimeRewardController& Controller() {
    return GameRegister::Get<controllers::TimeRewardController>();
}

// The handlers hide the popup right after passing this on, so it captures nothing of the popup and
// is not owned by it.
Action RefreshCounters() {
    return {Owner::Forever(), [] { AppMenu::Main().topMenu->UpdateAllParameters(true, true); }};
}

}  // namespace

void TimeRewardPopup::Show() {
    Controller().GetTimeReward({this, [this] {
                                    // When the window does not open, nothing is filled in and no
                                    // video callback is registered.
                                    if (!OpenPopup()) return;
                                    UpdateMenu();
                                }});
}

void TimeRewardPopup::Hide() {
    ClosePopup();
}

void TimeRewardPopup::UpdateMenu() {
    // `UpdateTimeText` counts from this moment, so it must be set before the call below.
    responseRealTime_ = Time::RealTime();
    // Half a second puts the first repaint between two whole seconds, away from the edge where a
    // slightly late frame would change the number shown.
    timeToUpdate_ = 0.5f;
    const auto& profile = GameRegister::Get<model::UserProfile>();
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const config::SceneResource* scene = resources.GetEpisodeSceneByNumber(profile.currentChapter);
    UpdateTimeText();
    coinsIncome->SetLiteralText(
        Format("+{0}/{1}", scene ? scene->coinsPerMinute : 0, Localization::Translate("MinutesShort")));
    itemsIncome->SetTerm("Random");

    int coins = 0;
    const auto& state = Controller().GetState();
    // Without a state, or with no awards, this is 0: the cells are all hidden, the empty text
    // shows instead, and `coins` stays 0 for the offer below.
    const size_t shown = state ? std::min(rewardCells.size(), state->awards.size()) : 0;
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        rewardCells[i]->Node().SetActive(i < shown);
        if (i >= shown) continue;
        const protocol::GenericAwardStructure& award = state->awards[i];
        rewardCells[i]->icon->SetSprite(config::AwardHelper::GetAwardIconKey(award));
        rewardCells[i]->label->SetLiteralText(Format("x{0}", award.count));
        if (award.awardKind == protocol::AwardKindEnum::COINS) coins = award.count;
    }
    emptyText->SetActive(shown == 0);
    takeButton->SetInteractable(HasAwards());

    const config::CoinBonus bonusOffer = config::CoinBonusFor(resources, profile.currentChapter, coins);
    // Kept so that `OnCreditsClick` checks the balance against the very price on the button.
    bonusCreditsPrice_ = bonusOffer.creditsPrice;
    creditsButtonDescription->SetLiteralText(Localization::Translate("Coins") + " x2");
    adsButtonDescription->SetLiteralText(Format("{0} +{1}", Localization::Translate("Coins"), bonusOffer.mostForVideo));
    price->SetLiteralText(std::to_string(bonusCreditsPrice_));

    // The scene may be null for the current chapter; the income then reads 0 and neither bonus is
    // offered.
    const bool bonus = scene && scene->timeRewardBonusAllowed && bonusCreditsPrice_ > 0;
    creditsButton->Node().SetActive(bonus);
    creditsButtonDescription->Node().SetActive(bonus);
    adsButton->Node().SetActive(bonus);
    // The caption promises an exact number of coins, so it needs at least that many gathered: with
    // 150 coins and a most of 200 it is hidden, while the button stays.
    adsButtonDescription->Node().SetActive(bonus && coins >= bonusOffer.mostForVideo);
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    adsButton->SetInteractable(ads.IsRewardedVideoAvailable(true));
    // The button starts from the availability of now and follows later changes. A new opening puts
    // its connection in place of the former one.
    videoAvailability_ = ads.AddCallbackOnRewardedVideoAvailable(
        {this, [this](bool available) { adsButton->SetInteractable(available); }});
}

void TimeRewardPopup::UpdateTimeText() {
    const auto& state = Controller().GetState();
    const int64_t gathered = state ? state->rewardedTime : 0;
    const auto elapsed = static_cast<int64_t>(Time::RealTime() - responseRealTime_);
    // The time is the server's figure plus the whole seconds since, held at the maximum: 600
    // gathered and 90.7 elapsed show as 690.
    const int64_t shown = std::min<int64_t>(gathered + elapsed, Controller().MaxTimeRewardValue());
    totalPlaytime->SetLiteralText(
        Localization::Translate("TotalPlaytime") + " " +
        TimeUtils::LongStringTime(shown, {.showHoursForcibly = true, .showMinutesForcibly = true}));
}

void TimeRewardPopup::LateUpdate() {
    if (!IsOpen()) return;
    timeToUpdate_ -= Time::DeltaTime();
    if (timeToUpdate_ > 0) return;
    // This countdown paces the repainting alone. The time itself comes from the real clock, so
    // slow frames delay the text but lose no time.
    timeToUpdate_ = 1;
    UpdateTimeText();
}

bool TimeRewardPopup::HasAwards() const {
    return Controller().HasRewards();
}

void TimeRewardPopup::OnTakeClick() {
    // The button's state dates from the last `UpdateMenu`, so the controller is asked again at the
    // click.
    if (!HasAwards()) return;
    Controller().TakeReward(protocol::WithdrawKindEnum::NONE, RefreshCounters());
    Hide();
}

void TimeRewardPopup::OnCreditsClick() {
    if (!HasAwards()) return;
    // A balance equal to the price is enough: 80 crystals pay a price of 80.
    if (GameRegister::Get<model::UserProfile>().credits < bonusCreditsPrice_) {
        // The server would refuse; the player is told, and shown where crystals are sold, with the reward left
        // gathering.
        BankMessage::ShowNotEnoughPopup(protocol::WithdrawKindEnum::CREDITS);
        // `Find` is used since there may be no shop navigation; the message is then all the player
        // gets before the window hides.
        if (auto* shop = GameRegister::Find<controllers::IShopNavigation>()) shop->GoToCrystals();
        Hide();
        return;
    }
    // The controller takes the crystals off once the server has agreed.
    Controller().TakeReward(protocol::WithdrawKindEnum::CREDITS, RefreshCounters());
    Hide();
}

void TimeRewardPopup::OnAdsClick() {
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    if (!ads.IsRewardedVideoAvailable(true)) {
        BankMessage::ShowErrorPopup("AdsNotAvailable", true);
        return;
    }
    if (!HasAwards()) return;
    // The reward is requested in the video's callback, not at the click. The window hides
    // meanwhile, but remains the callback's owner.
    ads.ShowRewardedVideo(
        services::Placement::BONUS_TIME_REWARD,
        {this, [] { Controller().TakeReward(protocol::WithdrawKindEnum::ADVERTISING, RefreshCounters()); }});
    Hide();
}

}  // namespace zarn::ui
