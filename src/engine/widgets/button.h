#pragma once

#include "engine/widgets/control.h"

namespace zarn::inline engine {

/// Raises `clicked` for a tap. While held, it and everything in it draw smaller and darker.
class Button : public Control {
public:
    bool IsPressed() const { return pressed_; }
    /// Replaces all listeners.
    void SetListener(Action action);
    /// As a tap would: nothing happens unless it is usable.
    void Click();

    void Influence(WidgetState& state) const override;

    Event<> clicked;
    Event<bool> pressedChanged;
    float pressedScale = 0.94f;  ///< 1 for no pressed look, as on a backdrop.
    bool greyWhenDisabled = true;

protected:
    virtual void OnClick() { clicked.Emit(); }
    void OnDisabled() override { SetPressed(false); }

private:
    Press OnPress(const Pointer& pointer) override;
    void OnHold(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool isClick) override;
    void SetPressed(bool pressed);

    bool pressed_ = false;
    double pressChangedAt_ = -1;
};

}  // namespace zarn::inline engine
