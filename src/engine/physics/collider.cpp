/*
 * Reduces the collider shapes to one form, a Volume with half sizes, and computes distances,
 * bounds and normals on it in the volume's own space. While enabled, a collider also has a proxy
 * in the physics world. Changes of shape only mark that proxy stale, and the motion of a step is
 * read from its poses at the start and now. Without a proxy, nothing has moved.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"

namespace zarn::inline engine {
namespace {

/// How near a point must be to a face to count as on it.
constexpr float kFaceTolerance = 0.01f;

Volume::Gap GapToBox(Vector3 halfSize, Vector3 point) {
    // The point is mirrored to the positive side of each axis and the normal mirrored back. A
    // coordinate of 0 gets side 1, so the normal cannot vanish.
    const Vector3 side(std::copysign(1.f, point.x), std::copysign(1.f, point.y), std::copysign(1.f, point.z));
    const Vector3 beyond = point * side - halfSize;
    const Vector3 outside = glm::max(beyond, Vector3());
    if (const float distance = Length(outside); distance > 0) return {distance, outside * side / distance};
    // Inside, no part of beyond is above 0, and the largest belongs to the nearest face. Ties go
    // to y, then x.
    if (beyond.y >= std::max(beyond.x, beyond.z)) return {beyond.y, kUp * side.y};
    return beyond.x >= beyond.z ? Volume::Gap{beyond.x, kRight * side.x} : Volume::Gap{beyond.z, kForward * side.z};
}

}  // namespace

Vector3 RigidPose::ToLocal(Vector3 point) const {
    // The conjugate undoes the rotation only while the quaternion has length 1.
    return glm::conjugate(rotation) * (point - position);
}

float Volume::Thickness() const {
    return std::min({halfSize.x, halfSize.y, halfSize.z});
}

Volume::Gap Volume::GapTo(Vector3 point) const {
    if (IsRound()) {
        // A capsule is a segment grown by its radius. With radius 0.5 and half height 1, the
        // segment ends at 0.5, so a point at height 2 is 1.5 from it and 1 from the surface. A
        // sphere's segment has length 0.
        const float spine = halfSize.y - halfSize.x;
        const Vector3 away = point - kUp * std::clamp(point.y, -spine, spine);
        const float distance = Length(away);
        return {distance - halfSize.x, distance > 0 ? away / distance : kRight};
    }
    if (kind == Kind::Box) return GapToBox(halfSize, point);

    // In the plane through its axis and the point, a cylinder is a rectangle.
    const float radial = Length(Flattened(point));
    // The infinite depth keeps z from ever being the nearest face, so the normal has only a radial
    // and an upward part.
    const Gap gap = GapToBox({halfSize.x, halfSize.y, INFINITY}, {radial, point.y, 0});
    return {gap.distance, (radial > 0 ? Flattened(point) / radial : kRight) * gap.normal.x + kUp * gap.normal.y};
}

Bounds Volume::BoundsAt(const RigidPose& pose) const {
    // Rounding looks the same from every side, so only the core is turned. A cylinder is bounded
    // as the box around it.
    const Vector3 rounding(IsRound() ? halfSize.x : 0);
    const Vector3 core = halfSize - rounding;
    const glm::mat3 axes(pose.rotation);
    const Vector3 reach =
        glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + rounding;
    return {pose.position - reach, pose.position + reach};
}

Vector3 Volume::FaceNormal(Vector3 point, Vector3 toward) const {
    if (IsRound()) return GapTo(point).normal;
    // This is the worst possible match, so the first face at the point replaces it. It is returned
    // when no face is within the tolerance.
    Vector3 best = -toward;
    const auto consider = [&](Vector3 normal, float reach) {
        const bool onFace = glm::dot(point, normal) > reach - kFaceTolerance;
        if (onFace && glm::dot(normal, toward) > glm::dot(best, toward)) best = normal;
    };
    for (const float side : {-1.f, 1.f}) {
        consider(kUp * side, halfSize.y);
        if (kind != Kind::Box) continue;
        consider(kRight * side, halfSize.x);
        consider(kForward * side, halfSize.z);
    }
    if (kind == Kind::Cylinder) consider(Normalized(Flattened(point)), halfSize.x);
    return best;
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    Reshape();
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (proxy_) proxy_->trigger = trigger;
}

RigidPose Collider::WorldPose() const {
    return {Node().TransformPoint(center_), Node().Rotation()};
}

Bounds Collider::WorldBounds() const {
    return WorldVolume().BoundsAt(WorldPose());
}

Rigidbody* Collider::Body() const {
    return Node().FindInParents<Rigidbody>();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Setters only mark the proxy stale, so the sync must come before the ray is tested on it.
    Engine::Get<Physics>().Sync();
    return proxy_ ? proxy_->Raycast(ray, maxDistance) : std::nullopt;
}

Vector3 Collider::Carry(Vector3 point) const {
    if (!proxy_ || proxy_->pose == proxy_->stepStart) return point;
    return proxy_->pose.position + StepTurn() * (point - proxy_->stepStart.position);
}

Quaternion Collider::StepTurn() const {
    if (!proxy_ || proxy_->pose.rotation == proxy_->stepStart.rotation) return {};
    // Turns do not commute: the old rotation is undone first, then the new one applied.
    return proxy_->pose.rotation * glm::conjugate(proxy_->stepStart.rotation);
}

Vector3 Collider::PointVelocity(Vector3 point) const {
    // A body that is not kinematic gives one velocity for all its points; otherwise it comes from
    // how far the step carried this point.
    if (proxy_ && proxy_->body && !proxy_->body->kinematic) return proxy_->body->velocity;
    return (Carry(point) - point) / Time::kPhysicsStep;
}

void Collider::Reshape() {
    if (proxy_) proxy_->stale = true;
}

void Collider::OnEnabled() {
    proxy_ = &Engine::Get<Physics>().world_->Add(*this);
}

void Collider::OnDisabled() {
    // The pointer is cleared before Remove runs, so the collider no longer refers to a proxy that
    // is going away.
    Engine::Get<Physics>().world_->Remove(*std::exchange(proxy_, nullptr));
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    Reshape();
}

Volume BoxCollider::ScaledVolume(Vector3 scale) const {
    return {Volume::Kind::Box, glm::abs(size_) * scale / 2.f};
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

Volume SphereCollider::ScaledVolume(Vector3 scale) const {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return {Volume::Kind::Sphere, Vector3(radius_ * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Reshape();
}

Volume CapsuleCollider::ScaledVolume(Vector3 scale) const {
    const float radius = radius_ * std::max(scale.x, scale.z);
    // The half height never falls below the radius, which GapTo needs for its clamp. Radius 0.5
    // and height 2 at scale (3, 1, 1) give 1.5 for both, a sphere.
    return {Volume::Kind::Capsule, {radius, std::max(radius, height_ * scale.y / 2), radius}};
}

Volume CylinderCollider::ScaledVolume(Vector3 scale) const {
    const float radius = radius_ * std::max(scale.x, scale.z);
    return {Volume::Kind::Cylinder, {radius, height_ * scale.y / 2, radius}};
}

}  // namespace zarn::inline engine
