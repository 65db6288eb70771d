/*
 * Runs the ability pick from opening to close: a reel is drawn from the pool, steps with growing
 * pauses, stops, and then waits for a tap on a cell or for another spin. Three flags steer it:
 * spinning_ while the reel moves, paying_ while a payment or a video is pending, and isSelected_
 * once the pick is over. Respins, paid or by video, come back to GiveNewAbilities, and the respin
 * buttons return when the reel stops. Closing hands control to the caller's onHide.
 */
#include "ui/battle/new_ability_window.h"

#include "controllers/product_receiving_service.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/level_windows.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "services/analytics/profile_event_service.h"
#include "ui/battle/ability_cell.h"
#include "ui/menus/gui_instructor_controller.h"

namespace zarn::ui {
namespace {

using controllers::ProductPrices;
using Kind = protocol::WithdrawKindEnum;

constexpr const char* kAbilityChoice = "AbilityChoice";
constexpr float kFirstStepSeconds = 0.08f;
constexpr float kStepSlowdownSeconds = 0.035f;
constexpr float kStopPunch = -200;

battle::AdventureAbilitiesController& Pool() {
    return GameRegister::Get<battle::AdventureAbilitiesController>();
}

// Asked anew at each use, since the balance can change between two spins of one choice.
bool EnoughTokens() {
    return GameRegister::Get<controllers::ProductReceivingService>().isEnoughAbilityTokens();
}

}  // namespace

// The listeners are set once and stay for later showings, because the cells are reused and only
// their abilities change.
void NewAbilityWindow::Init() {
    BaseUIWindow::Init();
    for (const Ref<AbilityCell>& cell : cells)
        cell->SetOnClickListener({this, [this](config::AbilityType type) { OnAbilitySelected(type); }});
    UpdateSpinAgainButton();
}

void NewAbilityWindow::Show(int level, Callback<void(config::AbilityType)> onSelected, Action onHide) {
    // One showing at a time: a second level-up waits for `onHide`.
    if (!OpenPopup({}, "WindowOpen")) return;
    // Stored only after the popup has agreed to open, so a refused call leaves the callbacks of
    // the current showing in place.
    onSelected_ = std::move(onSelected);
    onHide_ = std::move(onHide);
    const GameSettings& settings = GameSettings::Current();
    spinsForAdsPerChoiceLeft_ = settings.MaxRepeatAbilitySpinForAdsPerChoice;
    spinsForCreditsPerChoiceLeft_ = settings.MaxRepeatAbilitySpinForCreditsPerChoice;
    paying_ = false;
    spinAgainPanel->SetActive(false);
    emptyPool->SetActive(false);
    GiveNewAbilities();
    if (level > 0) title->SetLiteralText(Format(Localization::Translate("LevelInCurrentAdventure"), level));
    titlePanel->SetActive(level > 0);
}

// Starts each reel, the first one and every respin alike. isSelected_ is cleared first, as it
// would block the taps and the respins of the new reel.
void NewAbilityWindow::GiveNewAbilities() {
    isSelected_ = false;
    ToggleSpinBtns(false);
    std::vector<config::AbilityType> abilities = Pool().GetRandomCommonAbilities(kBaseScrollRepeats);
    if (abilities.empty()) {
        // Nothing to offer: let the player go on, and stop the owed picks from opening this again and again.
        MobileLogger::logError("NewAbilityWindow: the run has no ability left to offer");
        if (auto* owed = GameRegister::Find<battle::IOwedAbilityPicks>()) owed->DropOwedPicks();
        // Counts as picked, so that neither a tap nor a respin gets through. onSelected_ does not
        // run on this path; the Continue button goes straight to Close.
        isSelected_ = true;
        for (const Ref<AbilityCell>& cell : cells) cell->Node().SetActive(false);
        emptyPool->SetActive(true);
        return;
    }
    for (const Ref<AbilityCell>& cell : cells) cell->Node().SetActive(true);
    StartScrolling(std::move(abilities));
}

void NewAbilityWindow::StartScrolling(std::vector<config::AbilityType> abilities) {
    reel_ = std::move(abilities);
    offset_ = 0;
    // Real time drives the reel, because the window pauses the game while it is open.
    forceStopTime_ = Time::RealTime() + kMaxSpinSeconds;
    spinSound_ = Audio::Play("Spin");
    SetCellsInteractable(false);
    // The modulo lets a reel shorter than the row of cells repeat itself: two abilities in three
    // cells show as 0, 1, 0.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetAbility(reel_[i % reel_.size()]);
    spinsLeft_ = kBaseScrollRepeats;
    spinning_ = true;
    nextStepTime_ = Time::RealTime() + kFirstStepSeconds;
}

void NewAbilityWindow::Update() {
    if (!spinning_) return;
    const double now = Time::RealTime();
    // The time limit is tested before the next step, so after a long stall the reel stops at once
    // where it stands instead of catching up.
    if (now >= forceStopTime_) return ForceStopSpin();
    if (now < nextStepTime_) return;
    Step();
}

void NewAbilityWindow::OnDisabled() {
    // A level left in mid-spin takes the window with it, and the reel's rattle must not go on over the menus.
    spinSound_.Stop();
}

void NewAbilityWindow::Step() {
    // Moves the start of the view back by one, so each ability passes to the next cell. The size
    // is added before the subtraction because offset_ is unsigned and would wrap at zero. With
    // nine abilities the offset goes from 0 to 8 and the cells show 8, 0 and 1.
    offset_ = (offset_ + reel_.size() - 1) % reel_.size();
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetAbility(reel_[(offset_ + i) % reel_.size()]);
    if (--spinsLeft_ <= 0) return StopSpin();
    const int done = kBaseScrollRepeats - spinsLeft_;
    // Each pause is longer than the last: 0.115 s after the first step and 0.36 s after the
    // eighth. With the opening 0.08 s the nine steps take about 1.98 s, inside the limit of 2.5 s.
    nextStepTime_ = Time::RealTime() + kFirstStepSeconds + kStepSlowdownSeconds * static_cast<float>(done);
}

// Ends the spin on the abilities now in view, whatever steps were left. Without a running spin it
// does nothing that shows, so it may be called at rest.
void NewAbilityWindow::ForceStopSpin() {
    spinsLeft_ = 0;
    if (spinning_) StopSpin();
}

void NewAbilityWindow::StopSpin() {
    // Cleared before the cells are opened to taps, since OnAbilitySelected drops a tap while this
    // is set.
    spinning_ = false;
    // Only the looks jolt, so that a tap landing as the reel stops ends on the cell it began on.
    for (const Ref<AbilityCell>& cell : cells)
        Tweens::PunchPosition(*cell->look, {0, kStopPunch, 0}, 0.2f, 1, 1).Unscaled();
    SetCellsInteractable(true);
    spinSound_.Stop();
    Audio::Play("SpinStop");
    OnSpinStop();
}

void NewAbilityWindow::OnSpinStop() {
    if (isSelected_) return;
    // The price is refreshed at every stop, because the spin just paid for may have used the last
    // tokens.
    UpdateSpinAgainButton();
    ToggleSpinBtns(true);
}

void NewAbilityWindow::SetCellsInteractable(bool interactable) {
    for (const Ref<AbilityCell>& cell : cells) cell->SetInteractable(interactable);
}

void NewAbilityWindow::UpdateSpinAgainButton() {
    const bool tokens = EnoughTokens();
    // Price and icon follow the same reading of the balance, so they cannot name different
    // currencies.
    const int price =
        tokens ? ProductPrices::GetAbilitySpinCostInTokens() : ProductPrices::GetAbilitySpinCostInCredits();
    spinAgainPrice->SetLiteralText(std::to_string(price));
    spinAgainIcon->SetSprite(ProductPrices::GetPriceIcon(tokens ? Kind::ABILITY_TOKEN : Kind::CREDITS));
}

void NewAbilityWindow::ToggleSpinBtns(bool enable) {
    const bool any = spinsForCreditsPerChoiceLeft_ != 0 || spinsForAdsPerChoiceLeft_ != 0;
    const bool guided = !GameRegister::Get<GuiInstructorController>().IsTutorialPassed();
    // The panel needs all four conditions, so a call with true may still leave it hidden: in the
    // tutorial, during a payment, or with both counts at zero.
    spinAgainPanel->SetActive(enable && any && !guided && !paying_);
    // A credit count below zero passes this test, and each paid spin takes it further from zero,
    // so it sets no limit. The video button needs a count above zero and a video ready to play.
    spinAgainBtn->Node().SetActive(spinsForCreditsPerChoiceLeft_ != 0);
    spinAgainBtnForAds->Node().SetActive(
        spinsForAdsPerChoiceLeft_ > 0 &&
        GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable(/*checkServerReachable=*/false));
}

void NewAbilityWindow::PostChoice(const std::string& choice, const std::string& repeatPrice) {
    // The sample is read from the cells as they are now, so a respin must post before a new reel
    // replaces them.
    std::vector<services::EventParameter> parameters{{"Sample", GetAbilitiesStr()}, {"Choice", choice}};
    if (!repeatPrice.empty()) parameters.emplace_back("RepeatPrice", repeatPrice);
    GameRegister::Get<services::ProfileEventService>().FireProfileEventAsync(kAbilityChoice, parameters);
}

void NewAbilityWindow::SpinAgain() {
    // Tokens go first; credits are asked for only when the tokens do not suffice.
    SpinAgain(EnoughTokens());
}

void NewAbilityWindow::SpinAgain(bool withTokens) {
    if (isSelected_ || spinning_ || paying_) return;
    PostChoice("REPEAT", EnumName(withTokens ? Kind::ABILITY_TOKEN : Kind::CREDITS));
    Audio::Play("Click");
    ToggleSpinBtns(false);
    SetCellsInteractable(false);
    if (cinematicMode) {
        // Cinematic mode respins without a payment, leaves the count as it is and stops the reel
        // at once. If the pool was empty, no spin is running and the stop has no effect.
        GiveNewAbilities();
        return ForceStopSpin();
    }
    // Locked until the answer, so that a second tap cannot pay twice.
    paying_ = true;
    const controllers::PurchaseCallback paid{
        this, [this](const protocol::PurchaseResponse& answer, const auto&) {
            paying_ = false;
            // An answer can arrive and still carry an error code, so it takes the same way as a
            // failed request. The count drops only for a spin that was paid.
            if (!answer.IsOk()) return OnSpinPurchaseFailed(static_cast<net::ErrorEnum>(answer.errCode));
            --spinsForCreditsPerChoiceLeft_;
            GiveNewAbilities();
        }};
    const controllers::ErrorCallback failed{this, [this](net::ErrorEnum error) {
                                                // Must be cleared before the failure is handled,
                                                // because ToggleSpinBtns keeps the panel hidden
                                                // while a payment is pending.
                                                paying_ = false;
                                                OnSpinPurchaseFailed(error);
                                            }};
    auto& money = GameRegister::Get<controllers::SpendMoneyController>();
    if (withTokens)
        money.BuyAbilitySpinByToken(paid, failed);
    else
        money.BuyAbilitySpinByCredits(paid, failed);
}

// Gives the old choice back: the abilities in view stay and can be tapped. Only a lack of credits
// leads on to the bank.
void NewAbilityWindow::OnSpinPurchaseFailed(net::ErrorEnum error) {
    ToggleSpinBtns(true);
    SetCellsInteractable(true);
    if (error != net::ErrorEnum::NOT_ENOUGH_CREDITS) return;
    if (auto* shop = GameRegister::Find<controllers::IShopNavigation>()) {
        shop->ShowSimpleBank({this, [this] {
                                  // The balance is checked again, since the player may come back
                                  // without having bought enough. SpinAgain then repeats its own
                                  // guards and chooses the currency afresh.
                                  if (GameRegister::Get<model::UserProfile>().credits >=
                                      ProductPrices::GetAbilitySpinCostInCredits())
                                      SpinAgain();
                              }});
    }
}

void NewAbilityWindow::SpinAgainForAds() {
    if (isSelected_ || spinning_ || paying_) return;
    PostChoice("REPEAT", EnumName(Kind::ADVERTISING));
    Audio::Play("Click");
    ToggleSpinBtns(false);
    SetCellsInteractable(false);
    paying_ = true;
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
        services::Placement::ABILITY_SPIN,
        {this,
         [this] {
             paying_ = false;
             GiveNewAbilities();
             // Lowered after the reel has started, which is soon enough: the buttons are shown
             // again only when it stops.
             --spinsForAdsPerChoiceLeft_;
             // The spin is already under way when this request goes out, and both answers are only
             // logged, so a failure takes nothing back from the player.
             GameRegister::Get<controllers::SpendMoneyController>().BuyAbilitySpinByAds(
                 {Owner::Forever(), [](const auto&, const auto&) { MobileLogger::log("BuyAbilitySpinByAds Succes"); }},
                 {Owner::Forever(), [](net::ErrorEnum) { MobileLogger::log("BuyAbilitySpinByAds Fail"); }},
                 /*showNetworkError=*/false, /*sentFromBackground=*/true);
         }},
        {this, [this] {
             // No reward, so the count and the abilities in view stay as they were.
             paying_ = false;
             ToggleSpinBtns(true);
             SetCellsInteractable(true);
         }});
}

