/*
 * Runs the row of chest slots on the campaign page and the popup that unlocks a chest. The row
 * copies the profile's chests into `shown_` and hands each cell its slot; a tap on a cell then
 * opens the popup or collects the chest, depending on its state. Requests go out through the chest
 * controller, and a successful answer changes the profile first and rebinds the row after, so the
 * cells always draw from the profile. State and time left are both worked out from the
 * synchronized server time.
 */
#include "ui/shop/reward_chest_cell.h"

#include <functional>

#include "config/resources/resource_manager.h"
#include "controllers/chest_reward_controller.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

/// The row on the campaign page, which follows the profile's chests.
void RebindSlots() {
    if (RewardChestSlots* slots = AppMenu::Main().campaignMenu->rewardChestCells.Get()) slots->Rebind();
}

int64_t ServerNow() {
    return GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime();
}

controllers::ChestRewardController& Chests() {
    return GameRegister::Get<controllers::ChestRewardController>();
}

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

bool IsOpening(const protocol::ChestItem& chest) {
    return chest.IsOpeningAt(ServerNow());
}

// A zero `openFinishTime` means the clock was never started, so such a chest does not count as
// opened however late it is. The finishing second itself counts: with a finish of 5000 the chest
// is opened from 5000 on.
bool IsOpened(const protocol::ChestItem& chest) {
    return chest.openFinishTime > 0 && ServerNow() >= chest.openFinishTime;
}

/// The server's word on one slot, and the rows that show it.
void StoreChest(const protocol::ChestItem& chest, int serverTime) {
    model::UserProfile& profile = Profile();
    // An index outside the profile's slots stores nothing, but the time and the row are still
    // refreshed.
    if (chest.index >= 0 && chest.index < static_cast<int>(profile.chests.size()))
        profile.chests[static_cast<size_t>(chest.index)] = chest;
    // The time goes in before the rebind, because the cells choose their state and time left by
    // `ServerNow()`.
    GameRegister::Get<ServerTimeSynchronization>().Init(serverTime);
    RebindSlots();
}

}  // namespace

// The slot.

void RewardChestCell::Init(const std::optional<protocol::ChestItem>& chestItem) {
    chestItem_ = chestItem;
    if (!chestItem_) {
        chestResource_ = nullptr;
        UpdateState();
        return;
    }
    chestResource_ = GameRegister::Get<config::ResourceManager>().GetChestResource(chestItem_->chestTypeId);
    // A type without a resource is logged and shown as an empty slot. Dropping the item keeps the
    // rule that the popup methods rely on when they dereference the resource: while `chestItem_`
    // is set, `chestResource_` is not null.
    if (!chestResource_) {
        Console::LogError("RewardChestCell: no chest of type " + std::to_string(chestItem_->chestTypeId));
        chestItem_.reset();
        UpdateState();
        return;
    }
    startOpeningAndShowUnlockPopupButton->SetListener({this, [this] { ShowStartOpeningPopup(); }});
    showUnlockPopupButton->SetListener({this, [this] { ShowUnlockPopup(); }});
    collectChestButton->SetListener({this, [this] { CollectChest(); }});
    for (Image* image : {lockedIcon.Get(), unlockedIcon.Get(), readyToCollectIcon.Get()})
        image->SetSprite(chestResource_->iconKey);
    // A chest not started yet has no finish time, so one is made up from the configured duration:
    // at 1000 with 3600 seconds to wait it is 4600, and the time left comes out as the full 3600.
    finishTimeStamp_ = chestItem_->openFinishTime != 0 ? chestItem_->openFinishTime : ServerNow() + GetTimeFromConfig();
    // Forced, since a chest that is not opening would otherwise keep the texts of whatever the
    // cell showed before.
    UpdateTime(true);
}

// Works out the visible face from the item and the server time alone, so it can run at any moment
// and needs no memory of the previous state.
void RewardChestCell::UpdateState() {
    empty->SetActive(!chestItem_);
    locked->SetActive(chestItem_ && !IsOpening(*chestItem_) && !IsOpened(*chestItem_));
    unlocked->SetActive(chestItem_ && IsOpening(*chestItem_));
    readyToCollect->SetActive(chestItem_ && IsOpened(*chestItem_));
}

