/*
 * Runs the battle pass window, its rows of rewards and the small panel that opens it. The data
 * lives in BattlePassController, and the views are redrawn from it: the window through init, the
 * panels through BattlePassPanel::InitAll. A claim goes from a reward cell or the take-all button
 * to SendBattlePassRewardRequest, and its reply shows the rewards and redraws both. Rewards pushed
 * without a request arrive through OnBattlePassRewardNotification.
 */
#include "ui/shop/battle_pass_window.h"

#include "config/resources/payment_helper.h"
#include "controllers/battle_pass_controller.h"
#include "controllers/check_in_controller.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/time_utils.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/notification_label.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

using protocol::AwardKindEnum;
using protocol::BattlePassGrade;

constexpr int64_t kOneMinute = 60;

controllers::BattlePassController& Controller() {
    return GameRegister::Get<controllers::BattlePassController>();
}

}  // namespace

// A reward.

void BattlePassRewardCell::Init(int tier, BattlePassGrade rewardGrade, const std::string& award) {
    // Stored because the tap listener below reads these fields when it runs, and the cell may be
    // given another tier later.
    tierIx = tier;
    grade = rewardGrade;
    const bool isLocked = Controller().IsAwardLocked(tier, rewardGrade);
    const bool isTaken = Controller().IsAwardTaken(tier, rewardGrade);
    locked->SetActive(isLocked);
    received->SetActive(isTaken);
    // Glow marks a reward that can be claimed now: unlocked and not yet taken.
    glow->SetActive(!isLocked && !isTaken);
    // Rows are reused for other tiers, so the former reward is hidden first. Otherwise it would
    // stay on show when the new award is empty or can't be read.
    commonRewardCell->Node().SetActive(false);
    // One unreadable award is logged with its tier counted from 1 and leaves the other cells to
    // load as usual.
    try {
        const auto params = config::PaymentHelper::ExtractPaymentParams(award, 1);
        if (!params.empty()) commonRewardCell->Init(params.front());
    } catch (const std::exception& error) {
        Console::LogError(Format("The pass's tier {0} has a reward that cannot be read: {1}", tier + 1, error.what()));
    }
    // Cleared before the early return, or a reused cell that is now locked or taken would keep the
    // listener of its former reward.
    button->SetListener({});
    if (isTaken || isLocked) return;
    button->SetListener({this, [this] {
                             if (BattlePassWindow* window = AppMenu::Main().battlePassWindow.Get())
                                 window->SendBattlePassRewardRequest(tierIx, static_cast<int>(grade));
                         }});
}

void BattlePassRewardCell::Hide() {
    glow->SetActive(false);
}

// A tier.

void BattlePassTierItem::Reload(RecyclingList&, int index) {
    tierNumberText->SetLiteralText(std::to_string(index + 1));
    // Marks the last unlocked tier: with 3 unlocked it is the row at index 2, numbered 3. With
    // none unlocked no row is marked.
    selector->SetActive(Controller().GetUnlockedTiersCount() == index + 1);
    // Needs a current season. The index stays in range as long as the list's count comes from this
    // same tiers vector, as init sets it; at throws otherwise.
    const protocol::BattlePassTier& tier = Controller().battleSeason->tiers.at(index);
    baseRewardCell->Init(index, BattlePassGrade::BASE, tier.baseAward);
    silverRewardCell->Init(index, BattlePassGrade::SILVER, tier.silverAward);
    goldRewardCell->Init(index, BattlePassGrade::GOLD, tier.goldAward);
}

void BattlePassTierItem::Hide() {
    baseRewardCell->Hide();
    silverRewardCell->Hide();
    goldRewardCell->Hide();
}

// The window.

void BattlePassWindow::OnCreated() {
    Controller().RewardsPushed.Subscribe(this, &BattlePassWindow::OnBattlePassRewardNotification);
}

