#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

class Rigidbody;
struct ColliderProxy;

/// A place and a turn in the world.
struct RigidPose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const RigidPose&) const = default;
    Vector3 ToLocal(Vector3 point) const;
};

/// A convex solid about the origin. Capsules and cylinders stand along y.
struct Volume {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    /// From the nearest point of the surface; negative inside.
    struct Gap {
        float distance;
        Vector3 normal;
    };

    Kind kind = Kind::Box;
    Vector3 halfSize;

    bool operator==(const Volume&) const = default;
    /// The radius of the largest sphere inside.
    float Thickness() const;
    bool IsRound() const { return kind == Kind::Sphere || kind == Kind::Capsule; }
    Gap GapTo(Vector3 point) const;
    Bounds BoundsAt(const RigidPose& pose) const;
    /// Of the faces that meet at a point of the surface, the normal of the one that looks most along `toward`.
    Vector3 FaceNormal(Vector3 point, Vector3 toward) const;
};

struct RaycastHit;

/// A volume that follows its object's place, turn and scale. It is a wall unless the object or one of its parents has
/// a `Rigidbody`; walls may move too, but two of them never report each other.
class Collider : public Component {
public:
    /// In the object's own space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    /// A trigger stops nothing and reports what enters it.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// The box around the volume as it stands now, enabled or not.
    Bounds WorldBounds() const;
    RigidPose WorldPose() const;
    Volume WorldVolume() const { return ScaledVolume(glm::abs(Node().WorldScale())); }
    /// The body on this object or on the nearest parent that has one.
    Rigidbody* Body() const;

    /// A ray against this volume alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    /// Where the motion of the current physics step has taken a point that was fixed to the volume.
    Vector3 Carry(Vector3 point) const;
    /// The turn made in the current physics step.
    Quaternion StepTurn() const;
    Vector3 PointVelocity(Vector3 point) const;

    float bounciness = 0;   ///< From 0 to 1. A contact takes the larger of the two.
    float friction = 0.6f;  ///< A contact takes the smaller of the two.

protected:
    explicit Collider(Vector3 center) : center_(center) {}

    void Reshape();

private:
    friend class Physics;
    friend class PhysicsWorld;
    friend class Rigidbody;

    virtual Volume ScaledVolume(Vector3 scale) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { Reshape(); }

    Vector3 center_;
    bool trigger_ = false;
    ColliderProxy* proxy_ = nullptr;  // The world's, while enabled.
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 center = {}) : Collider(center), size_(size) {}

    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

private:
    Volume ScaledVolume(Vector3 scale) const override;

    Vector3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = {}) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Volume ScaledVolume(Vector3 scale) const override;

    float radius_;
};

/// Stands along the object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vector3 center = {})
        : Collider(center), radius_(radius), height_(height) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetRadius(float radius);
    void SetHeight(float height);

private:
    Volume ScaledVolume(Vector3 scale) const override;

    float radius_;
    float height_;
};

/// Stands along the object's y axis.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 1, Vector3 center = {})
        : Collider(center), radius_(radius), height_(height) {}

private:
    Volume ScaledVolume(Vector3 scale) const override;

    float radius_;
    float height_;
};

/// Where a ray or a swept volume met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  ///< Out of the collider.
    float distance = 0;
};

}  // namespace zarn::inline engine
