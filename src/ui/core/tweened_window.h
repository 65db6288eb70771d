#pragma once

#include <concepts>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "ui/core/base_ui_window.h"
#include "ui/core/window_tween_helper.h"

namespace zarn::ui {

/// The widgets that a popup's tweens move. `kit::Popup` and `kit::Sheet` bind them.
class PopupParts : public ITweenableWindow {
public:
    Widget* GetPopupTransform() const override { return popupTransform.Get(); }
    Image* GetBackground() const override { return bg.Get(); }

    Ref<Widget> popupTransform;
    Ref<Image> bg;
};

/// Makes a `Component`, `BaseUIWindow` or `GamePausingUIWindow` a popup that opens and closes the usual way.
template <std::derived_from<Component> Base, WindowTweenType kTween = WindowTweenType::ScaleBounce>
class Tweened : public Base, public PopupParts {
public:
    Component& GetMainWindow() override { return *this; }
    /// A fade runs on game time, so behind a pausing window it would never begin.
    Image* GetBackground() const override { return std::derived_from<Base, GamePausingUIWindow> ? nullptr : bg.Get(); }
    bool IsOpen() const { return this->Node().IsActiveInHierarchy(); }

protected:
    /// Reports the window open, plays the sound and starts the tween. False while it is already opening.
    bool OpenPopup(Action onShown = {}, std::string_view sound = "WindowOpen") {
        WindowTweenHelper::FinishClosing(*this);
        if (IsAnimating()) return false;
        if constexpr (kIsRegistered) {
            if (!IsOpen()) Base::Show();
        }
        Audio::Play(sound);
        return WindowTweenHelper::ReOpen(*this, kTween, std::move(onShown));
    }

    /// Starts the tween, plays the sound and reports the window closed. False, with nothing done or reported, when the
    /// window is closed or still moving.
    bool ClosePopup(Action onHided = {}, std::string_view sound = "WindowClose") {
        if (!WindowTweenHelper::Hide(*this, kTween, std::move(onHided))) return false;
        Audio::Play(sound);
        if constexpr (kIsRegistered) Base::Hide();
        return true;
    }

private:
    static constexpr bool kIsRegistered = std::derived_from<Base, BaseUIWindow>;
};

using PopupWindow = Tweened<Component>;
using SheetWindow = Tweened<Component, WindowTweenType::DownUpBounce>;

}  // namespace zarn::ui
