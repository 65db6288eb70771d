/*
 * Turns pointer events into values that a game can read or listen to. Each control captures the
 * first press, passes on further ones while held, and goes back to rest on release or when
 * disabled. The joystick also keeps a phase, which pointer events set and Update reports and then
 * replaces.
 */
#include "engine/widgets/touch_controls.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"

namespace zarn::inline engine {
namespace {

constexpr float kPressedScale = 0.9f;

}  // namespace

Joystick::Joystick(const JoystickOptions& options) : options_(options) {
    base_ = GetWidget().AddChild("Base", Anchoring::Centered(Vector2(2.4f * options.radius)));
    knob_ = base_->AddChild("Knob", Anchoring::Centered(Vector2(1.1f * options.radius)));
}

void Joystick::OnDisabled() {
    if (finger_) LetGo();
    // Sends the end at once instead of leaving it to a later Update. This covers an Ended still
    // waiting from an earlier release too.
    if (std::exchange(phase_, StickPhase::NoTouch) == StickPhase::Ended) updated.Emit(0, 0, StickPhase::Ended);
}

void Joystick::Update() {
    // Began, Moved and Ended are thus reported once; afterwards a held stick gives Stationary
    // until its finger moves.
    const StickPhase phase = std::exchange(phase_, finger_ ? StickPhase::Stationary : StickPhase::NoTouch);
    updated.Emit(value_.x, value_.y, phase);
}

Control::Press Joystick::OnPress(const Pointer& pointer) {
    if (finger_ || (!takesMouse && pointer.id == Touch::kMouseId)) return Press::Pass;
    finger_ = pointer.id;
    phase_ = StickPhase::Began;
    // Must be read before a floating base moves, as LetGo puts the base back here. The move in
    // turn precedes Follow, which measures from the base.
    restPosition_ = base_->AnchoredPosition();
    if (options_.floating) base_->Node().SetPosition({pointer.position, 0});
    Follow(pointer.position);
    touchedDown.Emit(value_.x, value_.y);
    return Press::Capture;
}

void Joystick::OnHold(const Pointer& pointer) {
    if (finger_ != pointer.id || pointer.delta == Vector2(0)) return;
    phase_ = StickPhase::Moved;
    Follow(pointer.position);
}

void Joystick::OnRelease(const Pointer& pointer, bool) {
    if (finger_ == pointer.id) LetGo();
}

void Joystick::Follow(Vector2 screenPoint) {
    constexpr float kDeadZone = 0.02f;
    // With a radius of 130 and a maxLength of 1, a finger 65 units to the right gives 0.5, and one
    // at 260 gives 1.
    value_ = ClampLength(base_->ScreenToLocal(screenPoint) / options_.radius, options_.maxLength);
    if (Length(value_) < kDeadZone) value_ = Vector2(0);
    // Clamped to 1 separately, so the knob stays within the radius even when maxLength allows
    // longer values.
    knob_->SetAnchoredPosition(ClampLength(value_, 1) * options_.radius);
}

void Joystick::LetGo() {
    finger_.reset();
    phase_ = StickPhase::Ended;
    value_ = Vector2(0);
    base_->SetAnchoredPosition(restPosition_);
    knob_->SetAnchoredPosition(Vector2(0));
}

void TouchPad::OnDisabled() {
    finger_.reset();
    axes_ = Vector2(0);
}

Control::Press TouchPad::OnPress(const Pointer& pointer) {
    if (finger_) return Press::Pass;
    finger_ = pointer.id;
    return Press::Capture;
}

void TouchPad::OnHold(const Pointer& pointer) {
    const float elapsed = Time::UnscaledDeltaTime();
    // A move of 10 units in 1/60 second is 600 a second, which gives 0.5 at a fullSpeed of 1200. A
    // frame without elapsed time would divide by zero, so it leaves the axes alone.
    if (finger_ == pointer.id && elapsed > 0) axes_ = ToLocalDelta(pointer.delta) / (fullSpeed * elapsed);
}

void TouchButton::Influence(WidgetState& state) const {
    Control::Influence(state);
    state.ShowPressed(GetWidget(), held_, kPressedScale);
}

Control::Press TouchButton::OnPress(const Pointer&) {
    return std::exchange(held_, true) ? Press::Pass : Press::Capture;
}

}  // namespace zarn::inline engine