// The state is refreshed even when the texts are not, which is how a chest whose time has run out
// changes its face on a timer tick. Without `forcibly`, a chest still waiting to be started keeps
// its full duration instead of counting down.
void RewardChestCell::UpdateTime(bool forcibly) {
    UpdateState();
    if (!chestItem_ || (!forcibly && !IsOpening(*chestItem_))) return;
    timeInSec_ = static_cast<int>(finishTimeStamp_ - ServerNow());
    lockedTime->SetLiteralText(TimeUtils::LocalizedMinimalSymbolsTime(timeInSec_));
    unlockedTime->SetLiteralText(TimeUtils::LocalizedMinimalSymbolsTime(timeInSec_));
    priceInCristals->SetLiteralText(
        std::to_string(controllers::ChestRewardController::GetTimeCreditsPrice(timeInSec_)));
}

// The duration depends on the player's level at the moment of the call. Without a resource it is
// 0.
int RewardChestCell::GetTimeFromConfig() const {
    return chestResource_ ? chestResource_->getOpeningTimeByLevel(Profile().level) : 0;
}

void RewardChestCell::ShowStartOpeningPopup() {
    if (!chestItem_) return;
    // Looks through the whole profile, not just this cell, because another slot's running clock
    // decides whether the popup offers to start this one or only shows the warning.
    const bool another = std::ranges::any_of(
        Profile().chests, [](const std::optional<protocol::ChestItem>& chest) { return chest && IsOpening(*chest); });
    UnlockChestRewardPopup& popup = *AppMenu::Main().unlockChestRewardPopup;
    popup.Init(*chestResource_, *chestItem_, GetTimeFromConfig(),
               another ? UnlockChestPopupState::AnotherOneIsOpening : UnlockChestPopupState::StartOpening);
    popup.Show();
}

void RewardChestCell::ShowUnlockPopup() {
    if (!chestItem_) return;
    UnlockChestRewardPopup& popup = *AppMenu::Main().unlockChestRewardPopup;
    // Passes the seconds left as of the last `UpdateTime`, from which the popup sets its own
    // finish time.
    popup.Init(*chestResource_, *chestItem_, timeInSec_, UnlockChestPopupState::SpeedUp);
    popup.Show();
}

void RewardChestCell::CollectChest() {
    if (!chestItem_) return;
    Audio::Play("Click");
    Chests().CollectChest(chestItem_->index,
                          {this, [this](const protocol::Awards& awards) { OnSuccesCollectChest(awards); }});
}

// Empties the slot in the profile by the item's index, so the item may be reset only after that.
// The cell's own faces change with the rebind at the end.
void RewardChestCell::OnSuccesCollectChest(const protocol::Awards& awards) {
    model::UserProfile& profile = Profile();
    if (chestItem_ && chestItem_->index >= 0 && chestItem_->index < static_cast<int>(profile.chests.size()))
        profile.chests[static_cast<size_t>(chestItem_->index)].reset();
    chestItem_.reset();
    // The awards reach the profile only as the player closes the popup that shows them.
    AppMenu::Main().rewardingPopup->Show(
        awards, "Rewards", true,
        {Owner::Forever(), [awards] { GameRegister::Get<controllers::ProductReceivingService>().InitProfile(awards); }},
        true);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
    RebindSlots();
}

// The row.

void RewardChestSlots::OnEnabled() {
    // The row can be enabled many times, and the flag keeps it from subscribing again and handling
    // each event twice. The rebind below runs on every enabling.
    if (!subscribed_) {
        subscribed_ = true;
        Chests().TimersDue.Subscribe(this, &RewardChestSlots::OnTimersDue);
        // The times are written out with the language's own units.
        Localization::LanguageChanged().Subscribe(this, &RewardChestSlots::Rebind);
    }
    Rebind();
}

void RewardChestSlots::Rebind() {
    // Keeps the copy that `Update` compares against. An awaited slot, or one past the end of the
    // profile's list, is bound as empty.
    shown_ = Profile().chests;
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i]->Init(i < shown_.size() && !awaited_[i] ? shown_[i] : std::nullopt);
}