protocol::Awards BattlePassWindow::StackRewards(const std::vector<protocol::BattlePassReward>& rewards) {
    protocol::Awards stacked;
    for (const protocol::BattlePassReward& reward : rewards) {
        for (const protocol::GenericAwardStructure& award : reward.awards) {
            // Looks for an earlier award to add to, so the result keeps the order of first
            // appearance. Counts of 5 and 3 for the same kind and item become one award of 8 in
            // the first one's place.
            const auto same = std::ranges::find_if(stacked, [&award](const protocol::GenericAwardStructure& each) {
                return each.awardKind == award.awardKind && each.itemId == award.itemId;
            });
            if (award.awardKind == AwardKindEnum::EQUIPMENT || same == stacked.end()) {
                stacked.push_back(award);
            } else {
                same->count += award.count;
            }
        }
    }
    return stacked;
}

std::optional<float> BattlePassWindow::ScrollPositionFor(int completed, float itemSize, float contentHeight,
                                                         float viewHeight) {
    // A list that fits has nowhere to scroll to.
    if (contentHeight <= viewHeight) return std::nullopt;
    // Position 1 is the start of the list and 0 its end. Two tiers are taken off to keep some
    // finished ones in view. With rows of 200, content 5000 and view 1000, 10 tiers done give x =
    // 8 * 200 / 4000 = 0.4 and a position just under 0.6. Up to 2 tiers done give 1, and 30 give x
    // = 1.4, held at 0.
    const float x = itemSize * static_cast<float>(std::max(completed - 2, 0)) / (contentHeight - viewHeight);
    return std::max(1 - x - x / contentHeight, 0.0f);
}

void BattlePassWindow::Show() {
    // Filled before it opens, so the window doesn't appear with old values. The scroll comes last
    // because it depends on the row count set in init.
    init();
    OpenPopup();
    AppMenu::Main().SetEnableTabRender(false, true);
    StartRoutine(ScrollToCurrentTierNextFrame());
}

void BattlePassWindow::Hide() {
    // Undoes what Show did to the tabs, so each way of closing the window should come through
    // here.
    AppMenu::Main().SetEnableTabRender(true, true);
    ClosePopup();
}

Routine BattlePassWindow::ScrollToCurrentTierNextFrame() {
    // The list gets its count in the same frame as Show; waiting one frame lets the layout settle
    // before its sizes are read.
    co_await NextFrame();
    ScrollView& scroll = infinityScrollView->View();
    const float contentHeight = scroll.Content().Size().y;
    const float viewHeight = scroll.GetWidget().Size().y;
    const auto position = ScrollPositionFor(Controller().GetUnlockedTiersCount(), infinityScrollView->ItemSize(),
                                            contentHeight, viewHeight);
    if (!position) co_return;
    Tweens::Value<float>(
        scroll, [&scroll] { return scroll.NormalizedPosition(); },
        [&scroll](float at) { scroll.SetNormalizedPosition(at); }, *position, kScrollSeconds)
        .Unscaled();
}

void BattlePassWindow::init() {
    controllers::BattlePassController& controller = Controller();
    // Without a season the window keeps what it showed before. The check also guards the
    // dereference on the next line.
    if (!controller.checkBattlePassAndSeason()) return;
    const protocol::BattleSeason& season = *controller.battleSeason;
    currentLevelText->SetLiteralText(std::to_string(controller.GetUnlockedTiersCount()));
    // The name picks both the icon and the text: CLEAR_STAGE gives the sprite
    // battle_pass_task_clear_stage and the term TASK_CLEAR_STAGE. A season without a task falls
    // back to that pair.
    const std::string task = season.task ? EnumName(season.task->type) : std::string("CLEAR_STAGE");
    missionIcon->SetSprite("battle_pass_task_" + ToLower(task));
    UpdateProgressBar(controller.GetRelativeProgress());
    if (controller.IsTaskComplete()) {
        missionText->SetTerm("BattlePassTaskComplete");
    } else {
        missionText->SetText(
            Format(Localization::Translate(Format("TASK_{0}", task)), controller.GetRemainingAmountForNextTier()));
    }
    // ALL_ITEMS_CODE is -1, which can't be mistaken for a tier, as those count from 0.
    takeAllButton->SetListener({this, [this] { SendBattlePassRewardRequest(ALL_ITEMS_CODE, ALL_ITEMS_CODE); }});
    takeAllButton->SetInteractable(controller.GetAwailableAwards() > 0);

    // Measured against server time and held at 0 once the season is over. Seconds aren't shown, so
    // anything under 60 gets its own phrase.
    const int64_t left = std::max<int64_t>(
        controller.GetSeasonEndTime() - GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime(), 0);
    description->SetLiteralText(Localization::Translate("SeasonTimeRemaining") + " " +
                                (left < kOneMinute ? Localization::Translate("LessThanMinute")
                                                   : TimeUtils::LongStringTime(left, {.showSeconds = false})));

    // Reload follows even if the count is unchanged, since the rows in view must pick up new
    // locked and taken states.
    infinityScrollView->SetCount(static_cast<int>(season.tiers.size()));
    infinityScrollView->Reload();
}

