#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::inline engine {
class ParticleSystem;
class Text;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::ui {

class MainMenu;
class View;

/// The bar over the pages: level and experience, energy with the time to the next point, coins, crystals and the
/// settings button.
class TopMenu final : public Component {
public:
    static constexpr float kExperienceBarWidth = 110;
    static constexpr float kEnergyBarWidth = 170;
    static constexpr int kFramesBetweenRefreshes = 30;
    /// How long coins and crystals fly, and the counters count.
    static constexpr float TWEEN_DURATION = 1;

    static View Layout(MainMenu& menu);

    void Init();
    void UpdateAllParameters(bool updateCoins, bool updateCredits);
    /// The marker that drops from the energy panel when a game costs energy.
    void ShowSpendEnergyInformer(Action callback);
    /// Coins or crystals fly from a point of the screen, in pixels, to their counter, which counts up to the profile's
    /// amount meanwhile; `onFinish` runs as they land.
    void TweenCoins(float fromX, float fromY, Action onFinish = {});
    void TweenCrystals(float fromX, float fromY, Action onFinish = {});
    void TweenCoinsFromCenter(Action onFinish = {});
    void TweenCrystalsFromCenter(Action onFinish = {});
    /// What to play once an award has been taken: coins, then crystals a moment later, with their sounds. Empty when
    /// neither was awarded.
    Action GetTweensFromCenter(bool hasCreditsAward, bool hasCoinsAward);
    void OnSettingsBtnClick();
    void EnableBtns(bool enable);

    Ref<MainMenu> mainMenu;
    Ref<Text> userLevel;
    Ref<Widget> experienceProgressbar;
    Ref<Text> currentEnergyText;
    Ref<Text> restoreTimerText;
    Ref<Widget> energyProgressbar;
    Ref<GameObject> energyBtn;
    Ref<GameObject> spendEnergyInformer;
    Ref<Text> coins;
    Ref<GameObject> coinsBtn;
    Ref<Text> credits;
    Ref<GameObject> creditsBtn;
    Ref<GameObject> defaultEnergyPanel;
    Ref<ParticleSystem> coinsParticles;
    Ref<ParticleSystem> crystalsParticles;

private:
    void OnCreated() override;
    void Update() override;
    void ShowTimer(int64_t seconds);
    void RefreshTimerVisibility();
    void OnBarButton(GameObject& button, Action then);
    void TweenParticles(ParticleSystem& system, Vector3 from, Vector3 to, Action onFinish);
    void CountTo(Text& counter, int value);

    int frameCounter_ = kFramesBetweenRefreshes;
    int lastEnergy_ = -1;
};

}  // namespace zarn::ui
