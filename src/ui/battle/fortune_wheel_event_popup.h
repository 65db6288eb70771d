#pragma once

#include "config/resources/reward_resources.h"
#include "protocol/features/purchases.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::ui {

class FortuneWheelBehaviour;
class View;

/// The fortune wheel met between stages: a free spin, then spins of a second wheel for a video or crystals. The
/// server chooses each prize, and the wheel is turned to land on it.
class FortuneWheelEventPopup final : public Tweened<GamePausingUIWindow> {
public:
    static constexpr const char* kFreePayment = "wheel.free.1";
    static constexpr const char* kAdsPayment = "wheel.advertising.1";

    static View Layout();

    /// `onHide` runs when the popup closes, or at once when it cannot open.
    void Show(Action onHide, bool showAdsWheelAfterFree);
    void ShowAdsWheel(Action onHide);
    void Hide() override;
    void OnStartClick();
    void OnRubyClick();
    /// Puts the main menu's top bar back where it was, if the popup has lifted it.
    void ReturnTopMenu();
    bool IsFreeWheelActive() const;

    Ref<Widget> freeWheelRect;
    Ref<Widget> advertisingWheelRect;
    Ref<FortuneWheelBehaviour> freeWheel;
    Ref<FortuneWheelBehaviour> advertisingWheel;
    Ref<Text> wheelsLeft;
    Ref<GameObject> tapToClose;
    Ref<Text> creditsCountButtonText;
    Ref<Image> creditsIcon;
    /// Behind the lifted top bar.
    Ref<GameObject> topBand;

private:
    using GamePausingUIWindow::Show;  // Opening needs the wheels' set-up.

    void Update() override;
    void Open();
    void LiftTopMenu();
    std::string PurchaseKey(std::string_view prefix) const;
    void Buy(const char* payment, protocol::WithdrawKindEnum kind);
    void OnWheelRewardReceived(const protocol::PurchaseResponse& response);
    void OnRewardSelected(const config::FortuneWheelResource& resource);
    void OnSpinRefused();
    void SwitchToAdsWheel();
    void UpdateCreditsPrice();
    void SetAdsWheelButtons(bool interactable);
    void ShowAttemptsLeft();
    FortuneWheelBehaviour& ActiveWheel() const;

    Action onHide_;
    double hideTime_ = -1;
    double switchWheelTime_ = -1;
    bool showAdsWheelAfterFree_ = false;
    bool buying_ = false;
    Ref<FortuneWheelBehaviour> secondaryWheel_;
    Ref<GameObject> topMenuParent_;
    int topMenuSiblingIndex_ = 0;
    Vector2 topMenuPos_{0};
    bool topMenuLifted_ = false;
};

}  // namespace zarn::ui
