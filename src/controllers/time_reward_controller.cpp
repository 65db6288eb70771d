/*
 * Follows the reward that the server gathers over time. A state response sets the current value,
 * refreshes the menu and answers the waiting callback; the first one also decides whether a popup
 * is worth showing at start-up. TakeReward asks for the awards, and its answer charges the price,
 * empties the local state and hands the awards to the profile and the presenter. The maximum and
 * current values are kept in the preferences, and Init reads them back.
 */
#include "controllers/time_reward_controller.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/main_menu_view.h"
#include "controllers/roles/reward_presenter.h"
#include "controllers/save_point_service.h"
#include "engine/core/format.h"
#include "engine/platform/preferences.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "services/analytics/statistic_events_utils.h"

namespace zarn::controllers {

using protocol::TakeTimeRewardResponse;
using protocol::TimeRewardStateResponse;

namespace {

constexpr std::string_view kMaxValueKey = "maxTimeRewardValue";
constexpr std::string_view kCurrentValueKey = "currentTimeRewardValue";
/// The share of the most that the reward can gather which is worth a popup at start-up.
constexpr float kStartupPopupShare = 0.5f;

}  // namespace

TimeRewardController::TimeRewardController() {
    // The state may come unasked, and is taken whenever it does.
    connection_.Listen<TimeRewardStateResponse>({this, [this](const TimeRewardStateResponse& response) {
                                                     // Hidden before the result is checked, so a refused
                                                     // request doesn't leave the loading screen up.
                                                     HideLoading();
                                                     if (response.IsOk()) OnState(response);
                                                 }});
}

void TimeRewardController::Init() {
    // The present value is the default, so on a first start the maximum stays at 12 * 3600 = 43200
    // seconds and the current value at 0.
    maxValue_ = Preferences::GetInt(kMaxValueKey, maxValue_);
    currentValue_ = Preferences::GetInt(kCurrentValueKey, currentValue_);
}

void TimeRewardController::GetTimeReward(Action callback) {
    // Kept until a good state arrives. There is one place for it, so a second request made before
    // that replaces the first callback.
    onState_ = std::move(callback);
    ShowLoading();
    connection_.Post(protocol::TimeRewardStateRequest{});
}

void TimeRewardController::OnState(const TimeRewardStateResponse& response) {
    // Has to be read before state_ is assigned below, after which a state is present for good.
    const bool isFirst = !state_.has_value();
    ChangeCurrentTimeRewardValue(response.rewardedTime);
    state_ = response;
    Get<IMainMenuView>().UpdatePlayTabs();
    // Runs after state_ is set, because the callback looks the awards up through GetState.
    onState_.CallOnce();
    // Later states have done their work by now; the start-up popup is decided once, on the first.
    if (!isFirst) return;
    // The check of the maximum comes first and guards the division. With a maximum of 43200
    // seconds, 21600 gathered give 0.5 and are enough, while 10800 give 0.25 and are not.
    const bool isWorthShowing =
        maxValue_ > 0 &&
        static_cast<float>(response.rewardedTime) / static_cast<float>(maxValue_) >= kStartupPopupShare;
    // A stored save point holds the popup back, since the player has an unfinished chapter to
    // return to.
    if (isWorthShowing && Get<SavePointService>().IsEmpty() && !isPopupWasShown_) isReadyToShowPopupOnStartup_ = true;
    UpdateTimeRewardLabel();
}

// Looks up the first coin award of the last state and prices its amount for the player's current
// chapter. Without a state or without coins the price is 0, and TakeReward then charges nothing.
int TimeRewardController::DoublingPrice() const {
    if (!state_) return 0;
    const auto coins =
        std::ranges::find(state_->awards, protocol::AwardKindEnum::COINS, &protocol::GenericAwardStructure::awardKind);
    if (coins == state_->awards.end()) return 0;
    return config::CoinBonusFor(Get<config::ResourceManager>(), profile_.currentChapter, coins->count).creditsPrice;
}

// The outcome is known only in the answer: until then neither the profile nor the state changes.
void TimeRewardController::TakeReward(protocol::WithdrawKindEnum bonus, Action onSuccess) {
    ShowLoading();
    protocol::TakeTimeRewardRequest request;
    // Must be set before the request is moved into Send.
    request.bonus = bonus;
    // The server takes the same price by the same formula; the answer carries only the awards.
    const int price = bonus == protocol::WithdrawKindEnum::CREDITS ? DoublingPrice() : 0;
    // The price is captured by value, so a state that arrives while the answer is on its way can't
    // change what is charged.
    connection_.Send<TakeTimeRewardResponse>(std::move(request),
                                             {Owner::Forever(),
                                              [this, onSuccess, price](const TakeTimeRewardResponse& response) {
                                                  HideLoading();
                                                  // The popup has closed by now, after a video too, so only a
                                                  // message tells the player that nothing came.
                                                  if (!response.IsOk()) {
                                                      Get<IBankMessages>().ShowError(response.ErrEnum());
                                                      return;
                                                  }
                                                  // A price of 0 covers a plain take and one paid with
                                                  // a video, and nothing is subtracted then.
                                                  if (price > 0) {
                                                      Get<ProductReceivingService>().SubtractPriceComponent(
                                                          protocol::WithdrawKindEnum::CREDITS, price);
                                                  }
                                                  OnTaken(response.awards);
                                                  // Called last, when the profile already holds the
                                                  // awards.
                                                  onSuccess();
                                              }},
                                             ShowErrorThen({Owner::Forever(), [](ErrorEnum) { HideLoading(); }}));
}

void TimeRewardController::OnTaken(const protocol::Awards& awards) {
    // Only the awards are dropped and the state itself stays, so HasRewards turns false while the
    // next response still doesn't count as the first. The label and the play tabs below are
    // refreshed after this, so that they see the emptied reward.
    if (state_) state_->awards.clear();
    ChangeCurrentTimeRewardValue(0);
    UpdateTimeRewardLabel();
    auto& receiving = Get<ProductReceivingService>();
    // The profile receives the awards before the tabs are redrawn and the rewards are shown, so
    // both can display the new amounts.
    receiving.InitProfile(awards);
    Get<IMainMenuView>().UpdatePlayTabs();
    Get<IRewardPresenter>().ShowRewards(awards);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
}

float TimeRewardController::TimeRewardFactor() const {
    // Covers a zero or negative maximum, which must not reach the division. The clamp below caps a
    // reward that outgrew the maximum: 50000 of 43200 seconds gives 1.
    if (currentValue_ <= 0 || maxValue_ <= 0) return 0;
    return std::clamp(static_cast<float>(currentValue_) / static_cast<float>(maxValue_), 0.0f, 1.0f);
}

void TimeRewardController::ChangeMaxTimeRewardValue(int seconds) {
    maxValue_ = seconds;
    StoreValues();
}

void TimeRewardController::ChangeCurrentTimeRewardValue(int seconds) {
    currentValue_ = seconds;
    StoreValues();
}

// Both values are written whenever either changes, so the stored pair matches the fields.
void TimeRewardController::StoreValues() const {
    Preferences::SetInt(kMaxValueKey, maxValue_);
    Preferences::SetInt(kCurrentValueKey, currentValue_);
}

// The mark shows only when the first coin award reaches the amount in the settings; an award
// exactly at that amount is enough. With no state, or after OnTaken has emptied the awards, it is
// hidden.
void TimeRewardController::UpdateTimeRewardLabel() const {
    bool visible = false;
    if (state_) {
        const auto coins = std::ranges::find(state_->awards, protocol::AwardKindEnum::COINS,
                                             &protocol::GenericAwardStructure::awardKind);
        visible =
            coins != state_->awards.end() && coins->count >= GameSettings::Current().MinCoinsAwardToShowExclamationMark;
    }
    Get<IMainMenuView>().SetTimeRewardMark(visible);
}

bool TimeRewardController::GetReadyToShowPopupOnStartup() const {
    MobileLogger::log(Format("TimeRewardController.GetReadyToShowPopupOnStartup: {0}", isReadyToShowPopupOnStartup_));
    return isReadyToShowPopupOnStartup_;
}

void TimeRewardController::ShowOnStartIfNecessary() {
    MobileLogger::log(Format("TimeRewardController.ShowOnStartIfNecessary: << {0}", isPopupWasShown_));
    // Set before the popup opens, so a first state that arrives later no longer marks the popup as
    // ready.
    isPopupWasShown_ = true;
    MobileLogger::log(Format("TimeRewardController.ShowOnStartIfNecessary: >> {0}", isPopupWasShown_));
    Get<IRewardPresenter>().ShowTimeRewardPopup();
}

}  // namespace zarn::controllers
