#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace zarn::inline engine {

class PoseSmoother;
class SceneController;

/// The body of a walking character: a capsule that slides along walls, climbs steps, keeps to slopes and rides whatever
/// it stands on. Its object's origin is at its feet. It adds the collider and the kinematic body it needs, passes
/// through other characters, and is knocked about by dynamic bodies without disturbing them.
class CharacterActor : public Component {
public:
    explicit CharacterActor(float radius = 0.4f, float height = 1.5f) : radius_(radius), height_(height) {}

    /// Something is under its feet, however steep.
    bool IsGrounded() const { return grounded_; }
    /// On ground that it can stand on.
    bool IsStable() const { return static_cast<bool>(ground_); }
    /// Stable at the end of the step before the last.
    bool WasStable() const { return wasStable_; }
    /// What it stands on while stable.
    Collider* Ground() const { return ground_.Get(); }

    /// Relative to the ground while stable, and then level. An upward velocity leaves the ground.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 Forward() const { return Node().Forward(); }
    Vector3 Up() const { return kUp; }
    float Radius() const { return radius_; }
    float Height() const { return height_; }

    /// Arrives at rest.
    void Teleport(Vector3 position);
    /// Lets go of the ground, keeping its horizontal speed.
    void ForceNotGrounded();

    std::string ToString() const;

    float slopeLimit = 50;    ///< Degrees; steeper ground is slid down.
    float stepHeight = 0.4f;  ///< Climbed and descended without leaving the ground.

private:
    friend class SceneController;

    void OnCreated() override;
    void OnEnabled() override;

    void Step(float dt);
    void RideGround();
    void LeaveOverlaps();
    void Slide(Vector3 motion);
    void FollowGround();
    bool CanStandOn(const RaycastHit& hit) const;
    void Meet(Collider& other, Vector3 point, Vector3 normal);
    Capsule Shape(float lift) const;
    /// How far the capsule's foot is drawn up, to pass over steps.
    float Lift() const { return IsStable() ? stepHeight : 0; }

    float radius_;
    float height_;
    Ref<Collider> collider_;
    Ref<Rigidbody> body_;
    Ref<PoseSmoother> smoother_;
    Physics* physics_ = nullptr;
    QueryFilter solids_;
    Vector3 position_;  // During a step.
    Ref<Collider> ground_;
    Vector3 groundVelocity_;
    bool grounded_ = false;
    bool wasStable_ = false;
    bool listed_ = false;
};

}  // namespace zarn::inline engine