void BattlePassWindow::UpdateProgressBar(float fillPercent) {
    // A fill of 0.25 gives 175 of the 700; values beyond 0 to 1 are clamped.
    progressBar->SetSize(UiAxis::kHorizontal, internalProgressWidth * Clamp01(fillPercent));
}

void BattlePassWindow::SendBattlePassRewardRequest(int tierIx, int gradeId) {
    Audio::Play("Click");
    Controller().SendBattlePassRewardRequest(
        tierIx, gradeId,
        {this,
         [this](const protocol::BattlePassRewardResponse& response) {
             // An empty reply skips the popup and the analytics event but still redraws the window
             // and the panels below.
             if (!response.rewards.empty()) {
                 const protocol::Awards awards = StackRewards(response.rewards);
                 GameRegister::Get<controllers::ProductReceivingService>().InitProfile(awards);
                 AppMenu::Main().rewardingPopup->Show(awards, "BattlePassUnlockedRewards", true, {}, true);
                 services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
             }
             init();
             BattlePassPanel::InitAll();
         }},
        {this, [] {}});
}

void BattlePassWindow::OnBattlePassRewardNotification(const protocol::BattlePassRewardNotification& notification) {
    // Redrawn even when the notification brings no rewards, as the unlocked state may have changed
    // with it.
    init();
    BattlePassPanel::InitAll();
    if (notification.rewards.empty()) return;
    // Kept in a field and not shown here; a later notification with rewards replaces it.
    awardsByPurchaseBattlePass = StackRewards(notification.rewards);
    GameRegister::Get<controllers::ProductReceivingService>().InitProfile(awardsByPurchaseBattlePass);
}

// The pages' panel.

void BattlePassPanel::InitAll() {
    // Includes inactive panels, so a page that is hidden now is up to date when it opens.
    for (BattlePassPanel* panel : Scene::FindAllComponents<BattlePassPanel>(Inactive::Include)) panel->Init();
}

void BattlePassPanel::Init() {
    controllers::BattlePassController& controller = Controller();
    // Body is switched instead of the panel's own node, so the panel disappears without a season
    // and returns on a later Init.
    body->SetActive(controller.checkBattlePassAndSeason());
    if (!controller.checkBattlePassAndSeason()) return;
    button->SetListener({this, [this] { OnClick(); }});
    levelText->SetLiteralText(std::to_string(controller.GetUnlockedTiersCount()));
    StartRoutine(StretchNextFrame(controller.GetRelativeProgress()));
    notificationLabel->SetCountOnRedBubble(controller.GetAwailableAwards());
}

Routine BattlePassPanel::StretchNextFrame(float progress) {
    co_await NextFrame();
    // The full width is read from the parent, which has its size only after a layout pass, hence
    // the wait. A parent 200 wide at 0.25 gives 50; without a parent widget the bar keeps its
    // size.
    const Widget* parent = progressBar->Node().Parent() ? progressBar->Node().Parent()->Find<Widget>() : nullptr;
    if (parent) progressBar->SetSize(UiAxis::kHorizontal, parent->Size().x * Clamp01(progress));
}

void BattlePassPanel::OnClick() {
    Audio::Play("Click");
    // The window opens from the success callback, so it shows synced data. On an error nothing
    // opens.
    GameRegister::Get<controllers::CheckInController>().SyncIfNeedAndThen(
        {this,
         [] {
             // Looked up when the reply arrives and not at the tap, because the window may be gone
             // by then.
             if (BattlePassWindow* window = AppMenu::Main().battlePassWindow.Get()) window->Show();
         }},
        {this, [](net::ErrorEnum) {}}, false, true);
}

}  // namespace zarn::ui
