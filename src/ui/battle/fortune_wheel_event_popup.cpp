/*
 * Drives a popup with up to two prize wheels: a free one, and one paid for by a video or by
 * credits. A tap leads through Buy to the server; the response is credited to the run, and the
 * wheel then spins to the matching section. The section calls OnRewardSelected, which sets one of
 * two timers, and Update closes the popup or slides the second wheel in when a timer runs out.
 * buying_ blocks further taps during a video or a purchase. While the popup is open the top menu
 * is moved onto it, and Hide puts it back.
 */
#include "ui/battle/fortune_wheel_event_popup.h"

#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/battle/fortune_wheel_behaviour.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/count_text.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

using Kind = protocol::WithdrawKindEnum;

// Leaves a coin or crystal prize time to fly into its counter before the free wheel is replaced or
// the popup closes.
constexpr double kSwitchAfterCurrencySeconds = 1.5;
constexpr double kHideAfterPrizeSeconds = 1;
constexpr double kAfterRefusalSeconds = 1;
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kSlideInSeconds = 0.2f;

bool Reachable() {
    return GameRegister::Get<net::NetworkMonitor>().IsServerReachable();
}

/// Empty before start-up has built the menu.
TopMenu* Top() {
    const Ref<MainMenu>& menu = GameRegister::Get<AppMenu>().mainMenu;
    return menu ? menu->topMenu.Get() : nullptr;
}

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

}  // namespace

// The panel's active flag is the popup's only record of which wheel is in play, so switching
// panels also changes what OnStartClick and Buy do.
bool FortuneWheelEventPopup::IsFreeWheelActive() const {
    return freeWheelRect->Node().IsActive();
}

// Falls back to the free wheel as long as no second wheel has been brought in.
FortuneWheelBehaviour& FortuneWheelEventPopup::ActiveWheel() const {
    return IsFreeWheelActive() || !secondaryWheel_ ? *freeWheel : *secondaryWheel_;
}

void FortuneWheelEventPopup::Show(Action onHide, bool showAdsWheelAfterFree) {
    if (!Reachable()) {
        // The caller's continuation still runs when the popup cannot open, so a flow that waits
        // for it is not left hanging.
        if (onHide) onHide();
        return;
    }
    onHide_ = std::move(onHide);
    buying_ = false;
    secondaryWheel_ = {};
    // Decided once on opening: the second wheel follows only if the caller asks for it and
    // attempts remain.
    showAdsWheelAfterFree_ = showAdsWheelAfterFree && Profile().adsWheelAttempts > 0;
    advertisingWheelRect->Node().SetActive(false);
    // An earlier switch to the second wheel leaves this panel slid off to the left, so x is set
    // back to 0.
    freeWheelRect->Node().SetLocalPosition({0, freeWheelRect->Node().LocalPosition().y, 0});
    freeWheelRect->Node().SetActive(true);
    freeWheel->startBtn->Node().SetActive(true);
    freeWheel->startBtn->SetInteractable(true);
    freeWheel->Init({this, [this](const auto& resource) { OnRewardSelected(resource); }});
    tapToClose->SetActive(false);
    wheelsLeft->Node().SetActive(true);
    wheelsLeft->SetTerm("FortuneWheelDescription");
    Open();
}

void FortuneWheelEventPopup::ShowAdsWheel(Action onHide) {
    if (!Reachable() || Profile().adsWheelAttempts <= 0) {
        if (onHide) onHide();
        return;
    }
    onHide_ = std::move(onHide);
    buying_ = false;
    freeWheelRect->Node().SetActive(false);
    advertisingWheelRect->Node().SetLocalPosition({0, advertisingWheelRect->Node().LocalPosition().y, 0});
    advertisingWheelRect->Node().SetActive(true);
    advertisingWheel->startBtn->Node().SetActive(true);
    advertisingWheel->secondaryBtn->Node().SetActive(true);
    secondaryWheel_ = advertisingWheel;
    advertisingWheel->Init({this, [this](const auto& resource) { OnRewardSelected(resource); }});
    // Needs buying_ already cleared, because UpdateCreditsPrice reads it to decide whether the
    // crystal button may be pressed.
    SetAdsWheelButtons(true);
    ShowAttemptsLeft();
    tapToClose->SetActive(true);
    Open();
}