void RewardChestSlots::Await(int index) {
    // An index without a cell is ignored, which also keeps the write to `awaited_` within its
    // bounds.
    if (!CellOf(index)) return;
    // `Update` compares only the chests and would miss a change of this flag, so the row is
    // rebound here and in `Land`.
    awaited_[static_cast<size_t>(index)] = true;
    Rebind();
}

void RewardChestSlots::Land(int index) {
    if (!CellOf(index)) return;
    awaited_[static_cast<size_t>(index)] = false;
    Rebind();
}

bool RewardChestSlots::IsAwaiting() const {
    return std::ranges::find(awaited_, true) != awaited_.end();
}

void RewardChestSlots::Update() {
    // A check-in replaces the slots wholesale, so the row looks for any change.
    if (Profile().chests != shown_) Rebind();
}

// Gives null for an index out of range, negative ones included, so callers can pass an unchecked
// index and test the result.
RewardChestCell* RewardChestSlots::CellOf(int index) const {
    return index >= 0 && index < std::ssize(cells) ? cells[static_cast<size_t>(index)].Get() : nullptr;
}

void RewardChestSlots::OnTimersDue() {
    for (const Ref<RewardChestCell>& cell : cells) cell->UpdateTime(false);
    // The popup keeps its own finish time and price, so it needs its own refresh, and only while
    // it is open.
    if (AppMenu::Main().unlockChestRewardPopup && AppMenu::Main().unlockChestRewardPopup->IsOpen())
        AppMenu::Main().unlockChestRewardPopup->UpdateTime();
}

// The popup.

void UnlockChestRewardPopup::InitByResource(const config::ChestResource& chestResource) {
    icon->SetSprite(chestResource.iconKey);
    priceIcon->SetSprite("crystalIcon");
    title->SetTerm(chestResource.nameKey);
    coinsRange->SetLiteralText(chestResource.coinsRange);
    randomScrollsRange->SetLiteralText(chestResource.randomScrollsRange);
    goldChestKeysRange->SetLiteralText(chestResource.goldChestKeysRange);
}

// Sets up the popup from scratch and may be called while it is open: starting or boosting a chest
// switches it to the speed-up state in place. The open-now button is left alone by the states and
// stays available in all three.
void UnlockChestRewardPopup::Init(const config::ChestResource& chestResource, const protocol::ChestItem& chestItem,
                                  int timeInSec, UnlockChestPopupState state) {
    InitByResource(chestResource);
    // Only the address is kept, so the resource must live as long as the popup may use it; later
    // calls pass this same object back in.
    chestResource_ = &chestResource;
    chestItem_ = chestItem;
    speedUpButton->SetListener({this, [this] { OnSpeedUpButtonClick(); }});
    openChestButton->SetListener({this, [this] { OnOpenChestButtonClick(); }});
    startOpeningButton->SetListener({this, [this] { OnStartOpeningButtonClick(); }});
    // Stored as a moment rather than a duration, so each `UpdateTime` can work out afresh what is
    // left.
    finishTimeStamp_ = ServerNow() + timeInSec;
    UpdateTime();
    // Everything that depends on the state is switched off first, so each case below turns on only
    // its own parts and nothing lingers from an earlier state.
    speedUpButton->Node().SetActive(false);
    startOpeningButton->Node().SetActive(false);
    timeGroup->SetActive(false);
    warning->SetActive(false);
    Widget& panel = *popupTransform;
    switch (state) {
        case UnlockChestPopupState::AnotherOneIsOpening:
            warning->SetActive(true);
            // The warning takes the place of the taller time group, so the panel shrinks from 860
            // to 650. The other states must set the height back, as the same popup is reused.
            panel.SetSizeDelta({panel.SizeDelta().x, kHeightWithWarning});
            break;
        case UnlockChestPopupState::SpeedUp:
            speedUpButton->Node().SetActive(true);
            timeGroup->SetActive(true);
            timerDescription->SetTerm("UnlockingTakes");
            panel.SetSizeDelta({panel.SizeDelta().x, kHeight});
            break;
        case UnlockChestPopupState::StartOpening:
            startOpeningButton->Node().SetActive(true);
            timeGroup->SetActive(true);
            timerDescription->SetTerm("TotalTime");
            panel.SetSizeDelta({panel.SizeDelta().x, kHeight});
            break;
    }
}

