#pragma once

#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider_index_internal.h"
#include "engine/physics/convex_internal.h"

namespace zarn::inline engine {

class ContactTracker;

/// What Bullet's world holds of a wall or a hull.
struct SolidObject {
    std::unique_ptr<btConvexShape> shape;
    btRigidBody object{0, nullptr, nullptr};
};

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

    ColliderProxy(Collider& owner, uint64_t number)
        : collider(&owner), node(&owner.Node()), serial(number), trigger(owner.IsTrigger()) {}

    PlacedShape Placed() const { return {volume, pose}; }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    /// Whether the motion of this step could have jumped over something.
    bool NeedsSweep() const;

    // A crowd has thousands of these, walked several times a step: what the walks read comes first, together, and
    // the solver's large object lives apart, for the few that it holds.
    Collider* collider;
    const GameObject* node;  ///< The collider's, read at every sync without going through the collider.
    uint64_t serial;         ///< New at every enabling.
    uint32_t poseVersion = 0;
    bool stale = true;
    bool trigger;
    Role role = Role::Unplaced;
    int layer = 0;    ///< Its object's, as of the last sync.
    size_t slot = 0;  ///< Its place in the world's list.
    Ref<Rigidbody> body;
    /// The body as of the last sync, if it was alive then; no body dies during a step, which begins with a sync.
    Rigidbody* syncedBody = nullptr;
    RigidPose pose;
    RigidPose stepStart;
    Vector3 startVelocity;
    Volume volume;
    Bounds box;                  ///< Around the volume where it stands.
    btDbvtNode* leaf = nullptr;  ///< In the index, while placed.
    Bounds room;                 ///< The leaf's box, which leaves the volume room to move.
    Lifetime life;
    std::unique_ptr<SolidObject> solid;  ///< While the role is solid.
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

    /// As of the last sync.
    bool MayTouch(const ColliderProxy& first, const ColliderProxy& second) const;
    ColliderProxy::Role ClaimRole(const ColliderProxy& proxy) const;
    /// Whether one of its colliders took the hull in the last sync.
    bool HasHull(const Rigidbody& body) const;
    /// Drops the places of the proxies that were removed, keeping the order of the rest.
    void Compact();
    void Sync(ColliderProxy& proxy);
    /// Takes in what the proxy's object has become, for the role it has taken.
    void Update(ColliderProxy& proxy, ColliderProxy::Role role);
    /// Takes in the motion of the step's start, and where each proxy stood then.
    void SyncForStep();
    /// Takes in where the bodies have moved their objects to, and whatever those carry.
    void FollowBodies();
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
    /// In the order of enabling, with an empty place for each removed since the last sync.
    std::vector<std::unique_ptr<ColliderProxy>> proxies_;
    size_t removed_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<ColliderProxy*> near_;
    std::vector<ColliderProxy*> moved_;  ///< Those of dynamic bodies, in a step.
    std::vector<ColliderProxy*> hulls_;
    uint64_t nextSerial_ = 1;
    uint64_t syncs_ = 0;
};

/// The box that another covers on its way.
inline Bounds Swept(const Bounds& box, Vector3 motion) {
    return {glm::min(box.min, box.min + motion), glm::max(box.max, box.max + motion)};
}

}  // namespace zarn::inline engine
