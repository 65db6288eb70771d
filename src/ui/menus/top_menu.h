#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace zarn::inline engine {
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

    static View Layout(MainMenu& menu);

    void Init();
    void UpdateAllParameters(bool updateCoins, bool updateCredits);
    /// The marker that drops from the energy panel when a game costs energy.
    void ShowSpendEnergyInformer(Action callback);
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

private:
    void OnCreated() override;
    void Update() override;
    void ShowTimer(int64_t seconds);
    void RefreshTimerVisibility();
    void OnBarButton(GameObject& button, Action then);

    int frameCounter_ = kFramesBetweenRefreshes;
    int lastEnergy_ = -1;
};

}  // namespace zarn::ui
