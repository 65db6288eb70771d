/*
 * Turns the movement keys and the space bar into an input state and applies it to a rigid body,
 * once per frame while both a handler and a main camera exist.
 */
#include "runner/race/runner_keyboard_controls.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace zarn::runner {
namespace {

constexpr float kMoveSpeed = 4;
constexpr float kJumpSpeed = 4;

}  // namespace

void RigidbodyInputHandler::Process(const InputState& state) {
    body_->Node().Translate(state.MoveDirection * kMoveSpeed * Time::DeltaTime());
    if (state.Jumped) body_->velocity = state.MoveDirection + body_->Node().Up() * kJumpSpeed;
    OnInputProcessed.Emit(state);
}

void RunnerKeyboardControls::Update() {
    const Camera* camera = Camera::Main();
    if (!inputHandler_ || !camera) return;
    const Vector2 keys = Input::MovementAxes();
    // Flattening comes before normalizing, so neither a tilted camera nor two keys held together
    // change the speed.
    const Vector3 direction = Normalized(Flattened(camera->Node().Rotation() * Vector3(keys.x, 0, keys.y)));
    inputHandler_->Process({direction, Input::WasPressed(Key::Space)});
}

}  // namespace zarn::runner
