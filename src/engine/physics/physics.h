#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace zarn::inline engine {

class ContactTracker;
class PhysicsWorld;

inline constexpr Vector3 kGravity{0, -9.81f, 0};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = false;
    bool dynamicBodies = true;
};

/// An upright capsule for queries; a sphere when it is no higher than it is wide.
struct Capsule {
    Vector3 foot;  ///< The lowest point.
    float radius = 0;
    float height = 0;
};

/// How a query's volume overlaps a collider.
struct Penetration {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  ///< The way out of the collider.
    float depth = 0;
};

/// Steps the bodies, reports contacts and answers questions about the colliders.
class Physics : public System {
public:
    Physics();
    ~Physics() override;

    /// The nearest volume along a ray, triggers included, other than those the ray starts in.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             LayerMask layers = kAllLayers);

    /// Objects on two layers that don't collide neither stop nor report each other. At first all do.
    static void SetLayersCollide(int first, int second, bool collide);
    /// The layers that collide with this one.
    LayerMask CollisionMask(int layer) const;

    /// Takes in what has moved. The queries below, made for asking many times in a row, see the world as of this call
    /// or the last step.
    void Sync();
    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance, const QueryFilter& filter) const;
    /// The first collider that the capsule would run into. One that it touches already counts only when approached.
    std::optional<RaycastHit> Sweep(const Capsule& capsule, Vector3 motion, const QueryFilter& filter) const;
    std::vector<Penetration> Overlap(const Capsule& capsule, const QueryFilter& filter) const;

    /// Adds a contact that a mover found for itself to those of the current step.
    void ReportCollision(Collider& own, const Collision& collision);

private:
    friend class Collider;
    friend class Rigidbody;

    void StepPhysics() override;
    void DeliverContacts() override;

    std::unique_ptr<PhysicsWorld> world_;
    std::unique_ptr<ContactTracker> contacts_;
};

}  // namespace zarn::inline engine