void FortuneWheelEventPopup::Open() {
    OpenPopup({}, "NpcWindow");
    // Update ignores a negative time, so -1 turns both timers off.
    hideTime_ = switchWheelTime_ = -1;
    LiftTopMenu();
}

void FortuneWheelEventPopup::LiftTopMenu() {
    TopMenu* top = Top();
    // If the menu is already lifted, its saved place must stay as it is; saving again would record
    // this popup as the parent to return to.
    if (!top || topMenuLifted_) return;
    auto& widget = top->Node().Get<Widget>();
    topMenuParent_ = top->Node().Parent();
    topMenuSiblingIndex_ = top->Node().SiblingIndex();
    topMenuPos_ = widget.AnchoredPosition();
    // Over the popup and where it stood on the screen: the window spans the screen as the menu did.
    top->Node().SetParent(&Node(), Keep::Local);
    widget.SetAnchoredPosition(topMenuPos_);
    topBand->SetActive(true);
    topMenuLifted_ = true;
}

void FortuneWheelEventPopup::ReturnTopMenu() {
    if (!topMenuLifted_) return;
    topMenuLifted_ = false;
    topBand->SetActive(false);
    TopMenu* top = Top();
    // If the menu or its old parent has gone, there is nowhere to put it back; the band and the
    // flag are reset by then.
    if (!top || !topMenuParent_) return;
    top->Node().SetParent(topMenuParent_.Get(), Keep::Local);
    // Set after the parent, since the index counts among that parent's children.
    top->Node().SetSiblingIndex(topMenuSiblingIndex_);
    top->Node().Get<Widget>().SetAnchoredPosition(topMenuPos_);
}

// The key joins the prefix and the current chapter's number: "wheel.free." in chapter 3 gives
// "wheel.free.3".
std::string FortuneWheelEventPopup::PurchaseKey(std::string_view prefix) const {
    const int chapter =
        GameRegister::Get<config::ResourceManager>().GetChapterById(Profile().sceneData.sceneId).chapterNumber;
    return Format("{0}{1}", prefix, chapter);
}

// The free wheel buys at once. The other one shows a video first and buys from its first callback,
// while the second callback only unlocks the buttons again.
void FortuneWheelEventPopup::OnStartClick() {
    if (buying_ || ActiveWheel().IsSpinning()) return;
    if (!Reachable()) return BankMessage::ShowNetworkNotReachablePopup();
    Audio::Play("Click");
    if (IsFreeWheelActive()) return Buy(kFreePayment, Kind::FREE);
    SetAdsWheelButtons(false);
    // Held while the video runs, so neither button can start another purchase; Buy sets it again
    // for the request itself.
    buying_ = true;
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
        services::Placement::WHEEL,
        {this,
         [this] {
             buying_ = false;
             if (!Reachable()) {
                 BankMessage::ShowNetworkNotReachablePopup();
                 return Hide();
             }
             advertisingWheel->startBtn->Node().SetActive(false);
             advertisingWheel->secondaryBtn->Node().SetActive(false);
             Buy(kAdsPayment, Kind::ADS_PER_DAY);
         }},
        {this, [this] {
             // Cleared before the buttons are set, otherwise UpdateCreditsPrice would leave the
             // crystal button locked.
             buying_ = false;
             SetAdsWheelButtons(true);
         }});
}

// Buys the same product as the video does; only the kind of payment differs.
void FortuneWheelEventPopup::OnRubyClick() {
    if (buying_ || ActiveWheel().IsSpinning()) return;
    Audio::Play("Click");
    Buy(kAdsPayment, Kind::CREDITS);
}

