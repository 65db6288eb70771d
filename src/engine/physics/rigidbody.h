#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

enum class BodyType {
    Dynamic,    ///< Moved by physics. It rests and bounces on the first solid collider of its own object.
    Kinematic,  ///< Moved by its object's transform. It stops dynamic bodies and reports whatever it touches.
};

/// Makes the colliders of an object and its children report contacts and, when dynamic, moves the object.
/// Setting the object's position is a teleport.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) : kinematic(type == BodyType::Kinematic) {}

    void AddImpulse(Vector3 impulse) { velocity += impulse / mass; }

    // Any of these may change at any time.

    bool kinematic;
    Vector3 velocity;         ///< A kinematic body keeps the value but is not moved by it.
    Vector3 angularVelocity;  ///< Radians a second.
    Vector3 constantForce;
    float mass = 1;
    float drag = 0;  ///< The share of the velocity lost in a second.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool freezeHeight = false;
    /// Also finds what lies between one step's place and the next, so that a fast body cannot pass through a wall.
    /// Move a continuous kinematic body far only while it is inactive.
    bool continuous = false;
    /// Enters triggers, but nothing bumps into it and no query finds it.
    bool passable = false;

private:
    friend class PhysicsWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    uint64_t hullSync_ = 0;  ///< The world's sync in which one of its colliders last took the hull.
};

}  // namespace zarn::inline engine
