/*
 * Listens to the on-screen sticks and keeps the latest move and camera directions for others to
 * read. Stick events write both, and a touch pad, if there is one, overwrites the camera direction
 * every frame. Move input is turned by the camera's heading, which is stored at creation and
 * refreshed whenever the camera input is handled.
 */
#include "runner/race/stick_controls.h"

#include "engine/core/console.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "foundation/numbers/floats.h"

namespace zarn::runner {
namespace {

// The menus hide the controls between levels, so inactive ones count.
Joystick* FindStick(std::string_view name) {
    for (Joystick* stick : Scene::FindAllComponents<Joystick>(Inactive::Include)) {
        if (stick->Node().Name() == name) return stick;
    }
    return nullptr;
}

}  // namespace

void StickControls::OnCreated() {
    camPad_ = Scene::FindComponent<TouchPad>();
    Joystick* moveStick = FindStick(MovementStickName);
    // Without the movement stick the camera stick is not connected either, but a touch pad found
    // above still works.
    if (!moveStick) return Console::LogWarning("Touch controls are not set up: the movement stick is missing");

    moveStick->touchedDown.Subscribe(this, &StickControls::UpdateMovement);
    moveStick->updated.Subscribe(this, &StickControls::OnMoveStickUpdate);
    if (Joystick* camStick = FindStick(CameraStickName))
        camStick->updated.Subscribe(this, &StickControls::OnCameraStickUpdate);
    Calibrate();
}

void StickControls::Update() {
    if (!camPad_) return;
    camDirection_ = camPad_->Axes();
    Calibrate();
}

Vector2 StickControls::GetCalibratedAxis(float x, float y) const {
    if (!stickCalibration_) return {};
    const Vector3 turned = *stickCalibration_ * Vector3(x, 0, y);
    return {turned.x, turned.z};
}

void StickControls::OnMoveStickUpdate(float x, float y, StickPhase phase) {
    if (phase == StickPhase::Ended) {
        // Set directly, because a last small step to zero could fall under the threshold in
        // UpdateMovement.
        moveDirection_ = {};
    } else if (phase != StickPhase::NoTouch) {
        UpdateMovement(x, y);
    }
}

void StickControls::OnCameraStickUpdate(float x, float y, StickPhase phase) {
    if (phase == StickPhase::Ended) {
        camDirection_ = {};
        Calibrate();  // The camera has turned once more since the stick last moved.
    } else if (phase != StickPhase::NoTouch) {
        UpdateCamera(x, y);
    }
}

void StickControls::UpdateMovement(float x, float y) {
    Vector2 direction = GetCalibratedAxis(x, y);
    if (alwaysNormalizeDirection) direction = Normalized(direction);
    direction = {Floats::NormalizeUnit(direction.x), Floats::NormalizeUnit(direction.y)};
    // The change is measured from the last accepted direction, so a slow drift adds up until it
    // counts. At the default 0.004, a step of 0.06 on one axis (0.0036) is ignored and one of 0.07
    // (0.0049) is taken.
    if (const Vector2 change = direction - moveDirection_; glm::dot(change, change) >= minSqrDiff)
        moveDirection_ = direction;
}

void StickControls::UpdateCamera(float x, float y) {
    const Vector2 stick(x, y);
    // The stick's length sets only the rate: a length of 1 lies 0.23 of the way from 0.1 to 4,
    // which gives about 0.31.
    camDirection_ =
        Normalized(stick) * Lerp(MinStickRate, 1.f, InverseLerp(MinRateMagnitude, MaxRateMagnitude, Length(stick)));
    Calibrate();
}

void StickControls::Calibrate() {
    if (const Camera* camera = Camera::Main())
        stickCalibration_ = AngleAxis(EulerAngles(camera->Node().Rotation()).y, kUp);
}

}  // namespace zarn::runner
