#pragma once

#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider_index_internal.h"
#include "engine/physics/convex_internal.h"

namespace zarn::inline engine {

class ContactTracker;

/// An enabled collider as the solver knows it.
struct ColliderProxy {
    enum class Role {
        Unplaced,  ///< Not yet synced.
        Wall,      ///< Stops hulls. Kinematic bodies are walls too: they displace a hull but lend it no speed.
        Hull,      ///< What a dynamic body rests and bounces on.
        Ghost,     ///< Unknown to the solver: triggers, passable bodies, a dynamic body's further colliders.
    };

    /// Whether Bullet's world holds it.
    bool Solid() const { return role == Role::Wall || role == Role::Hull; }

    ColliderProxy(Collider& owner, uint64_t number) : collider(&owner), serial(number) {}

    PlacedShape Placed() const { return {volume, pose}; }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    /// Whether the motion of this step could have jumped over something.
    bool NeedsSweep() const;

    // What every sync reads comes first, together, and Bullet's large object last: a crowd has thousands of these.
    Collider* collider;
    uint64_t serial;  ///< New at every enabling.
    uint32_t poseVersion = 0;
    bool stale = true;
    Role role = Role::Unplaced;
    int layer = 0;  ///< Its object's, as of the last sync.
    Ref<Rigidbody> body;
    RigidPose pose;
    RigidPose stepStart;
    Vector3 startVelocity;
    Volume volume;
    btDbvtNode* leaf = nullptr;  ///< In the index, while placed.
    Lifetime life;
    std::unique_ptr<btConvexShape> shape;
    btRigidBody object{0, nullptr, nullptr};
};

/// Keeps Bullet's world in step with the scene. Bullet's world holds only what the solver needs, walls and hulls;
/// every collider is in the index, which answers the questions and finds the overlaps.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void Add(Rigidbody& body) { bodies_.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(bodies_, &body); }

    void Sync();
    void Step(ContactTracker& contacts);

    /// The colliders on the layers whose boxes meet this one. Valid until the next call.
    const std::vector<ColliderProxy*>& Near(const Bounds& box, LayerMask layers);
    /// Shows `visit` those along a ray as `ColliderIndex::Along` does.
    template <class Visit>
    void Along(const Ray& ray, float distance, LayerMask layers, const Visit& visit) {
        index_.Along(ray, distance, layers, visit);
    }

    std::array<LayerMask, 32> collisionMasks;

private:
    /// Asks the layer matrix about every pair in every step, so that a change of layer shows at once.
    class Dispatcher : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& world)
            : btCollisionDispatcher(&configuration), world_(world) {}

        bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;

    private:
        const PhysicsWorld& world_;
    };

    bool MayTouch(const ColliderProxy& first, const ColliderProxy& second) const;
    ColliderProxy::Role ClaimRole(const ColliderProxy& proxy) const;
    /// Whether one of its colliders took the hull in the last sync.
    bool HasHull(const Rigidbody& body) const;
    void Sync(ColliderProxy& proxy);
    void Enter(ColliderProxy& proxy, ColliderProxy::Role role);
    void Leave(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy, const RigidPose& pose);

    void Accelerate(Rigidbody& body);
    void LoadHull(ColliderProxy& hull);
    void StoreHull(ColliderProxy& hull);
    void StopAtWalls(ColliderProxy& hull, ContactTracker& contacts);
    void ReportSolverContacts(ContactTracker& contacts);
    void ReportOverlaps(const ColliderProxy& proxy, ContactTracker& contacts);

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_{configuration_, *this};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    ColliderIndex index_;
    std::vector<std::unique_ptr<ColliderProxy>> proxies_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ColliderProxy*> near_;
    uint64_t nextSerial_ = 1;
    uint64_t syncs_ = 0;
};

/// The box that another covers on its way.
inline Bounds Swept(const Bounds& box, Vector3 motion) {
    return {glm::min(box.min, box.min + motion), glm::max(box.max, box.max + motion)};
}

}  // namespace zarn::inline engine
