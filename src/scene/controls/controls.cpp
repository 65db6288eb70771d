/*
 * Turns the on-screen stick, the keyboard and the mouse into move and stop calls on an input
 * handler, and points an arrow where the stick is pushed. The stick reports through events, while
 * keyboard and mouse are polled every frame. All of them put up with a missing handler or stick.
 * The mouse gives way to the stick while that is held, so the two do not send orders at once.
 */
#include "scene/controls/controls.h"

#include "engine/core/console.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_system.h"
#include "foundation/game_register.h"
#include "foundation/layout/graphics_helper.h"
#include "scene/controls/input_handler.h"
#include "scene/controls/on_screen_stick.h"

namespace zarn::battle {
namespace {

constexpr float kSqrStickChange = 0.001f;
constexpr float kCentredStick = 1e-5f;
constexpr float kArrowTurn = 45;  ///< Degrees: the arrow's picture points up and to the right.

}  // namespace

Joystick* GuiControls::FindStick() {
    IOnScreenStick* holder = GameRegister::Find<IOnScreenStick>();
    return holder ? holder->SceneStick() : nullptr;
}

Vector3 GuiControls::StickDirection(Vector3 stick, bool alwaysNormalize) {
    const Vector3 unit = Normalized(stick);
    if (alwaysNormalize) return unit;
    const float length = Length(stick);
    if (length < MinRateMagnitude) return unit * MinStickRate;
    if (length > MaxRateMagnitude) return unit;
    // Rises in a straight line from `MinStickRate` and is halfway to 1 at one and a half times
    // `MinRateMagnitude`. It reaches 1 at twice that magnitude, so full speed sets in without a
    // jump only if `MaxRateMagnitude` is exactly there.
    return unit * (MinStickRate + (1 - MinStickRate) * (length - MinRateMagnitude) / MinRateMagnitude);
}

void GuiControls::OnStarted() {
    stick_ = FindStick();
    if (!stick_) return Console::LogWarning("The on-screen joystick is missing from the scene");
    stick_->touchedDown.Subscribe(this, &GuiControls::DownHandler);
    stick_->updated.Subscribe(this, &GuiControls::OnStickUpdate);
    stickCalibration = Quaternion(1, 0, 0, 0);
}

void GuiControls::OnStickUpdate(float x, float y, StickPhase phase) {
    switch (phase) {
        case StickPhase::Ended:
            // Cleared so that `SendStickEvents` has nothing left to send after the stop.
            stickDirection = {};
            if (handler_) handler_->OnStop();
            return;
        // An idle stick must not send stops, which would cut off movement from other controls.
        case StickPhase::NoTouch: return;
        default: return UpdateMovement(x, y);
    }
}

void GuiControls::UpdateMovement(float x, float y) {
    // The stick's vertical axis becomes z on the ground.
    stickDirection = StickDirection(stickCalibration * Vector3(x, 0, y), alwaysNormalizeDirection);
    if (handler_) handler_->OnMove(stickDirection);
}

Routine GuiControls::SendStickEvents() {
    while (stick_) {
        co_await Seconds(StickEventDelay);
        // Compares with the direction of the tick before, not with the last one sent, and needs a
        // change of about 0.03. A stick that is centred or held still sends nothing from here.
        if (LengthSquared(stickDirection) > 0 &&
            LengthSquared(stickDirection - lastRecordedStickDirection_) > kSqrStickChange && handler_)
            handler_->OnMove(stickDirection);
        lastRecordedStickDirection_ = stickDirection;
    }
}

void KeyboardControls::Update() {
    ProcessInput();
    const bool moving = LengthSquared(moveDirection) > 0;
    // Moves are sent every frame by `ProcessInput`, but the stop only once, on the frame when the
    // keys are let go. An idle keyboard thus never stops a movement that the stick began.
    if (!movingWithKeyboard && moving) {
        movingWithKeyboard = true;
    } else if (movingWithKeyboard && !moving) {
        movingWithKeyboard = false;
        if (handler_) handler_->OnStop();
    }
}

void KeyboardControls::ProcessInput() {
    moveDirection = {};
    Vector3 sum;
    if (Input::IsHeld(Key::W) || Input::IsHeld(Key::Up)) sum += DirectionUp;
    if (Input::IsHeld(Key::S) || Input::IsHeld(Key::Down)) sum += DirectionDown;
    if (Input::IsHeld(Key::A) || Input::IsHeld(Key::Left)) sum += DirectionLeft;
    if (Input::IsHeld(Key::D) || Input::IsHeld(Key::Right)) sum += DirectionRight;
    // Keys that cancel each other out count as no key at all, which leads to a stop.
    if (LengthSquared(sum) == 0) return;
    // Normalizing keeps diagonals from being faster than straight lines.
    moveDirection = movementCalibration * Normalized(sum);
    if (handler_) handler_->OnMove(moveDirection);
}

void PointerControls::OnStarted() {
    stick_ = GuiControls::FindStick();
    // Leaves the mouse to this class, which would otherwise compete with the stick for it.
    if (stick_) stick_->takesMouse = false;
}

void PointerControls::OnDestroyed() {
    // A stick of the menus' canvas outlives the chapter, and a race steers it with the mouse again.
    if (stick_) stick_->takesMouse = true;
}

void PointerControls::Update() {
    // Each level makes a handler of its own, so the one of the level before must not be kept.
    handler_ = handlerSource_ ? handlerSource_() : nullptr;
    if (handler_) CheckPointer();
}

void PointerControls::CheckPointer() {
    if (stick_ && stick_->IsHeld()) {
        pressed_ = false;  // The finger's stop is the stick's to give.
        return;
    }
    if (Input::IsHeld(MouseButton::Left)) {
        // Set before the checks below, so letting go sends a stop even if the press never gave a
        // move.
        pressed_ = true;
        const Vector2 screen = Input::MousePosition();
        const Camera* camera = Camera::Main();
        // No new move is sent here, but one sent earlier stays in force until the button is
        // released.
        if (!camera || !ground || IsOverInterface(screen)) return;
        if (const auto hit = ground->Raycast(camera->ScreenPointToRay(screen), kMaxRayDistance))
            OnPointerDown(hit->point);
    } else if (pressed_ || Input::WasReleased(MouseButton::Left)) {
        pressed_ = false;
        OnPointerUp();
    }
}

bool PointerControls::IsOverInterface(Vector2 screen) const {
    const Widget* hit = WidgetSystem::Get().HitTest(screen);
    // The stick's own widgets do not count, so a click on them goes through to the ground.
    return hit && !(stick_ && hit->Node().IsInside(stick_->Node()));
}

void PointerControls::OnPointerDown(Vector3 point) {
    if (handler_) handler_->OnMove(point.x, point.z);
}

void PointerControls::OnPointerUp() {
    if (handler_) handler_->OnStop();
}

void JoystickRoutePointer::OnStarted() {
    if (Joystick* stick = GuiControls::FindStick())
        stick->updated.Subscribe(this, &JoystickRoutePointer::OnStickUpdate);
}

void JoystickRoutePointer::OnStickUpdate(float x, float y, StickPhase phase) {
    if (phase == StickPhase::Ended || phase == StickPhase::NoTouch) {
        // `lastPhase_` doubles as the arrow's visibility, `NoTouch` meaning hidden. The test keeps
        // the fade from restarting with every idle update.
        if (lastPhase_ != StickPhase::NoTouch) TogglePointer(false, StickPhase::NoTouch);
        return;
    }
    // A touch alone does not show the arrow; the stick has to leave its centre first.
    if (lastPhase_ == StickPhase::NoTouch && (std::abs(x) >= kCentredStick || std::abs(y) >= kCentredStick))
        TogglePointer(true, phase);
    if (phase == StickPhase::Began || !pointer) return;
    const float angle = SignedAngle(Vector3(x, 0, y), pointer->Node().Forward(), kUp);
    // Turning about its own z leaves the arrow's forward unchanged, so the angle measured above
    // does not feed back into itself. An angle of 0 gives 45 degrees, and 90 gives 135.
    pointer->Node().SetLocalRotation(Euler(0, 0, angle + kArrowTurn));
}

void JoystickRoutePointer::TogglePointer(bool enable, StickPhase phase) {
    // Remembered even without an arrow to fade.
    lastPhase_ = phase;
    if (pointer) GraphicsHelper::TweenAlpha(*pointer, 0, enable ? 1.f : 0.f, ALPHA_TWEEN_DURATION);
}

}  // namespace zarn::battle
