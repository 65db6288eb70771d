/*
 * Drives platforms by timed actions: movement and rotation yield a new pose, the conveyor stores a
 * carry for the step, and visibility switches the object on or off. The conveyor and visibility
 * share one timer scheme, in which a cycle ends by flipping the direction and may be followed by a
 * pause.
 */
#include "runner/race/action_based_platform.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"

namespace zarn::runner {
namespace {

constexpr float kLeastSpeed = 1e-4f;

/// Runs down the pause between cycles. True while the step belongs to it.
bool Rest(ActionCycle& action) {
    if (!action.isWaiting) return false;
    // The step that ends the pause still belongs to it. With a pause of 1 and steps of 0.5, the
    // third step ends it and the fourth acts again.
    if (action.time > action.waitDuration) {
        action.ResetTimer();
        action.isWaiting = false;
    }
    return true;
}

bool TurnIfDue(ActionCycle& action) {
    if (action.time <= action.cycleDuration) return false;
    action.ResetTimer();
    action.direction = -action.direction;
    action.isWaiting = action.waitAtTheEnd;
    return true;
}

void Move(GameObject& object, MovementAction& movement, RotationAction& rotation, float dt) {
    if (!movement.enabled && !rotation.enabled) return;
    const RigidPose pose = Act({object.Position(), object.Rotation()}, movement, rotation, dt);
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
}

}  // namespace

void ShipmentAction::Tick(float dt) {
    if (!enabled || speed < kLeastSpeed) return;
    time += dt;
    // Cleared before the pause is checked, so that a resting conveyor carries nothing.
    actionVector = {};
    if (Rest(*this)) return;
    if (!infiniteDuration) TurnIfDue(*this);
    actionVector = direction * speed * dt;
}

void VisibilityAction::Start(GameObject& object) {
    if (visibleOnStart) return;
    // Up stands for visible, so a platform that starts hidden begins with its direction flipped.
    InvertDirection();
    SetVisibility(object);
}

bool VisibilityAction::Tick(float dt) {
    if (!enabled || speed < kLeastSpeed) return false;
    time += dt;
    return !Rest(*this) && TurnIfDue(*this);
}

void VisibilityAction::Tick(float dt, GameObject& object) {
    if (Tick(dt)) SetVisibility(object);
}

void ActionBasedPlatform::OnStarted() {
    if (visibilityAction.enabled) visibilityAction.Start(Node());
}

void ActionBasedPlatform::OnDestroyed() {
    Audio::StopAllOf(Node());
}

void ActionBasedPlatform::Tick(float dt) {
    Move(Node(), movementAction, rotationAction, dt);
    shipmentAction.Tick(dt);
    visibilityAction.Tick(dt, Node());
}

void ActionBasedActor::PhysicsStep() {
    Move(Node(), movementAction, rotationAction, Time::kPhysicsStep);
}

RigidPose Act(RigidPose pose, MovementAction& movement, RotationAction& rotation, float dt) {
    movement.Tick(dt, pose.position);
    // Rotation works on the pose after the movement has had its turn, so the order of the two
    // matters.
    rotation.Tick(dt, pose.position, pose.rotation);
    return pose;
}

}  // namespace zarn::runner
