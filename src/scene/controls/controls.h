#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/touch_controls.h"

// The input sources that steer the hero: the on-screen stick, the keyboard and the mouse on the ground.

namespace zarn::inline engine {
class Collider;
}  // namespace zarn::inline engine

namespace zarn::battle {

class InputHandler;

/// Steers the hero with the on-screen stick.
class GuiControls final : public Component {
public:
    static constexpr float StickEventDelay = 0.066f;  ///< Seconds.
    static constexpr float MinStickRate = 0.5f;
    static constexpr float MinRateMagnitude = 0.15f;
    static constexpr float MaxRateMagnitude = 0.3f;

    /// The scene's stick, as its holder (`IOnScreenStick`) has it; null when there is none.
    static Joystick* FindStick();
    /// Full speed at any deflection, or else a light touch walks at half speed.
    static Vector3 StickDirection(Vector3 stick, bool alwaysNormalize);

    void Init(InputHandler& handler) { handler_ = &handler; }
    void OnStickUpdate(float x, float y, StickPhase phase);
    void DownHandler(float x, float y) { UpdateMovement(x, y); }
    /// Sends the stick's direction again whenever it changed, every `StickEventDelay`.
    Routine SendStickEvents();

    Quaternion stickCalibration = Quaternion(1, 0, 0, 0);
    Vector3 stickDirection;
    bool alwaysNormalizeDirection = true;

private:
    void OnStarted() override;
    void UpdateMovement(float x, float y);

    InputHandler* handler_ = nullptr;
    Ref<Joystick> stick_;
    Vector3 lastRecordedStickDirection_;
};

/// W, A, S, D and the arrows.
class KeyboardControls final : public Component {
public:
    static constexpr Vector3 DirectionUp{0, 0, 1};
    static constexpr Vector3 DirectionDown{0, 0, -1};
    static constexpr Vector3 DirectionLeft{-1, 0, 0};
    static constexpr Vector3 DirectionRight{1, 0, 0};

    void Init(InputHandler& handler) { handler_ = &handler; }

    Quaternion movementCalibration = Quaternion(1, 0, 0, 0);
    Vector3 moveDirection;
    bool movingWithKeyboard = false;

private:
    void Update() override;
    void ProcessInput();

    InputHandler* handler_ = nullptr;
};

/// Walks the hero towards the ground under the held mouse button. The scene's stick then keeps to fingers, so that the
/// mouse reaches the ground through it; a finger on the stick has the say while it is held.
class PointerControls final : public Component {
public:
    static constexpr float kMaxRayDistance = 400;
    using HandlerSource = std::function<InputHandler*()>;

    /// `handlerSource` gives the running level's handler, such as `CurrentLevelInputHandler`. It is asked every frame,
    /// since every level has a handler of its own.
    PointerControls(Collider& ground, HandlerSource handlerSource)
        : ground(ground), handlerSource_(std::move(handlerSource)) {}

    void OnPointerDown(Vector3 point);
    void OnPointerUp();

    Ref<Collider> ground;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void Update() override;
    void CheckPointer();
    /// Over a part of the interface other than the stick's own area.
    bool IsOverInterface(Vector2 screen) const;

    HandlerSource handlerSource_;
    InputHandler* handler_ = nullptr;
    Ref<Joystick> stick_;
    bool pressed_ = false;
};

/// The handler of the current level runner's level; null between levels.
InputHandler* CurrentLevelInputHandler();

/// The arrow that shows which way the stick points.
class JoystickRoutePointer final : public Component {
public:
    static constexpr float ALPHA_TWEEN_DURATION = 0.2f;  ///< Seconds.

    explicit JoystickRoutePointer(Image& pointer) : pointer(pointer) {}

    void OnStickUpdate(float x, float y, StickPhase phase);

    Ref<Image> pointer;

private:
    void OnStarted() override;
    void TogglePointer(bool enable, StickPhase phase);

    StickPhase lastPhase_ = StickPhase::NoTouch;
};

}  // namespace zarn::battle
