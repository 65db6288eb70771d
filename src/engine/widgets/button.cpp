/*
 * Turns presses into clicks and a brief pressed look. The pointer handlers go through
 * `SetPressed`, whose time stamp `Influence` reads to fade the look out.
 */
#include "engine/widgets/button.h"

#include "engine/core/time.h"

namespace zarn::inline engine {
namespace {

constexpr double kReleaseSeconds = 0.1;

}  // namespace

void Button::SetListener(Action action) {
    clicked.Clear();
    if (action) clicked.Subscribe(std::move(action));
}

void Button::Click() {
    if (IsUsable()) OnClick();
}

void Button::Influence(WidgetState& state) const {
    Control::Influence(state);
    state.grey |= greyWhenDisabled && !IsInteractable();
    const auto released = static_cast<float>((Time::UnscaledTime() - pressChangedAt_) / kReleaseSeconds);
    state.ShowPressed(GetWidget(), pressed_ ? 1 : 1 - released, pressedScale);
}

Control::Press Button::OnPress(const Pointer&) {
    SetPressed(true);
    return Press::Take;
}

void Button::OnHold(const Pointer& pointer) {
    // Sliding off the button lifts it and sliding back presses it again.
    SetPressed(GetWidget().ContainsScreenPoint(pointer.position));
}

void Button::OnRelease(const Pointer&, bool isClick) {
    // Comes before the click, so listeners of `clicked` find the button released.
    SetPressed(false);
    if (isClick) Click();
}

void Button::SetPressed(bool pressed) {
    // An unchanged state must not restart the fade or emit again, as `OnHold` repeats.
    if (std::exchange(pressed_, pressed) == pressed) return;
    pressChangedAt_ = Time::UnscaledTime();
    pressedChanged.Emit(pressed);
}

}  // namespace zarn::inline engine
