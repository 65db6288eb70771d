/*
 * Answers ray, sweep and overlap questions about the colliders, and hands steps and contacts on to
 * the world and the tracker. A query has the world narrow the proxies down by layer and box, drops
 * those that the filter hides, and then runs the exact test. The const queries don't sync, so a
 * caller that has moved something calls Sync first; the static Raycast does so itself.
 */
#include "engine/physics/physics.h"

#include "engine/core/engine.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"

namespace zarn::inline engine {
namespace {

/// Farther than any scene reaches.
constexpr float kLongestRay = 10'000;

// A passable body is hidden whatever the filter says, while a kinematic one stays visible without
// dynamicBodies. The flags and the layer are read as they are now, not as of the last sync.
bool Sees(const QueryFilter& filter, const ColliderProxy& proxy) {
    if (proxy.trigger && !filter.triggers) return false;
    const Rigidbody* body = proxy.body.Get();
    if (body && (body->passable || (!body->kinematic && !filter.dynamicBodies))) return false;
    return (filter.layers & LayerBit(proxy.collider->Node().Layer())) != 0;
}

// The half height is at least the radius, so a radius of 0.5 with a height of 0.6 becomes a sphere
// whose centre is 0.5 above the foot.
PlacedShape Placed(const Capsule& capsule) {
    const Vector3 halfSize(capsule.radius, std::max(capsule.radius, capsule.height / 2), capsule.radius);
    return {{Volume::Kind::Capsule, halfSize}, {capsule.foot + kUp * halfSize.y}};
}

}  // namespace

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()), contacts_(std::make_unique<ContactTracker>()) {}

// Defined here because the unique pointers need the complete types of the world and the tracker.
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    Physics& physics = Engine::Get<Physics>();
    physics.Sync();
    return physics.Cast({ray.origin, Normalized(ray.direction)}, maxDistance, {.layers = layers, .triggers = true});
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    auto& masks = Engine::Get<Physics>().world_->collisionMasks;
    // Both masks change together, since the world looks up only one side's mask when it tests a
    // pair.
    for (const auto [layer, other] : {std::pair(first, second), std::pair(second, first)})
        masks.at(layer) = collide ? masks.at(layer) | LayerBit(other) : masks.at(layer) & ~LayerBit(other);
}

LayerMask Physics::CollisionMask(int layer) const {
    return world_->collisionMasks.at(layer);
}

void Physics::Sync() {
    world_->Sync();
}

// The direction must have unit length, or the distances come out scaled. A zero or non-finite ray
// hits nothing.
std::optional<RaycastHit> Physics::Cast(const Ray& ray, float maxDistance, const QueryFilter& filter) const {
    std::optional<RaycastHit> nearest;
    if (ray.direction == Vector3() || !IsFinite(ray.origin + ray.direction)) return nearest;
    const float reach = std::min(maxDistance, kLongestRay);
    world_->Along(ray, reach, filter.layers, [&](const ColliderProxy& proxy, float within) {
        if (!Sees(filter, proxy)) return within;
        const auto hit = proxy.Raycast(ray, within);
        if (!hit) return within;
        nearest = hit;
        // Each hit shortens the ray for the proxies still to come, so the last hit stored is the
        // nearest.
        return hit->distance;
    });
    return nearest;
}

std::optional<RaycastHit> Physics::Sweep(const Capsule& capsule, Vector3 motion, const QueryFilter& filter) const {
    const PlacedShape shape = Placed(capsule);
    const float length = Length(motion);
    std::optional<RaycastHit> nearest;
    for (const ColliderProxy* proxy : world_->Near(Swept(shape.Box(), motion), filter.layers)) {
        if (!Sees(filter, *proxy)) continue;
        const auto contact = SweepShape(shape, motion, proxy->Placed());
        // Fractions are of the whole motion, so 0.25 of a motion of 8 is a distance of 2. On a tie
        // the first one found stays.
        if (contact && (!nearest || contact->fraction * length < nearest->distance))
            nearest = {proxy->collider, contact->point, contact->normal, contact->fraction * length};
    }
    return nearest;
}

std::vector<Penetration> Physics::Overlap(const Capsule& capsule, const QueryFilter& filter) const {
    const PlacedShape shape = Placed(capsule);
    std::vector<Penetration> found;
    for (const ColliderProxy* proxy : world_->Near(shape.Box(), filter.layers)) {
        if (!Sees(filter, *proxy)) continue;
        if (const auto contact = Penetrate(shape, proxy->Placed()))
            found.push_back({proxy->collider, contact->point, contact->normal, contact->depth});
    }
    return found;
}

void Physics::ReportCollision(Collider& own, const Collision& collision) {
    if (!own.proxy_ || !collision.other.proxy_) return;
    // The fraction stays at 1, which sorts this contact behind those met earlier in the step.
    contacts_->Add(*own.proxy_, *collision.other.proxy_,
                   {.point = collision.point,
                    .normal = collision.normal,
                    .relativeVelocity = collision.relativeVelocity,
                    .impulse = collision.impulse});
}

void Physics::StepPhysics() {
    world_->Step(*contacts_);
}

void Physics::DeliverContacts() {
    contacts_->Deliver();
}

}  // namespace zarn::inline engine
