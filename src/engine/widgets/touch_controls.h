#pragma once

#include <optional>
#include <string>

#include "engine/widgets/control.h"

// On-screen game controls. Each follows one finger, or the mouse, until it lifts.

namespace zarn::inline engine {

enum class StickPhase { Began, Moved, Stationary, Ended, NoTouch };

struct JoystickOptions {
    float radius = 130;    ///< The travel that gives a value of length 1.
    float maxLength = 1;   ///< Of the value.
    bool floating = true;  ///< The base comes to the finger, and goes back when it lifts.
};

/// A stick that is touched anywhere in its widget. It makes the widgets "Base" and, in that, "Knob": place the first
/// and give both an image.
class Joystick final : public Control {
public:
    explicit Joystick(const JoystickOptions& options = {});

    Widget& Base() const { return *base_; }
    Widget& Knob() const { return *knob_; }
    const JoystickOptions& Options() const { return options_; }
    /// x to the right and y up; zero at rest.
    Vector2 Value() const { return value_; }
    bool IsHeld() const { return finger_.has_value(); }

    /// When off, the mouse passes through the stick to whatever lies under it, and only fingers hold it: on a desktop
    /// the scene may rather be steered by pointing.
    bool takesMouse = true;

    Event<float, float> touchedDown;
    /// Once in every frame. Being disabled while held raises it with `Ended`.
    Event<float, float, StickPhase> updated;

private:
    void OnDisabled() override;
    void Update() override;
    Press OnPress(const Pointer& pointer) override;
    void OnHold(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool clicked) override;
    void Follow(Vector2 screenPoint);
    void LetGo();

    JoystickOptions options_;
    Ref<Widget> base_;
    Ref<Widget> knob_;
    std::optional<int> finger_;
    Vector2 restPosition_{0};
    Vector2 value_{0};
    StickPhase phase_ = StickPhase::NoTouch;
};

/// An area that turns a finger's speed into two axes.
class TouchPad final : public Control {
public:
    /// Zero unless a finger moved in this frame.
    Vector2 Axes() const { return axes_; }

    float fullSpeed = 1200;  ///< The canvas units a second that give an axis of 1.

private:
    void OnDisabled() override;
    Press OnPress(const Pointer& pointer) override;
    void OnHold(const Pointer& pointer) override;
    void OnRelease(const Pointer&, bool) override { OnDisabled(); }

    std::optional<int> finger_;
    Vector2 axes_{0};
};

/// A button that is read like a key.
class TouchButton final : public Control {
public:
    explicit TouchButton(std::string actionName) : actionName_(std::move(actionName)) {}

    const std::string& ActionName() const { return actionName_; }
    /// True while held.
    bool Value() const { return held_; }

    void Influence(WidgetState& state) const override;

private:
    void OnDisabled() override { held_ = false; }
    Press OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer&, bool) override { held_ = false; }

    std::string actionName_;
    bool held_ = false;
};

}  // namespace zarn::inline engine
