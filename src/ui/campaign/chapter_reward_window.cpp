/*
 * Shows campaign milestones as cards on a carousel, with a panel below for the awards of the
 * centred card. Show sorts the milestones into taken, available or ahead, lets the milestones
 * helpers pick the cards and the one to centre, and fills the carousel from a pool. After that the
 * carousel's selection event drives the panel through OnSelectionChange, which also remembers the
 * milestone that Claim will send. The answer to a claim, good or bad, ends in Unlock, which reads
 * the centred card again. Carousel indices are used directly on chapterCells_, so both must keep
 * the same order.
 */
#include "ui/campaign/chapter_reward_window.h"

#include <algorithm>

#include "config/resources/icon_keys.h"
#include "config/resources/resource_manager.h"
#include "config/resources/reward_resources.h"
#include "controllers/stage_reward_controller.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/math.h"
#include "engine/widgets/button.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/campaign/milestones.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/common_cell.h"
#include "ui/core/count_text.h"
#include "ui/menus/bottom_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {
namespace {

// Look of a card at distance 1 from the middle; LateUpdate blends towards it. At distance 0.5 the
// scale is 0.85, the card sits 55 lower and the icon's alpha is 0.7.
constexpr float kFarScale = 0.7f;
constexpr float kFarSink = 110;
constexpr float kFarIconAlpha = 0.4f;

controllers::StageRewardController& Controller() {
    return GameRegister::Get<controllers::StageRewardController>();
}

// One key of either kind among the awards is enough. Both places that show the video button ask
// this first, so a milestone with a chest key can be claimed only plainly.
bool HasChestKey(const config::StageRewardResource& milestone) {
    return std::ranges::any_of(milestone.awards, [](const protocol::GenericAwardStructure& award) {
        return award.awardKind == protocol::AwardKindEnum::GOLD_CHEST_KEY ||
               award.awardKind == protocol::AwardKindEnum::EPIC_CHEST_KEY;
    });
}

std::string ChapterText(int chapter) {
    return TranslateWithCount("Chapter", chapter);
}

}  // namespace

void ChapterCell::Init(const config::StageRewardResource& milestone, bool available) {
    id_ = milestone.id;
    label->SetLiteralText(ChapterText(milestone.chapter));
    icon->SetSprite(ChapterArt(milestone.chapter));
    stage->SetLiteralText(std::to_string(milestone.stage));
    // Cards come from a pool and may have had the effect switched off by OnTakenReward, so the
    // flag is written both ways.
    effect->SetActive(available);
    effectFade_.Collect(*effect);
}

// The caller finds the card by an index remembered from before the request. Comparing ids keeps
// the effect of another card that has since come to stand at that index.
void ChapterCell::OnTakenReward(int takenId) {
    if (takenId == id_) effect->SetActive(false);
}

// Distance is read from x alone, and y is set outright rather than added to, so running this every
// frame does not make the card drift downwards.
void ChapterCell::LateUpdate() {
    const Vector3 place = Node().LocalPosition();
    const float away = CardDistance(place.x);
    Node().SetLocalScale(Lerp(1.f, kFarScale, away));
    Node().SetLocalPosition({place.x, Lerp(0.f, -kFarSink, away), place.z});
    icon->SetAlpha(Lerp(1.f, kFarIconAlpha, away));
    effectFade_.Set(1 - away);
}

void ChapterRewardWindow::Init() {
    scrollView->selectionChanged.Subscribe(this, [this](GameObject&) { OnSelectionChange(); });
}

void ChapterRewardWindow::Show() {
    OpenPopup({this, [] { AppMenu::Main().SetEnableTabRender(false, false); }});
    // Hide leaves the cards in place, so those of the previous showing go back to the pool here. A
    // card that no longer exists is skipped.
    for (const Ref<ChapterCell>& cell : chapterCells_) {
        if (cell) chapterCellsPool->ReturnObject(cell->Node());
    }
    chapterCells_.clear();

    const auto& table = GameRegister::Get<config::ResourceManager>().GetStageRewardResources();
    std::vector<milestones::State> states;
    for (const auto& milestone : table) {
        // Taken is tested first, so a rewarded milestone is not shown as available whatever the
        // second test would say. The states keep the order of the table, which lets one index
        // serve both.
        states.push_back(Controller().IsRewarded(milestone.id)       ? milestones::State::Taken
                         : Controller().IsAvailableReward(milestone) ? milestones::State::Available
                                                                     : milestones::State::Ahead);
    }
    const auto current = milestones::Current(states);
    // This only switches the parts of the panel on or off; the description and the awards are
    // written by OnSelectionChange. Without a current milestone the whole panel is hidden.
    FillPanel(current ? &table[*current] : nullptr);
    // The cards are indices into the table, while centred is a position among the cards. With
    // cards {3, 4, 5} and centred 1, the carousel stops at table[4].
    const milestones::Walk walk = milestones::Cards(states);
    for (const int index : walk.cards) {
        GameObject& object = chapterCellsPool->GetObject(true);
        object.SetParent(chaptersContainer.Get(), Keep::Local);
        auto& cell = object.Get<ChapterCell>();
        cell.Init(table[index], states[index] == milestones::State::Available);
        chapterCells_.emplace_back(cell);
    }
    // Comes after the last card is parented and before ScrollTo, whose index counts the cards of
    // this showing.
    scrollView->Recollect();
    if (!walk.cards.empty()) scrollView->ScrollTo(walk.centred, Carousel::Move::Instant);
}

