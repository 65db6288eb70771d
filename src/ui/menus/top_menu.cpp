/*
 * Keeps the bar's level, energy, coins and crystals in step with UserProfile and plays the flights
 * of coins and crystals to their counters. Update refreshes level and energy at intervals but
 * leaves the two currencies alone, since their counters may still be counting. The flights expect
 * the profile to hold the new amount already while the counter shows the old one. The timer's text
 * comes from events of RestoreEnergyService, and taps on the energy, coin and crystal buttons pass
 * through OnBarButton.
 */
#include "ui/menus/top_menu.h"

#include <algorithm>
#include <charconv>

#include "config/resources/resource_manager.h"
#include "controllers/restore_energy_service.h"
#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"
#include "ui/core/app_menu.h"
#include "ui/menus/energy_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/settings_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {
namespace {

constexpr float kInformerStartY = -32;
constexpr float kInformerDrop = 100;
constexpr float kInformerSeconds = 0.5f;
constexpr float kPunchSeconds = 0.15f;

}  // namespace

void TopMenu::OnCreated() {
    auto& restore = GameRegister::Get<controllers::RestoreEnergyService>();
    restore.OnRestoreEnergy.Subscribe(this, &TopMenu::ShowTimer);
    restore.OnChangeEnergy.Subscribe(this, &TopMenu::ShowTimer);
}

void TopMenu::Init() {
    UpdateAllParameters(true, true);
    const auto wire = [this](GameObject& button, Action then) {
        Button& control = button.Get<Button>();
        // Cleared first, so that a second Init does not make one tap act twice. Handlers added
        // elsewhere are dropped too.
        control.clicked.Clear();
        control.clicked.Subscribe(this, [this, &button, then] { OnBarButton(button, then); });
    };
    wire(*energyBtn, {this, [this] { mainMenu->energyPurchaseBox->Show(); }});
    wire(*coinsBtn, {this, [this] {
                         mainMenu->GoToScreen(MainMenuScreenIndex::BANK, false, true);
                         if (BankMenu* bank = AppMenu::Main().bankMenu.Get()) bank->ScrollToCoins();
                     }});
    wire(*creditsBtn, {this, [this] {
                           mainMenu->GoToScreen(MainMenuScreenIndex::BANK, false, true);
                           if (BankMenu* bank = AppMenu::Main().bankMenu.Get()) bank->ScrollToCrystals();
                       }});
    spendEnergyInformer->SetActive(false);
    // Hidden even if the call above has just shown it; the next refresh decides again from the
    // energy.
    restoreTimerText->Node().SetActive(false);
}

void TopMenu::Update() {
    // The counter starts at 30, so the first frame refreshes at once. After the reset, counts 1 to
    // 29 return early and 30 passes.
    if (++frameCounter_ < kFramesBetweenRefreshes) return;
    frameCounter_ = 0;
    UpdateAllParameters(false, false);
}

void TopMenu::UpdateAllParameters(bool updateCoins, bool updateCredits) {
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    if (updateCoins) coins->SetLiteralText(std::to_string(profile.coins));
    if (updateCredits) credits->SetLiteralText(std::to_string(profile.credits));

    userLevel->SetLiteralText(std::to_string(profile.level));
    // At least 1, so that a need of zero does not divide by zero. With 30 of 120 the bar is 0.25
    // times 110, or 27.5 wide, and beyond the need it stays at 110.
    const int needed = std::max(GameRegister::Get<config::ResourceManager>().GetExperience(profile.level), 1);
    experienceProgressbar->SetWidth(std::min(static_cast<float>(profile.experience) / needed, 1.f) *
                                    kExperienceBarWidth);

    defaultEnergyPanel->SetActive(true);
    // lastEnergy_ starts at -1, so the first refresh draws the energy. An amount above the maximum
    // keeps its true number in the text, while the bar stops at full width.
    if (profile.energy != lastEnergy_) {
        lastEnergy_ = profile.energy;
        currentEnergyText->SetLiteralText(std::to_string(profile.energy) + "/" +
                                          std::to_string(GameSettings::MAX_ENERGY));
        energyProgressbar->SetWidth(
            std::clamp(static_cast<float>(profile.energy) / GameSettings::MAX_ENERGY, 0.f, 1.f) * kEnergyBarWidth);
    }
    RefreshTimerVisibility();
}

void TopMenu::ShowTimer(int64_t seconds) {
    restoreTimerText->SetLiteralText(TimeUtils::StringTime(seconds));
    RefreshTimerVisibility();
}

void TopMenu::RefreshTimerVisibility() {
    restoreTimerText->Node().SetActive(GameRegister::Get<model::UserProfile>().energy < GameSettings::MAX_ENERGY);
}

