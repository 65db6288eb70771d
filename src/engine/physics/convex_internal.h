#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/collider.h"

// Questions about two convex shapes, in our own types.

namespace zarn::inline engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform ToBullet(const RigidPose& pose);
RigidPose FromBullet(const btTransform& transform);

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume);

struct PlacedShape {
    Volume volume;
    RigidPose pose;

    Bounds Box() const { return volume.BoundsAt(pose); }
};

/// A point on the second shape, with the normal out of it.
struct ShapeContact {
    Vector3 point;
    Vector3 normal;
    float depth = 0;
    float fraction = 1;  ///< Of the motion, for a sweep.
};

std::optional<ShapeContact> Penetrate(const PlacedShape& first, const PlacedShape& second);
/// Shapes that already touch meet at once if the motion brings them closer, and otherwise not at all.
std::optional<ShapeContact> SweepShape(const PlacedShape& moving, Vector3 motion, const PlacedShape& still);

}  // namespace zarn::inline engine