void ChapterRewardWindow::Hide() {
    // Without this check, a call on a closed window would still change the tab rendering in the
    // app menu.
    if (!IsOpen()) return;
    AppMenu::Main().SetEnableTabRender(true, false);
    ClosePopup();
}

// Null means nothing to show: it hides the panel and forgets the selection, which makes Claim
// return at once. A milestone given here is not stored; OnSelectionChange does that once its texts
// and awards are in place.
void ChapterRewardWindow::FillPanel(const config::StageRewardResource* milestone) {
    chapterDescription->Node().SetActive(milestone != nullptr);
    scrollView->Node().SetActive(milestone != nullptr);
    takeButton->Node().SetActive(milestone != nullptr);
    adsButton->Node().SetActive(milestone && !HasChestKey(*milestone));
    for (const Ref<CommonCell>& cell : rewardCells) cell->Node().SetActive(false);
    if (!milestone) selectedResource_ = nullptr;
}

void ChapterRewardWindow::OnSelectionChange() {
    const int index = scrollView->CenteredIndex();
    // With no cards every index is out of range, so an empty carousel ends here too.
    if (index < 0 || index >= static_cast<int>(chapterCells_.size())) {
        FillPanel(nullptr);
        return;
    }
    const config::StageRewardResource* res =
        GameRegister::Get<config::ResourceManager>().GetStageRewardResource(chapterCells_[index]->MilestoneId());
    if (!res) return;
    chapterDescription->SetLiteralText(Localization::Translate("Reach") + " " + ChapterText(res->chapter) +
                                       Format(", {0} {1}", Localization::Translate("Stage"), res->stage));
    const bool available = Controller().IsAvailableReward(*res);
    // For a milestone that is taken or still ahead, the plain button stays visible but dead, while
    // the video button disappears.
    takeButton->SetInteractable(available);
    adsButton->Node().SetActive(available && !HasChestKey(*res));
    size_t next = 0;
    // All cells are hidden first, so awards of the previous card do not linger. With four cells,
    // two awards leave two cells hidden, and of six awards the first four are shown; a claim still
    // covers the whole milestone.
    for (const Ref<CommonCell>& cell : rewardCells) cell->Node().SetActive(false);
    for (const protocol::GenericAwardStructure& award : res->awards) {
        if (next >= rewardCells.size()) break;
        CommonCell& cell = *rewardCells[next++];
        cell.icon->SetSprite(config::AwardHelper::GetAwardIconKey(award));
        cell.label->SetLiteralText(Format("x{0}", award.count));
        cell.Node().SetActive(true);
    }
    selectedResource_ = res;
}

void ChapterRewardWindow::OnTakeClick() {
    Claim(false);
}

// The claim is made from the callback handed to the video, not from the click. If no video is
// ready, the player gets a message and nothing is claimed.
void ChapterRewardWindow::OnAdsClick() {
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    if (!ads.IsRewardedVideoAvailable(true)) {
        BankMessage::ShowErrorPopup("AdsNotAvailable", true);
        return;
    }
    ads.ShowRewardedVideo(services::Placement::BONUS_STAGE_REWARD, {this, [this] { Claim(true); }});
}

void ChapterRewardWindow::Claim(bool withBonus) {
    // An interactable take button stands for two things: the centred milestone is available and no
    // claim is waiting for its answer. The video route passes through the same check when its
    // callback arrives.
    if (!selectedResource_ || !takeButton->IsInteractable()) return;
    // The index and the milestone are copied before the request, because the player can move the
    // carousel while the answer is on its way.
    const int index = scrollView->CenteredIndex();
    const config::StageRewardResource milestone = *selectedResource_;
    // Locked until the answer, so that a second tap claims nothing twice; whatever the answer, or its absence, unlocks.
    takeButton->SetInteractable(false);
    adsButton->SetInteractable(false);
    Controller().TakeReward(milestone,
                            {this,
                             [this, index, id = milestone.id](bool taken) {
                                 // OnTaken runs first, since it steps the carousel forward; Unlock
                                 // then sets the panel from the carousel's centred index.
                                 if (taken) OnTaken(index, id);
                                 Unlock();
                             }},
                            withBonus, {this, [this](net::ErrorEnum) { Unlock(); }});
}

void ChapterRewardWindow::OnTaken(int index, int id) {
    AppMenu::Main().topMenu->UpdateAllParameters(true, true);
    AppMenu::Main().bottomMenu->UpdateNotificationCounters();
    if (BankMenu* bank = AppMenu::Main().bankMenu.Get()) bank->Init();
    services::StatisticEventsUtils::SendRewardAchievementEvent(id);
    // The range is checked again because Show may have rebuilt the cards since the claim was sent.
    if (index >= 0 && index < static_cast<int>(chapterCells_.size())) chapterCells_[index]->OnTakenReward(id);
    scrollView->StepForward();
}

void ChapterRewardWindow::Unlock() {
    // The video button can be enabled without a condition, because OnSelectionChange decides
    // whether it is visible. The take button is left to OnSelectionChange altogether.
    adsButton->SetInteractable(true);
    OnSelectionChange();
}

}  // namespace zarn::ui
