/*
 * Finds how two convex shapes touch, either where they stand or along a straight motion. Nearest
 * does the measuring: spheres and capsules take a search along their spine, and other pairs go
 * through Bullet's GJK and EPA solvers. Penetrate keeps its result when the shapes touch, and
 * SweepShape calls it repeatedly while moving one shape forward. In each result the normal points
 * out of the second shape and the depth is positive for an overlap.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/convex_internal.h"

namespace zarn::inline engine {
namespace {

/// Edges are rounded by this much, which keeps shallow overlaps cheap to resolve.
constexpr float kEdgeRadius = 0.02f;
constexpr float kThinnest = 0.001f;
constexpr float kSweepTolerance = 0.001f;
constexpr int kMaxSweepSteps = 24;
constexpr int kSpineBisections = 12;

// Bullet's general solver is unreliable for a small shape lying exactly on a large face, which is what a character
// does all day. A round shape needs no solver: the distance to a convex solid has one minimum along its spine.
ShapeContact NearestToRound(const PlacedShape& round, const PlacedShape& other) {
    const RigidPose& frame = other.pose;
    const Quaternion toLocal = glm::conjugate(frame.rotation);
    const float radius = round.volume.halfSize.x;
    // Half of the segment between the two cap centres, in the other shape's frame. It is zero for
    // a sphere, whose half sizes are equal.
    const Vector3 spine = toLocal * (round.pose.rotation * kUp) * (round.volume.halfSize.y - radius);
    const Vector3 center = toLocal * (round.pose.position - frame.position);

    Vector3 point = center - spine;
    Volume::Gap gap = other.volume.GapTo(point);
    // The lower end is tried first. If the distance doesn't fall from there towards the upper end,
    // convexity makes that end the nearest point and the search is skipped.
    if (glm::dot(gap.normal, spine) < 0) {
        float step = 1;
        point = center;
        for (int i = 0; i < kSpineBisections; ++i) {
            const float slope = glm::dot(other.volume.GapTo(point).normal, spine);
            if (slope == 0) break;
            // Steps of 1/2, 1/4, 1/8 and so on from the centre, against the slope. After 12 of
            // them an end of the spine is missed by at most 1/4096 of its half length.
            point -= spine * std::copysign(step /= 2, slope);
        }
        gap = other.volume.GapTo(point);
    }
    return {frame.position + frame.rotation * (point - gap.normal * gap.distance), frame.rotation * gap.normal,
            radius - gap.distance};
}

/// Its depth is negative when they are apart.
ShapeContact Nearest(const PlacedShape& first, const PlacedShape& second) {
    if (first.volume.IsRound()) return NearestToRound(first, second);
    if (second.volume.IsRound()) {
        const ShapeContact mirrored = NearestToRound(second, first);
        // The mirrored point lies on the first shape, so it is moved by the depth onto the second,
        // and the normal is turned to point out of the second.
        return {mirrored.point - mirrored.normal * mirrored.depth, -mirrored.normal, mirrored.depth};
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(first.pose);
    input.m_transformB = ToBullet(second.pose);
    btPointCollector result;
    // The detector keeps plain pointers to the two temporary shapes, which live until the end of
    // this statement. The query therefore has to stay chained to the constructor.
    btGjkPairDetector(MakeShape(first.volume).get(), MakeShape(second.volume).get(), &simplex, &depthSolver)
        .getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return {first.pose.position, kUp, 0};
    return {FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), -result.m_distance};
}

}  // namespace

btTransform ToBullet(const RigidPose& pose) {
    const Quaternion q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume) {
    const Vector3 half = glm::max(volume.halfSize, Vector3(kThinnest));
    std::unique_ptr<btConvexShape> shape;
    switch (volume.kind) {
        case Volume::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
        // Bullet wants the distance between the cap centres: half sizes of 0.5 and 1 give a radius
        // of 0.5 and a height of 1.
        case Volume::Kind::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case Volume::Kind::Box: shape = std::make_unique<btBoxShape>(ToBullet(half)); break;
        case Volume::Kind::Cylinder: shape = std::make_unique<btCylinderShape>(ToBullet(half)); break;
    }
    // The margin is only ever lowered, as Bullet may already have chosen a smaller one for a thin
    // shape. Spheres and capsules returned above, because their margin is their radius.
    shape->setMargin(std::min(kEdgeRadius, shape->getMargin()));
    return shape;
}

std::optional<ShapeContact> Penetrate(const PlacedShape& first, const PlacedShape& second) {
    const ShapeContact contact = Nearest(first, second);
    return contact.depth >= 0 ? std::optional(contact) : std::nullopt;
}

// Conservative advancement: it is always safe to move up to the plane that separates the two.
std::optional<ShapeContact> SweepShape(const PlacedShape& moving, Vector3 motion, const PlacedShape& still) {
    constexpr float kLeastApproach = 1e-5f;
    PlacedShape advanced = moving;
    float fraction = 0;
    for (int step = 0; step < kMaxSweepSteps && fraction <= 1; ++step) {
        ShapeContact contact = Nearest(advanced, still);
        const float approach = -glm::dot(motion, contact.normal);
        // Sliding along the separating plane or moving away from it can't lead to a hit between
        // convex shapes. A zero motion ends here too.
        if (approach < kLeastApproach) break;
        contact.fraction = fraction;
        if (contact.depth > -kSweepTolerance) return contact;
        // A gap of 4 and a motion of 10 straight at the surface give a fraction of 0.4. At a slant
        // the step falls short and the next round measures again.
        fraction -= contact.depth / approach;
        advanced.pose.position = moving.pose.position + motion * fraction;
    }
    return std::nullopt;
}

}  // namespace zarn::inline engine
