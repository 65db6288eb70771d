#pragma once

#include <string>
#include <vector>

#include "config/ability_type.h"
#include "engine/audio/audio.h"
#include "net/command/error_enum.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class AbilityCell;
class View;

/// The pick of a run ability at a level-up: a reel of abilities spins, and the player taps one of the three that
/// stop in view. A few more spins may be had for tokens, crystals or videos.
class NewAbilityWindow final : public Tweened<GamePausingUIWindow> {
public:
    static constexpr int kAbilitiesToSelect = 3;
    static constexpr int kBaseScrollRepeats = 9;
    static constexpr float kMaxSpinSeconds = 2.5f;
    static constexpr const char* kSpinPayment = "ability.spin.1";

    static View Layout();

    void Init() override;
    void Show(int level, Callback<void(config::AbilityType)> onSelected, Action onHide);
    void ForceStopSpin();
    void OnAbilitySelected(config::AbilityType type);
    void SpinAgain();
    void SpinAgainForAds();
    bool IsSpinning() const { return spinning_; }
    bool IsSelected() const { return isSelected_; }
    /// The abilities in view, the middle one first, then the one below and the one above: "13,2,27".
    std::string GetAbilitiesStr() const;

    Ref<GameObject> titlePanel;
    Ref<Text> title;
    std::vector<Ref<AbilityCell>> cells;
    Ref<GameObject> spinAgainPanel;
    Ref<Button> spinAgainBtn;
    Ref<Text> spinAgainPrice;
    Ref<Image> spinAgainIcon;
    Ref<Button> spinAgainBtnForAds;
    Ref<GameObject> emptyPool;

    bool cinematicMode = false;

private:
    using GamePausingUIWindow::Show;  // Opening needs the level and the callbacks.

    void Update() override;
    void OnDisabled() override;
    void GiveNewAbilities();
    void StartScrolling(std::vector<config::AbilityType> abilities);
    void Step();
    void StopSpin();
    void OnSpinStop();
    void ToggleSpinBtns(bool enable);
    void UpdateSpinAgainButton();
    void SetCellsInteractable(bool interactable);
    void SpinAgain(bool withTokens);
    void OnSpinPurchaseFailed(net::ErrorEnum error);
    void Close();
    void PostChoice(const std::string& choice, const std::string& repeatPrice = {});

    Callback<void(config::AbilityType)> onSelected_;
    Action onHide_;
    std::vector<config::AbilityType> reel_;
    Voice spinSound_;
    size_t offset_ = 0;
    int spinsLeft_ = 0;
    double forceStopTime_ = 0;
    double nextStepTime_ = 0;
    bool spinning_ = false;
    bool isSelected_ = false;
    bool paying_ = false;
    int spinsForCreditsPerChoiceLeft_ = -1;
    int spinsForAdsPerChoiceLeft_ = -1;
};

}  // namespace zarn::ui
