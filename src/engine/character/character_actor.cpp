/*
 * Moves a capsule by sweeps and overlap queries instead of forces, one physics step at a time. A
 * step works on `position_`, a copy that is written back to the node at the end: the ground
 * carries it along, overlaps push it out, the velocity slides it, and it is set down on the ground
 * again. While `ground_` is set, the foot is drawn up to pass over steps and the velocity is
 * relative to the ground. Contacts go through Meet, which can knock the character off its ground
 * in the middle of a step.
 */
#include "engine/character/character_actor.h"

#include "engine/character/kinematic_platform.h"
#include "engine/character/scene_controller.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/pose_smoother.h"
#include "engine/physics/rigidbody.h"

namespace zarn::inline engine {
namespace {

/// The gap kept to walls, so that a sweep along one doesn't meet it.
constexpr float kSkin = 0.02f;
constexpr int kMaxSlides = 4;
constexpr int kMaxEscapes = 3;
constexpr float kLeastMotion = 1e-4f;
// A faster rise lets go of the ground, and keeps a ledge from holding the character.
constexpr float kTakeOffSpeed = 0.5f;
/// The least upward share of a contact's normal that holds the character on a ledge.
constexpr float kLedgeGrip = 0.35f;

// Knock-back from missiles and from anything bouncy.
constexpr float kLeastKnockSpeed = 1.5f;
constexpr float kBounceSpeed = 9;  // Off a fully bouncy surface, however gently it is touched.
constexpr float kMaxKnockSpeed = 15;
constexpr float kKnockLift = 0.55f;  // Upward speed for each unit of the knock.

}  // namespace

void CharacterActor::OnCreated() {
    body_ = Node().Add<Rigidbody>(BodyType::Kinematic);
    body_->passable = true;
    collider_ = Node().Add<CapsuleCollider>(radius_, height_, kUp * height_ / 2.f);
    smoother_ = Node().Add<PoseSmoother>();
    physics_ = &Engine::Get<Physics>();
}

void CharacterActor::OnEnabled() {
    // Enlists only the first time, however often the component is enabled again.
    if (!std::exchange(listed_, true)) SceneController::Enlist(*this);
}

Vector3 CharacterActor::Velocity() const {
    return body_->velocity;
}

void CharacterActor::SetVelocity(Vector3 velocity) {
    body_->velocity = velocity;
}

void CharacterActor::Teleport(Vector3 position) {
    ForceNotGrounded();
    // Comes after letting go, which adds the ground's speed to the velocity.
    SetVelocity({});
    Node().SetPosition(position);
    smoother_->Snap();
}

void CharacterActor::ForceNotGrounded() {
    // Makes the velocity absolute again: walking at 2 on a platform that moves at 3 the same way
    // leaves at 5. The ground's speed is cleared as it is taken, so a second call adds nothing.
    body_->velocity += Flattened(std::exchange(groundVelocity_, {}));
    ground_ = nullptr;
    grounded_ = false;
}

std::string CharacterActor::ToString() const {
    const Vector3 p = Node().Position(), v = Velocity();
    return Format("{0}: position ({1}, {2}, {3}), velocity ({4}, {5}, {6}), grounded {7}, stable {8}", Node().Name(),
                  p.x, p.y, p.z, v.x, v.y, v.z, IsGrounded(), IsStable());
}

void CharacterActor::Step(float dt) {
    wasStable_ = IsStable();
    position_ = Node().Position();
    // Sweeps ignore dynamic bodies, so these don't block the way. They are met in the first round
    // of LeaveOverlaps.
    solids_ = {.layers = physics_->CollisionMask(Node().Layer()), .dynamicBodies = false};
    // In the air this also clears `grounded_` at each step, until a contact in Slide sets it
    // again.
    if (!ground_ || !ground_->IsActiveAndEnabled() || Velocity().y > kTakeOffSpeed) ForceNotGrounded();

    if (IsStable()) RideGround();
    LeaveOverlaps();
    Slide(Velocity() * dt);
    // Asked anew, since a knock may have taken the ground away and a landing may have provided
    // one.
    if (IsStable()) FollowGround();
    Node().SetPosition(position_);
}

void CharacterActor::RideGround() {
    Vector3 carried = ground_->Carry(position_);
    if (const auto* platform = ground_->Node().FindInParents<KinematicPlatform>()) {
        const Vector3 center = platform->Node().Position();
        carried = center + (carried - center) * platform->RotationAdjustment() + platform->SurfaceShift();
    }
    // Taken from the way actually carried: 0.1 in a step of 0.02 seconds would be a speed of 5.
    // Meet needs it for closing speeds, and ForceNotGrounded hands it over to the body.
    groundVelocity_ = (carried - position_) / Time::kPhysicsStep;
    position_ = carried;
    body_->velocity.y = 0;

    const Quaternion turn = ground_->StepTurn();
    // Only the heading follows the ground; a tilting floor doesn't tilt the character.
    if (turn != Quaternion()) Node().SetForward(Flattened(turn * Forward()));
}

void CharacterActor::LeaveOverlaps() {
    const QueryFilter everything{.layers = solids_.layers};
    for (int attempt = 0; attempt < kMaxEscapes; ++attempt) {
        Vector3 escape;
        // Later rounds look at the solids alone, so a missile is met once a step and not again in
        // each round.
        for (const Penetration& overlap : physics_->Overlap(Shape(Lift()), attempt == 0 ? everything : solids_)) {
            // Adds only what earlier pushes have left over. Depths of 0.1 and 0.15 along the same
            // normal bring the escape to 0.11 and then to 0.16, not to the sum of both.
            const float missing = overlap.depth - glm::dot(escape, overlap.normal);
            if (missing > 0) escape += overlap.normal * (missing + kSkin / 2);
            Meet(*overlap.collider, overlap.point, overlap.normal);
        }
        if (escape == Vector3()) return;
        position_ += escape;
    }
}

// Goes as far as the first obstacle, turns the rest of the motion along it and sweeps again, until
// the motion is used up or the sweeps are.
void CharacterActor::Slide(Vector3 motion) {
    std::optional<Vector3> lastWall;
    for (int i = 0; i < kMaxSlides && Length(motion) > kLeastMotion; ++i) {
        const auto hit = physics_->Sweep(Shape(Lift()), motion, solids_);
        if (!hit) {
            position_ += motion;
            return;
        }
        const Vector3 direction = motion / Length(motion);
        // Stops short by the skin. If the wall is nearer than that already, the character stays
        // where it is instead of backing off.
        const float advance = std::max(0.f, hit->distance - kSkin);
        position_ += direction * advance;
        motion -= direction * advance;

        // Decided before Meet, which may change the velocity that CanStandOn looks at. Bouncy
        // surfaces are never landed on.
        const bool lands = !IsStable() && CanStandOn(*hit) && hit->collider->bounciness == 0;
        grounded_ |= hit->normal.y > 0.1f;
        Meet(*hit->collider, hit->point, hit->normal);
        if (lands) {
            ground_ = hit->collider;
            motion.y = body_->velocity.y = 0;
            // From here on the velocity is relative to the ground: 5 on a platform moving at 3 the
            // same way becomes 2.
            body_->velocity -= Flattened(ground_->PointVelocity(position_));
            continue;
        }

        // On foot a steep face is a wall, or it could be walked up.
        const Vector3 wall = IsStable() ? Normalized(Flattened(hit->normal)) : hit->normal;
        motion = ProjectOnPlane(motion, wall);
        // Sliding along this wall would lead back into the last one, so only the way along their
        // crease is left. Between upright walls the crease is vertical, which leaves nothing of a
        // level motion.
        if (lastWall && glm::dot(motion, *lastWall) < -kLeastMotion) {
            const Vector3 crease = Normalized(glm::cross(wall, *lastWall));
            motion = crease * glm::dot(motion, crease);
            if (IsStable()) body_->velocity = {};
        }
        lastWall = wall;
    }
}

void CharacterActor::FollowGround() {
    // Starts a step's height above the feet and reaches as far below them. It is narrower by the
    // skin, so that a wall alongside isn't taken for ground.
    const auto hit = physics_->Sweep({position_ + kUp * stepHeight, radius_ - kSkin}, -kUp * stepHeight * 2.f, solids_);
    if (!hit || !CanStandOn(*hit)) return ForceNotGrounded();
    if (hit->collider->bounciness > 0) return ForceNotGrounded();
    // With a step height of 0.4, a hit after 0.3 lifts the character by 0.1 and one after 0.6
    // lowers it by 0.2.
    position_.y += stepHeight - hit->distance;
    ground_ = hit->collider;
}

// The rounded foot meets an edge at a slant, so it is the face beside the contact that counts.
bool CharacterActor::CanStandOn(const RaycastHit& hit) const {
    // About 0.64 at the default limit of 50 degrees.
    const float leastUp = std::cos(slopeLimit * kDegToRad);
    if (hit.normal.y >= leastUp) return true;
    if (hit.normal.y < kLedgeGrip || Velocity().y > kTakeOffSpeed) return false;
    const RigidPose pose = hit.collider->WorldPose();
    const Quaternion toLocal = glm::conjugate(pose.rotation);
    // The volume is in the collider's own space, so the point and the upward direction are turned
    // into it. At the rim of a level box the contact may point up by only 0.5, while the top face
    // gives 1 and holds.
    const Vector3 face = hit.collider->WorldVolume().FaceNormal(toLocal * (hit.point - pose.position), toLocal * kUp);
    return (pose.rotation * face).y >= leastUp;
}

// Settles one contact, whose normal points towards the character: it is either knocked away or
// loses the speed that leads into the obstacle.
void CharacterActor::Meet(Collider& other, Vector3 point, Vector3 normal) {
    const Vector3 before = Velocity();
    // The character's own velocity is relative to its ground, so the ground's is taken off as
    // well. A positive `closing` means that the two approach.
    const Vector3 relative = other.PointVelocity(point) - before - groundVelocity_;
    const Rigidbody* body = other.Body();
    const bool missile = body && !body->kinematic;
    const float closing = glm::dot(relative, normal);
    // A missile has to bring the speed itself, so walking into a resting body doesn't knock.
    // Anything else knocks if it is bouncy.
    const bool knocks = missile ? glm::dot(body->velocity, normal) > kLeastKnockSpeed : other.bounciness > 0;

    if (knocks && closing > 0) {
        const float own = std::max(0.f, glm::dot(other.PointVelocity(point), normal));
        // A surface at rest with a bounciness of 0.5 gives 4.5, and one coming at 3 gives 7.5.
        const float speed = std::min(own + other.bounciness * kBounceSpeed, kMaxKnockSpeed);
        ForceNotGrounded();
        body_->velocity = ProjectOnPlane(before, normal) + normal * speed;
        // A knock of 10 lifts at 5.5 or more, unless it comes from above.
        if (normal.y > -kLedgeGrip) body_->velocity.y = std::max(body_->velocity.y, speed * kKnockLift);
    } else if (closing > 0) {
        // Level ground takes only the fall, so that landing on a slope keeps the stride.
        const bool floor = normal.y >= std::cos(slopeLimit * kDegToRad);
        const Vector3 wall = IsStable() ? Normalized(Flattened(normal)) : floor ? kUp : normal;
        // Only the part that leads into the wall is taken away; a motion off it stays.
        body_->velocity -= wall * std::min(0.f, glm::dot(before, wall));
    }
    // Reported even if nothing was closing in; the impulse is then zero.
    physics_->ReportCollision(*collider_, {other, point, normal, relative, (Velocity() - before) * body_->mass});
}

Capsule CharacterActor::Shape(float lift) const {
    // The top stays where it is: a height of 1.5 with a lift of 0.4 leaves a capsule 1.1 high.
    return {position_ + kUp * lift, radius_, height_ - lift};
}

}  // namespace zarn::inline engine