void UnlockChestRewardPopup::UpdateTime() {
    const auto left = static_cast<int>(finishTimeStamp_ - ServerNow());
    // The price is kept as well as shown, so that `OnOpenChestButtonClick` sends the very amount
    // the player saw last.
    priceValue = controllers::ChestRewardController::GetTimeCreditsPrice(left);
    priceInCristals->SetLiteralText(std::to_string(priceValue));
    time->SetLiteralText(TimeUtils::LocalizedMinimalSymbolsTime(left));
}

void UnlockChestRewardPopup::Show() {
    OpenPopup();
}

void UnlockChestRewardPopup::Hide() {
    // Does nothing on a popup that is inactive or still animating, so an answer arriving after the
    // player closed it can call this too.
    if (!IsActiveAndEnabled() || IsAnimating()) return;
    ClosePopup();
}

void UnlockChestRewardPopup::OnStartOpeningButtonClick() {
    if (!chestItem_) return;
    Audio::Play("Click");
    Chests().OpenChest(chestItem_->index, {this, [this](const protocol::ChestItem& chest, int serverTime) {
                                               // Stored first, because `Init` adds the duration to
                                               // `ServerNow()`. With a server time of 1000 and a
                                               // finish of 4600 the duration is 3600, which gives
                                               // back 4600 only if the clock has just been set to
                                               // 1000.
                                               StoreChest(chest, serverTime);
                                               Init(*chestResource_, chest, chest.openFinishTime - serverTime,
                                                    UnlockChestPopupState::SpeedUp);
                                           }});
}

void UnlockChestRewardPopup::OnOpenChestButtonClick() {
    if (!chestItem_) return;
    Audio::Play("Click");
    Chests().BoostChestByCristals(chestItem_->index, priceValue,
                                  {this, std::bind_front(&UnlockChestRewardPopup::OnBoosted, this)});
}

// Shared by the crystal and the video boost. If the server's time has reached the finish, the
// popup closes and the cell is left to offer the collecting; otherwise it is set up again with
// what remains, such as 600 seconds for a finish of 5000 at 4400.
void UnlockChestRewardPopup::OnBoosted(const protocol::ChestItem& chest, int serverTime) {
    StoreChest(chest, serverTime);
    if (serverTime >= chest.openFinishTime) return Hide();
    Init(*chestResource_, chest, static_cast<int>(chest.openFinishTime - ServerNow()), UnlockChestPopupState::SpeedUp);
}

void UnlockChestRewardPopup::SetSpeedUpButtonInteractable(bool value) {
    speedUpButton->SetInteractable(value);
}

void UnlockChestRewardPopup::SpeedUpButtonActivate() {
    SetSpeedUpButtonInteractable(true);
}

void UnlockChestRewardPopup::SpeedUpButtonDeactivate() {
    SetSpeedUpButtonInteractable(false);
}

// The button rests while a video plays, and comes back whatever its outcome.
void UnlockChestRewardPopup::OnSpeedUpButtonClick() {
    if (!chestItem_) return;
    SpeedUpButtonDeactivate();
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    // With no video to show, neither callback below would run, so this branch must bring the
    // button back itself.
    if (!ads.IsRewardedVideoAvailable(true)) {
        BankMessage::ShowErrorPopup("AdsNotAvailable", true);
        SpeedUpButtonActivate();
        return;
    }
    // Copied before the video starts, so the boost goes to the chest it was watched for even if
    // the popup is set up for another one meanwhile.
    const int index = chestItem_->index;
    ads.ShowRewardedVideo(services::Placement::SPEED_UP_CHEST_UNLOCK_TIME,
                          {this,
                           [this, index] {
                               Chests().BoostChestByAds(
                                   index, {this, std::bind_front(&UnlockChestRewardPopup::OnBoosted, this)});
                               SpeedUpButtonActivate();
                           }},
                          {this, [this] { SpeedUpButtonActivate(); }}, true);
}

}  // namespace zarn::ui