void FortuneWheelEventPopup::Buy(const char* payment, Kind kind) {
    const auto* product = controllers::ProductPrices::FindProduct(payment);
    if (!product) return MobileLogger::logError(std::string("FortuneWheelEventPopup: no product ") + payment);
    // Locked until the answer, so that a second tap cannot pay twice, and the video wheel cannot be left before the
    // player has seen what was paid for.
    buying_ = true;
    if (IsFreeWheelActive())
        freeWheel->startBtn->SetInteractable(false);
    else
        SetAdsWheelButtons(false);
    const bool free = kind == Kind::FREE;
    // The free wheel needs no such step, since Show has already switched tap-to-close off.
    if (!free) tapToClose->SetActive(false);
    GameRegister::Get<controllers::ProductReceivingService>().ReceiveProduct(
        *product, kind,
        {this,
         [this](const protocol::PurchaseResponse& response, const auto&) {
             buying_ = false;
             OnWheelRewardReceived(response);
         }},
        {this,
         [this, free](net::ErrorEnum error) {
             buying_ = false;
             // A refused free spin moves on through OnSpinRefused, which the message box is given
             // as its action. A refused paid spin unlocks the second wheel, so the player can try
             // again or leave.
             if (free) return BankMessage::ShowErrorMessageBox(error, {this, [this] { OnSpinRefused(); }});
             BankMessage::ShowError(error);
             SetAdsWheelButtons(true);
             tapToClose->SetActive(true);
         }},
        PurchaseKey(free ? "wheel.free." : "wheel.advertising."));
}

// Sets a timer instead of acting directly, so Update makes the move a second later, to the second
// wheel if one is to follow and otherwise to closing.
void FortuneWheelEventPopup::OnSpinRefused() {
    if (showAdsWheelAfterFree_)
        switchWheelTime_ = Time::RealTime() + kAfterRefusalSeconds;
    else
        hideTime_ = Time::RealTime() + kAfterRefusalSeconds;
}

// Credits the award to the run before the wheel turns, so the spin has no say in what the player
// gets. The first award decides how the response is read: scrolls are added one by one, a chest
// key from the first entry alone. An empty response changes nothing.
void FortuneWheelEventPopup::OnWheelRewardReceived(const protocol::PurchaseResponse& response) {
    if (response.awards.empty()) return;
    const protocol::GenericAwardStructure& first = response.awards.front();
    model::SceneData& run = Profile().sceneData;
    if (first.awardKind == protocol::AwardKindEnum::SCROLL) {
        for (const auto& award : response.awards)
            run.AddScrolls(0, static_cast<protocol::CurrencyType>(award.itemId), award.count);
    } else if (first.awardKind == protocol::AwardKindEnum::GOLD_CHEST_KEY) {
        run.AddBonuses(0, protocol::AwardKindEnumX::AsBonusType(first.awardKind), first.count);
    }
    FortuneWheelBehaviour& wheel = ActiveWheel();
    WheelSectionItem* target = wheel.FindSection(response.awards);
    if (!target) {
        // The prize is the player's already; a wheel that cannot show it must still let the player go on.
        MobileLogger::logError(
            Format("No such reward in advertising wheel! ({0}:{1})", EnumName(first.awardKind), first.count));
        // On the free wheel this takes the same way out as a refusal, so the second wheel can
        // still follow.
        if (IsFreeWheelActive()) return OnSpinRefused();
        hideTime_ = Time::RealTime() + kHideAfterPrizeSeconds;
        return;
    }
    wheel.StartSpinning(*target);
    // The buttons make room for the prize panel, which appears in their place when the wheel
    // stops.
    wheel.startBtn->Node().SetActive(false);
    if (wheel.secondaryBtn) wheel.secondaryBtn->Node().SetActive(false);
    wheelsLeft->Node().SetActive(false);
    tapToClose->SetActive(false);
}

// Reached from the section's Update after the wheel has stopped. It only schedules what comes
// next.
void FortuneWheelEventPopup::OnRewardSelected(const config::FortuneWheelResource& resource) {
    const bool coins = resource.paymentType == config::PaymentType::COINS;
    const bool credits = resource.paymentType == config::PaymentType::CREDITS;
    if (TopMenu* top = Top()) {
        // A coin or crystal prize flies into its counter, which counts up to it as it lands.
        top->UpdateAllParameters(!coins, !credits);
        if (coins) top->TweenCoinsFromCenter();
        if (credits) top->TweenCrystalsFromCenter();
    }
    const bool currency = coins || credits;
    if (IsFreeWheelActive()) {
        // Without a currency prize the time is already due, so the switch comes with the next
        // check in Update.
        switchWheelTime_ = Time::RealTime() + (currency ? kSwitchAfterCurrencySeconds : 0);
    } else {
        hideTime_ = Time::RealTime() + kHideAfterPrizeSeconds;
    }
}

