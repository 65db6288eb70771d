#pragma once

#include "net/command/error_enum.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// Offers a dead hero another life: a life bonus, crystals, or a video at the first death. It declines itself when
/// its countdown runs out. Each showing has exactly one outcome, however the player taps.
class GameOverMenu final : public Tweened<BaseUIWindow> {
public:
    static constexpr int kCountdownSeconds = 6;
    static constexpr int kAttempts = 3;
    static constexpr const char* kLifeByAdsPayment = "life.advertising.1";

    static View Layout();

    /// A chapter has started: the next death is its first.
    void OnStartGame() { revivalAttemptNumber_ = 1; }
    void Show(Action closeCallback, Action onRevivedByWastedLife, Action onRevivedByPurchasedLife);
    /// Takes the window away without an outcome, as when the player leaves the level.
    void Cancel();
    int RevivalAttemptNumber() const { return revivalAttemptNumber_; }
    bool IsWaitingForTheBank() const { return waitForTheBank_; }

    Ref<Text> timerText;
    Ref<Text> attempts;
    Ref<Button> buyBtn;
    Ref<Image> buyIcon;
    Ref<Text> price;
    Ref<Button> advertisingBtn;
    Ref<Button> closeBtn;

private:
    using BaseUIWindow::Show;  // Opening needs what to offer.

    void Update() override;
    void SetButtonsInteractable(bool interactable);
    void InitBuyBtn();
    void OnBuyClick();
    void OnAdsClick();
    void OnDecline();
    void BuyLifeByCredits(bool afterBank);
    void OnBuyFailed(net::ErrorEnum error, bool afterBank);
    void OnRevived(bool byWastedLife);
    void Close(Action onHided = {});
    /// Hands out this showing's one outcome; false when it has been handed out already.
    bool TakeOutcome();

    Action closeCallback_;
    Action onRevivedByWastedLife_;
    Action onRevivedByPurchasedLife_;
    float oneSecInterval_ = 1;
    int counter_ = 0;
    bool waitForTheBank_ = false;
    bool byWastedLife_ = false;
    bool outcomeTaken_ = true;
    int revivalAttemptNumber_ = 1;
    Lifetime showing_;  // From a showing to its outcome: purchases and videos of an earlier one are dropped.
};

}  // namespace zarn::ui
