/*
 * Decides when to ask the player for a rating, runs the question's popup and collects the reward.
 * The next prompt level is kept in Preferences, with -1 for no more prompts; RateIfNeed checks it
 * and ShowLater moves it on before opening the popup. Clicking to rate closes the popup, then
 * requests the review, ends the prompts and asks the server for the reward. The reward button
 * follows the same availability check by polling once a second.
 */
#include "ui/shop/rate_application.h"

#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/analytics/statistic_events_utils.h"
#include "services/platform/abstract_platform_dependent.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

// Takes the first listed level above both arguments, which relies on the list being in rising
// order. From 2 at level 12 it gives 15; at level 50 or more nothing is left and it gives -1.
int RateApplicationService::NextShowLevel(int from, int level) {
    for (const int each : SHOW_ON_LVLS) {
        if (each > from && each > level) return each;
    }
    return -1;
}

bool RateApplicationService::IsRewardAvailable() const {
    return GameRegister::Get<controllers::ProductReceivingService>().IsRateAppRewardAvailable();
}

// With nothing stored yet the first listed level, 2, applies. A stored 5 at level 4 shows no
// prompt.
void RateApplicationService::RateIfNeed(Action onCloseAction) {
    const int from = Preferences::GetInt(kShowLevelKey, SHOW_ON_LVLS.front());
    const int level = GameRegister::Get<model::UserProfile>().level;
    // Without a prompt the caller's close action still runs: it is what brings the menu's counters up to date.
    if (from == -1 || level < from || !GameRegister::Get<net::NetworkMonitor>().IsServerReachable() ||
        !IsRewardAvailable()) {
        if (onCloseAction) onCloseAction();
        return;
    }
    AppMenu::Main().StartRoutine(ShowLater(std::move(onCloseAction)));
}

// The action is taken by value, so it lives in the routine across the wait.
Routine RateApplicationService::ShowLater(Action onCloseAction) {
    co_await Seconds(1);
    const int level = GameRegister::Get<model::UserProfile>().level;
    // Stored before the popup opens, so a prompt that is merely closed does not return at the same
    // level: with 2 stored and the player at 4, the next is 5.
    SetShowLvl(NextShowLevel(Preferences::GetInt(kShowLevelKey, SHOW_ON_LVLS.front()), level));
    if (const Ref<RateApplicationPopup>& popup = AppMenu::Main().rateApplicationPopup) {
        popup->Show(std::move(onCloseAction));
    } else if (onCloseAction) {
        onCloseAction();
    }
}

void RateApplicationService::ShowRateAppRewardPopup() {
    if (const Ref<RateApplicationPopup>& popup = AppMenu::Main().rateAppByRewardPopup) popup->Show({});
}

void RateApplicationService::SetShowLvl(int lvl) {
    Preferences::SetInt(kShowLevelKey, lvl);
    Preferences::Save();
}

// RateIfNeed tests for -1 before anything else, so no later level brings the prompt back.
void RateApplicationService::DisableShowing() {
    SetShowLvl(-1);
}

// Nothing is read back from the review request; the prompts end and the reward is asked for
// straight away.
void RateApplicationService::RateApplication() {
    GameRegister::Get<services::AbstractPlatformDependent>().RequestUserReview();
    DisableShowing();
    ReceiveRateAppReward();
}

// The callbacks belong to Owner::Forever and not to the popup, which RateClick has already closed
// when the answer comes. After an error the prompts stay off, but the reward button goes on
// showing while the reward is available.
void RateApplicationService::ReceiveRateAppReward() {
    GameRegister::Get<controllers::ProductReceivingService>().ReceiveProduct(
        kRewardPayment, protocol::WithdrawKindEnum::FREE,
        {Owner::Forever(),
         [](const protocol::PurchaseResponse& answer, const config::PaymentResource&) {
             RateAppRewardButton::RefreshAll();
             AppMenu::Main().rewardingPopup->Show(answer.awards, "Rewards", true, {}, true);
             services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(answer.awards);
         }},
        {Owner::Forever(), [](net::ErrorEnum error) { BankMessage::ShowError(error); }});
}

// The amount is read from the product at each showing: a value of 50 gives "+50", and a product
// that is not found leaves the text empty.
void RateApplicationPopup::Show(Action onCloseAction) {
    onCloseAction_ = std::move(onCloseAction);
    const auto* product = controllers::ProductPrices::FindProduct(RateApplicationService::kRewardPayment);
    rewardAmount->SetLiteralText(
        product ? "+" + std::to_string(config::PaymentResource::ExtractIntValue(product->paymentParams))
                : std::string());
    OpenPopup();
}

// The close action stays stored, and the next Show replaces it.
void RateApplicationPopup::HideWithoutAction() {
    ClosePopup();
}

void RateApplicationPopup::Hide() {
    HideWithoutAction();
    // Moved out before the call, so the action may open this popup again with a new one.
    if (Action action = std::move(onCloseAction_)) action();
}

// The -1 written here replaces the next level that ShowLater stored when the prompt came up.
void RateApplicationPopup::HideNeverShow() {
    Hide();
    GameRegister::Get<RateApplicationService>().DisableShowing();
}

void RateApplicationPopup::RateClick() {
    Hide();
    GameRegister::Get<RateApplicationService>().RateApplication();
}

void RateAppRewardButton::OnEnabled() {
    SetVisible(false);
    StartRoutine(Follow());
}

// Waits in real time, so it keeps its pace even if game time is slowed or paused.
Routine RateAppRewardButton::Follow() {
    // Until the server has given the profile, nobody knows whether the reward was taken.
    while (true) {
        const bool known = GameRegister::Get<model::UserProfile>().id > 0;
        SetVisible(known && GameRegister::Get<net::NetworkMonitor>().IsServerReachable() &&
                   GameRegister::Get<RateApplicationService>().IsRewardAvailable());
        co_await RealSeconds(1);
    }
}

// Switches the children and not the node itself, so that the component stays enabled and Follow
// can show them again.
void RateAppRewardButton::SetVisible(bool value) {
    for (GameObject* child : Node().Children()) child->SetActive(value);
}

// Includes inactive buttons, since pages not on show may hold one too. Follow applies its fuller
// check again at its next turn.
void RateAppRewardButton::RefreshAll() {
    const bool available = GameRegister::Get<RateApplicationService>().IsRewardAvailable();
    for (RateAppRewardButton* button : Scene::FindAllComponents<RateAppRewardButton>(Inactive::Include))
        button->SetVisible(available);
}

}  // namespace zarn::ui
