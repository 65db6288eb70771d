/*
 * Gives crystals for a rewarded video. A tap asks for the video, its callback makes the purchase,
 * and the purchase's answer sets up the buttons of both pages again, updates the counters and
 * shows the awards. The amounts shown and reported come from that answer, not from a count kept
 * here.
 */
#include "ui/menus/free_crystals_button.h"

#include "config/resources/icon_keys.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/widgets/image.h"
#include "foundation/game_register.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/runner_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {

void FreeCrystalsButton::SetVisible(bool value) {
    Icon->SetSprite(config::IconsHelper::GetFreeCrystallsIcon());
    // The parent group is switched, not this node, so the group's whole content goes with it.
    // Without a parent only the icon is updated.
    if (GameObject* group = Node().Parent()) group->SetActive(value);
}

void FreeCrystalsButton::OnClick() {
    Audio::Play("Click");
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(services::Placement::CREDIT,
                                                                          {this, [this] { OnWatched(); }});
}

void FreeCrystalsButton::OnWatched() {
    GameRegister::Get<controllers::SpendMoneyController>().BuyTenCreditsByAds(
        {this,
         [](const protocol::PurchaseResponse& answer, const config::PaymentResource&) {
             MainMenu& menu = AppMenu::Main();
             // Both pages carry this button, so both are refreshed whichever one was tapped.
             menu.campaignMenu->InitFreeCrystalsButton();
             menu.runnerMenu->InitFreeCrystalsButton();
             // The purchase leaves the counters to whoever shows it.
             menu.topMenu->UpdateAllParameters(true, true);
             menu.rewardingPopup->Show(answer.awards, "Rewards");
             services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(answer.awards);
         }},
        // The purchase layer has shown its error already.
        {this, [](net::ErrorEnum) {}});
}

}  // namespace zarn::ui
