/*
 * Runs the opening and closing motions of popup windows. ReOpen and Hide start a tween through
 * Enter or Leave and keep it in the window's motion_, while closing_ records its direction. The
 * Finish methods read that flag to complete only a motion of their own kind. Hide refuses while a
 * motion runs, but ReOpen first completes a closing.
 */
#include "ui/core/window_tween_helper.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace zarn::ui {
namespace {

constexpr float kOpeningScale = 0.65f;
constexpr float kClosedScale = 0.45f;
constexpr float kQuickSeconds = 0.25f;
constexpr float kSlowSeconds = 0.4f;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.1f;

// A window without a backdrop passes null and nothing happens. Killing the earlier fade keeps two
// tweens from pulling the same alpha in opposite directions.
void Fade(Image* background, float to, float seconds) {
    if (!background) return;
    Tweens::Kill(background);
    // A box may open over a paused level, and a backdrop on the scaled clock would never come in there.
    Tweens::Fade(*background, to, seconds).Unscaled();
}

// Sets the starting pose, then returns the tween to rest. With DownUpBounce a panel 800 high
// starts at y -800 and rises to 0, keeping its x and leaving the backdrop alone; otherwise it
// grows from 0.65 to 1 as the backdrop fades in.
Tween Enter(Widget& panel, Image* background, WindowTweenType type) {
    GameObject& node = panel.Node();
    Tweens::Kill(node);
    if (type == WindowTweenType::DownUpBounce) {
        node.SetLocalPosition({node.LocalPosition().x, -panel.Height(), 0});
        return Tweens::LocalMove(node, Tweens::kY, 0, kSlowSeconds);
    }
    if (background) background->SetAlpha(0);
    Fade(background, 1, kFadeInSeconds);
    node.SetLocalPosition({});
    node.SetLocalScale(kOpeningScale);
    return Tweens::Scale(node, 1, kQuickSeconds);
}

Tween Leave(Widget& panel, Image* background, WindowTweenType type) {
    GameObject& node = panel.Node();
    Tweens::Kill(node);
    if (type == WindowTweenType::DownUpBounce)
        return Tweens::LocalMove(node, Tweens::kY, -panel.Height(), kQuickSeconds);
    Fade(background, 0, kFadeOutSeconds);
    node.SetLocalScale(1);
    return Tweens::Scale(node, kClosedScale, kSlowSeconds);
}

}  // namespace

bool WindowTweenHelper::ReOpen(ITweenableWindow& window, WindowTweenType type, Action onShown) {
    // Must come before the window is activated: completing a close runs its callback, which
    // deactivates the window. After this a motion still active means an opening, and the call is
    // refused.
    FinishClosing(window);
    if (window.IsAnimating()) return false;
    window.GetMainWindow().Node().SetActive(true);
    if (Widget* panel = window.GetPopupTransform()) {
        window.closing_ = false;
        window.motion_ = Enter(*panel, window.GetBackground(), type);
        window.motion_.SetEase(Ease::OutBack).Unscaled().OnComplete(std::move(onShown));
    }
    return true;
}

bool WindowTweenHelper::Hide(ITweenableWindow& window, WindowTweenType type, Action onHided) {
    Component& main = window.GetMainWindow();
    if (!main.IsActiveAndEnabled() || window.IsAnimating()) return false;
    // One ending for both paths: run by the tween's completion, or at once when there is no panel.
    // It holds the window and its component by reference, so both must outlive the motion.
    const auto finish = [&window, &main, type, onHided = std::move(onHided)] {
        main.Node().SetActive(false);
        if (Image* background = window.GetBackground(); background && type == WindowTweenType::ScaleBounce) {
            // Leave faded the backdrop to 0. It is restored once the window is inactive, so a
            // later DownUpBounce opening, which never touches the alpha, still shows it.
            background->SetAlpha(1);
        }
        onHided();
    };
    if (Widget* panel = window.GetPopupTransform()) {
        window.closing_ = true;
        window.motion_ = Leave(*panel, window.GetBackground(), type);
        window.motion_.SetEase(Ease::InBack).Unscaled().OnComplete({main, finish});
    } else {
        finish();
    }
    return true;
}

void WindowTweenHelper::FinishOpening(ITweenableWindow& window) {
    // The flag stays true after a close has ended, until the next ReOpen of a window with a panel.
    // It tells the direction, not whether anything is moving.
    if (!window.closing_) window.motion_.Complete();
}

void WindowTweenHelper::FinishClosing(ITweenableWindow& window) {
    if (window.closing_) window.motion_.Complete();
}

Tween WindowTweenHelper::AppearSound(const Tween& tween) {
    return tween.OnStart({Owner::Forever(), [] { Audio::Play("WindowPart"); }});
}

}  // namespace zarn::ui