void NewAbilityWindow::OnAbilitySelected(config::AbilityType type) {
    if (isSelected_ || spinning_) return;
    ToggleSpinBtns(false);
    isSelected_ = true;
    SetCellsInteractable(false);
    Pool().OnAbilitySelected(type, true);
    // Moved out before the call, so the callback runs at most once for a showing. The pool has
    // taken the ability by then, so the caller finds the run up to date.
    if (auto selected = std::move(onSelected_)) selected(type);
    Close();
    PostChoice(std::to_string(static_cast<int>(type)));
}

void NewAbilityWindow::Close() {
    // A pick can come while the opening still plays, so that is finished before the closing
    // begins.
    WindowTweenHelper::FinishOpening(*this);
    // The callback travels with the closing and leaves onHide_ free, so a showing opened from
    // inside it can store its own.
    Action hide = std::move(onHide_);
    ClosePopup({this, [hide = std::move(hide)] {
                    if (hide) hide();
                }});
}

std::string NewAbilityWindow::GetAbilitiesStr() const {
    if (cells.size() < kAbilitiesToSelect) return {};
    const auto number = [&](size_t i) { return std::to_string(static_cast<int>(cells[i]->Type())); };
    // The cells are held from top to bottom, so 27, 13 and 2 in view give "13,2,27".
    return number(1) + "," + number(2) + "," + number(0);
}

}  // namespace zarn::ui