void TopMenu::ShowSpendEnergyInformer(Action callback) {
    GameObject& informer = *spendEnergyInformer;
    Widget& widget = Widget::Of(informer);
    // Undoes the last drop. It has to come before the tween, whose target is measured from the
    // present position.
    widget.SetAnchoredPosition({widget.AnchoredPosition().x, kInformerStartY});
    informer.SetActive(true);
    Tweens::LocalMove(informer, Tweens::kY, informer.LocalPosition().y - kInformerDrop, kInformerSeconds)
        .OnComplete({this, [this, callback] {
                         spendEnergyInformer->SetActive(false);
                         if (callback) callback();
                     }});
}

void TopMenu::TweenCoins(float fromX, float fromY, Action onFinish) {
    TweenParticles(*coinsParticles, {fromX, fromY, 0}, coins->Node().Position(), std::move(onFinish));
    CountTo(*coins, GameRegister::Get<model::UserProfile>().coins);
}

void TopMenu::TweenCrystals(float fromX, float fromY, Action onFinish) {
    TweenParticles(*crystalsParticles, {fromX, fromY, 0}, credits->Node().Position(), std::move(onFinish));
    CountTo(*credits, GameRegister::Get<model::UserProfile>().credits);
}

void TopMenu::TweenCoinsFromCenter(Action onFinish) {
    TweenCoins(static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2), std::move(onFinish));
}

void TopMenu::TweenCrystalsFromCenter(Action onFinish) {
    TweenCrystals(static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2),
                  std::move(onFinish));
}

Action TopMenu::GetTweensFromCenter(bool hasCreditsAward, bool hasCoinsAward) {
    // Nothing plays until the returned action is run. With both awards the crystals wait
    // TWEEN_DURATION, one second, and so set off as the coins land.
    if (hasCoinsAward) {
        return {this, [this, hasCreditsAward] {
                    TweenCoinsFromCenter();
                    Audio::Play("CoinsFinal");
                    if (!hasCreditsAward) return;
                    Tweens::Delay(*this, TWEEN_DURATION).Unscaled().OnComplete({this, [this] {
                                                                                    TweenCrystalsFromCenter();
                                                                                    Audio::Play("Gems");
                                                                                }});
                }};
    }
    if (hasCreditsAward) {
        return {this, [this] {
                    TweenCrystalsFromCenter();
                    Audio::Play("Gems");
                }};
    }
    return {};
}

void TopMenu::TweenParticles(ParticleSystem& system, Vector3 from, Vector3 to, Action onFinish) {
    GameObject& node = system.Node();
    // Moved before the path is worked out, since InverseTransformPoint depends on where the node
    // stands. The node's depth is kept and also given to the target.
    node.SetPosition({from.x, from.y, node.Position().z});
    // The particles live as long as the flight, so they die on the counter.
    const Vector3 path = node.InverseTransformPoint({to.x, to.y, node.Position().z});
    // A local path of (300, 900) over 1 second gives a velocity of (300, 900). Over 2 seconds it
    // would be (150, 450) and still end on the counter.
    system.settings.velocity = {path.x / TWEEN_DURATION, path.y / TWEEN_DURATION, 0};
    system.settings.lifetime = TWEEN_DURATION;
    system.Play();
    if (onFinish) Tweens::Delay(*this, TWEEN_DURATION).Unscaled().OnComplete(std::move(onFinish));
}

void TopMenu::CountTo(Text& counter, int value) {
    const std::string& text = counter.GetText();
    // Stays at the target if the text does not start with a number. Counter text has to be plain
    // digits, as parsing stops at the first other character.
    int shown = value;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    // Drops an unfinished count, so that two do not write to one counter. The new one goes on from
    // the number on show.
    Tweens::Kill(counter);
    Tweens::Progress(counter, TWEEN_DURATION, [&counter, shown, value](float share) {
        // From 120 to 150 a share of one half gives 120 + 15 = 135, and a share of 1 gives exactly
        // 150.
        counter.SetLiteralText(std::to_string(shown + static_cast<int>((value - shown) * share)));
    }).Unscaled();
}

void TopMenu::OnBarButton(GameObject& button, Action then) {
    if (!mainMenu->IsShowed()) return;
    // Off during the punch, so that a second tap does not start another action, and on again
    // before the action runs.
    EnableBtns(false);
    Tweens::Kill(button);
    // A punch cut short can leave the button at another size, from which the next one would start.
    button.SetLocalScale(Vector3(1));
    Audio::Play("Click");
    Tweens::PunchScale(button, Vector3(0.15f), kPunchSeconds, 5, 0.5f).OnComplete({this, [this, then] {
                                                                                       EnableBtns(true);
                                                                                       then();
                                                                                   }});
}

void TopMenu::EnableBtns(bool enable) {
    for (GameObject* button : {energyBtn.Get(), coinsBtn.Get(), creditsBtn.Get()})
        button->Get<Button>().SetInteractable(enable);
}

// Acts at once, without the punch that the other three buttons play first.
void TopMenu::OnSettingsBtnClick() {
    Audio::Play("Click");
    mainMenu->settingsMenu->Show();
}

}  // namespace zarn::ui
