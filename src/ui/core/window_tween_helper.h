#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace zarn::inline engine {
class Image;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::ui {

enum class WindowTweenType { ScaleBounce, DownUpBounce };

/// A popup that `WindowTweenHelper` can open and close. Most get it from `Tweened`.
class ITweenableWindow {
public:
    virtual ~ITweenableWindow() = default;

    bool IsAnimating() const { return motion_.IsActive(); }
    bool IsClosing() const { return closing_ && IsAnimating(); }

    /// The window is open while this component is active and enabled.
    virtual Component& GetMainWindow() = 0;
    /// The panel that moves. Without one the window opens and closes at once.
    virtual Widget* GetPopupTransform() const = 0;
    /// The dimming image that fades, if any.
    virtual Image* GetBackground() const = 0;

private:
    friend class WindowTweenHelper;
    Tween motion_;
    bool closing_ = false;
};

/// Opens and closes popups. Panels move on real time, so also while the game is paused. It plays no sound.
class WindowTweenHelper {
public:
    /// False, with nothing done, while the window is still opening. A close under way is finished first.
    /// `onShown` runs when the tween ends, and so never for a window without a panel.
    static bool ReOpen(ITweenableWindow& window, WindowTweenType type, Action onShown = {});
    /// False, with nothing done, unless the window is open and at rest.
    static bool Hide(ITweenableWindow& window, WindowTweenType type, Action onHided = {});

    /// Jump to the end of the tween and run its callback. A window that keeps a callback for its closing finishes
    /// closing before it stores the next one.
    static void FinishOpening(ITweenableWindow& window);
    static void FinishClosing(ITweenableWindow& window);

    /// Makes a tween announce its start with the sound of a window's part appearing.
    static Tween AppearSound(const Tween& tween);
};

}  // namespace zarn::ui
