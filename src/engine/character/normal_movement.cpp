/*
 * Turns a brain's input into an actor's velocity and facing, and reports the motion to an
 * animator. Step runs the timers, may call Jump, and then has Accelerate work out the new velocity
 * from whatever the actor holds at that point, so a jump and the steering of the same step add up.
 * Nothing here moves the actor; its velocity is the only motion handed on. Update only reads that
 * state.
 */
#include "engine/character/normal_movement.h"

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"

namespace zarn::inline engine {

float MovementParameters::JumpSpeed() const {
    // From v² = 2gh: with gravity 26 and an apex of 1.7, the square root of 88.4 is about 9.4
    // units a second.
    return std::sqrt(2 * gravity * jumpApexHeight);
}

Vector3 MovementParameters::Accelerate(Vector3 velocity, Vector2 input, bool stable, bool boosted, float dt) const {
    const Vector3 wish(input.x, 0, input.y);
    const bool pushing = input != Vector2();
    float speed = SpeedLimit(boosted);
    float rate = pushing ? stableGroundedAcceleration : stableGroundedDeceleration;
    if (!stable) {
        // In the air, speed above the limit along the input bleeds off slowly instead of being
        // cut. At 12 with a limit of 7, a step of 0.02 s allows 12 - 3 * 0.02 = 11.94.
        speed = std::max(speed, glm::dot(velocity, Normalized(wish)) - overspeedDeceleration * dt);
        rate = pushing ? airAcceleration : airDeceleration;
        velocity.y = std::max(velocity.y - gravity * dt, -maxFallSpeed);
    }
    // Height stays out of MoveTowards, so steering never eats into a jump or a fall. The input's
    // length scales the target speed.
    return MoveTowards(Flattened(velocity), wish * speed, rate * dt) + kUp * velocity.y;
}

NormalMovement::NormalMovement(CharacterActor& actor, CharacterBrain& brain) : actor_(actor), brain_(brain) {}

void NormalMovement::Jump(JumpOptions options) {
    actor_->ForceNotGrounded();
    // The step that follows takes a whole step's gravity before it moves; half of it is owed for the apex to be exact.
    const float speed = parameters.JumpSpeed() + parameters.gravity * Time::kPhysicsStep / 2;
    actor_->SetVelocity(Flattened(actor_->Velocity()) + kUp * speed);
    // Both timers go, or the same press could jump again in the next step.
    coyoteLeft_ = bufferLeft_ = 0;
    if (options.boosted) boostLeft_ = parameters.boostDuration;
    jumpPerformed.Emit(options.boosted, options.isUp);
}

Vector2 NormalMovement::MovementInput() const {
    return brain_->Actions().movement;
}

void NormalMovement::Step(float dt) {
    boostLeft_ -= dt;
    airTime_ = actor_->IsStable() ? 0 : airTime_ + dt;
    bufferLeft_ = brain_->TakeJump() ? parameters.jumpBuffer : bufferLeft_ - dt;
    coyoteLeft_ = actor_->IsStable() ? parameters.coyoteTime : coyoteLeft_ - dt;
    // Rising without ground ends the grace period, so it serves running off an edge and not a
    // launch.
    if (actor_->Velocity().y > 0 && !actor_->IsStable()) coyoteLeft_ = 0;
    // Either timer may have started first. A press 0.1 s before landing still has about 0.04 s of
    // buffer when the ground refills coyoteLeft_, so the jump happens then.
    if (bufferLeft_ > 0 && coyoteLeft_ > 0) Jump();

    const Vector2 input = MovementInput();
    actor_->SetVelocity(parameters.Accelerate(actor_->Velocity(), input, actor_->IsStable(), boostLeft_ > 0, dt));

    if (Normalized(input) == Vector2()) return;
    GameObject& node = actor_->Node();
    node.SetRotation(RotateTowards(node.Rotation(), LookRotation({input.x, 0, input.y}), parameters.turnSpeed * dt));
}

void NormalMovement::Update() {
    if (!animator) return;
    constexpr float kShortestFall = 0.08f;  // Skipping over a bump doesn't break the stride.
    const bool moving = actor_->IsEnabled();
    const Vector3 velocity = moving ? actor_->Velocity() : Vector3();
    animator->SetFloat("Speed", Length(Flattened(velocity)));
    animator->SetFloat("VerticalSpeed", velocity.y);
    animator->SetBool("Airborne", moving && (velocity.y > 0 || airTime_ > kShortestFall));
}

}  // namespace zarn::inline engine
