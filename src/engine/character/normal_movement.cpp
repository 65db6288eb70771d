#include "engine/character/normal_movement.h"

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/core/time.h"

namespace zarn::inline engine {

NormalMovement::NormalMovement(CharacterActor& actor, CharacterBrain& brain) : actor_(actor), brain_(brain) {}

void NormalMovement::Jump(JumpOptions options) {
    actor_->ForceNotGrounded();
    // The step that follows takes a whole step's gravity before it moves; half of it is owed for the apex to be exact.
    const float speed = JumpSpeed() + parameters.gravity * Time::kPhysicsStep / 2;
    actor_->SetVelocity(Flattened(actor_->Velocity()) + kUp * speed);
    coyoteLeft_ = bufferLeft_ = 0;
    if (options.boosted) boostLeft_ = parameters.boostDuration;
    jumpPerformed.Emit(options.boosted, options.isUp);
}

Vector2 NormalMovement::MovementInput() const {
    return brain_->Actions().movement;
}

float NormalMovement::SpeedLimit() const {
    return boostLeft_ > 0 ? parameters.boostSpeedLimit * parameters.boostModifier : parameters.baseSpeedLimit;
}

float NormalMovement::JumpSpeed() const {
    return std::sqrt(2 * parameters.gravity * parameters.jumpApexHeight);
}

void NormalMovement::Step(float dt) {
    boostLeft_ -= dt;
    bufferLeft_ = brain_->TakeJump() ? parameters.jumpBuffer : bufferLeft_ - dt;
    coyoteLeft_ = actor_->IsStable() ? parameters.coyoteTime : coyoteLeft_ - dt;
    if (actor_->Velocity().y > 0 && !actor_->IsStable()) coyoteLeft_ = 0;
    if (bufferLeft_ > 0 && coyoteLeft_ > 0) Jump();

    const Vector3 input(MovementInput().x, 0, MovementInput().y);
    const Vector3 velocity = actor_->Velocity();
    const float rise = std::max(velocity.y - (actor_->IsStable() ? 0 : parameters.gravity * dt), -parameters.maxFallSpeed);
    actor_->SetVelocity(Steer(Flattened(velocity), input, dt) + kUp * rise);

    if (Normalized(input) == Vector3()) return;
    GameObject& node = actor_->Node();
    node.SetRotation(RotateTowards(node.Rotation(), LookRotation(input), parameters.turnSpeed * dt));
}

Vector3 NormalMovement::Steer(Vector3 velocity, Vector3 input, float dt) const {
    const MovementParameters& p = parameters;
    const bool pushing = input != Vector3();
    if (actor_->IsStable()) {
        const float rate = pushing ? p.stableGroundedAcceleration : p.stableGroundedDeceleration;
        return MoveTowards(velocity, input * SpeedLimit(), rate * dt);
    }
    const float kept = glm::dot(velocity, Normalized(input)) - p.overspeedDeceleration * dt;
    const float speed = kept > SpeedLimit() ? kept : SpeedLimit();
    return MoveTowards(velocity, input * speed, (pushing ? p.airAcceleration : p.airDeceleration) * dt);
}

}  // namespace zarn::inline engine