// The hide timer is checked first. A Hide that goes through resets both timers, so a switch due at
// the same moment does not follow it.
void FortuneWheelEventPopup::Update() {
    const double now = Time::RealTime();
    if (hideTime_ > 0 && now >= hideTime_) {
        hideTime_ = -1;
        Hide();
    }
    if (switchWheelTime_ >= 0 && now >= switchWheelTime_) {
        switchWheelTime_ = -1;
        // With no second wheel to follow, the end of the free wheel closes the popup.
        if (!showAdsWheelAfterFree_) return Hide();
        SwitchToAdsWheel();
    }
}

// Slides the free panel out to the left while the second comes in from the right: with a width of
// 1080, one goes from 0 to -1080 and the other from 1080 to 0.
void FortuneWheelEventPopup::SwitchToAdsWheel() {
    const float width = freeWheelRect->Size().x;
    Tweens::LocalMove(freeWheelRect->Node(), Tweens::kX, -width, kSlideOutSeconds)
        .Unscaled()
        .OnComplete({this, [this] {
                         // Unlocked only at the end of the slide. Until the free panel is switched
                         // off, IsFreeWheelActive still answers true and a tap would be taken for
                         // the free wheel.
                         SetAdsWheelButtons(true);
                         freeWheelRect->Node().SetActive(false);
                     }});
    secondaryWheel_ = advertisingWheel;
    advertisingWheel->Init({this, [this](const auto& resource) { OnRewardSelected(resource); }});
    advertisingWheel->startBtn->Node().SetActive(true);
    advertisingWheel->secondaryBtn->Node().SetActive(true);
    advertisingWheel->startBtn->SetInteractable(false);
    advertisingWheel->secondaryBtn->SetInteractable(false);
    GameObject& panel = advertisingWheelRect->Node();
    panel.SetActive(true);
    panel.SetLocalPosition({width, panel.LocalPosition().y, 0});
    Tweens::LocalMove(panel, Tweens::kX, 0, kSlideInSeconds).SetEase(Ease::OutElastic).Unscaled();
    tapToClose->SetActive(true);
    ShowAttemptsLeft();
}

// With no attempts left the label is hidden, not shown with a zero.
void FortuneWheelEventPopup::ShowAttemptsLeft() {
    const int attempts = Profile().adsWheelAttempts;
    wheelsLeft->SetLiteralText(TranslateWithCount("BuyEnergyAttempts", attempts));
    wheelsLeft->Node().SetActive(attempts > 0);
}

// The video button also needs a video ready and attempts left, so asking for interactable does not
// guarantee it. The crystal button depends on its price instead.
void FortuneWheelEventPopup::SetAdsWheelButtons(bool interactable) {
    const bool video = GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable() &&
                       Profile().adsWheelAttempts > 0;
    advertisingWheel->startBtn->SetInteractable(interactable && video);
    UpdateCreditsPrice();
    // Comes after UpdateCreditsPrice, which may have just enabled this button.
    if (!interactable) advertisingWheel->secondaryBtn->SetInteractable(false);
}

void FortuneWheelEventPopup::UpdateCreditsPrice() {
    const auto* product = controllers::ProductPrices::FindProduct(kAdsPayment);
    // A missing product counts as price 0, which keeps the button locked.
    const int price = product ? controllers::ProductPrices::GetPriceByKind(*product, Kind::CREDITS) : 0;
    advertisingWheel->secondaryBtn->SetInteractable(price > 0 && !buying_);
    creditsCountButtonText->SetLiteralText(std::to_string(price));
    creditsIcon->SetSprite("crystalIcon");
}

// Does nothing while the popup is closed or still animating. With a pausing menu active the window
// is switched off directly; otherwise ClosePopup has to agree, and if it does not, the callback,
// the timers and the lifted menu stay as they are.
void FortuneWheelEventPopup::Hide() {
    if (!IsOpen() || IsAnimating()) return;
    if (GameRegister::Get<UIManager>().IsGamePausingMenuActive(this)) {
        Audio::Play("WindowClose");
        Node().SetActive(false);
        BaseUIWindow::Hide();
    } else if (!ClosePopup()) {
        return;
    }
    // Moved out of the member before the call, and run only once the window has been told to
    // close.
    if (Action hide = std::move(onHide_)) hide();
    hideTime_ = switchWheelTime_ = -1;
    ReturnTopMenu();
}

}  // namespace zarn::ui
