/*
 * Keeps a proxy for each collider in a spatial index and, if it is solid, in a Bullet world, and
 * advances the bodies by fixed steps. A sync brings the proxies up to date and gives each a role:
 * the solver moves hulls, walls stand in their way, and ghosts are left to the overlap tests. A
 * step syncs, accelerates the bodies, runs the solver, writes the result back to the scene and
 * reports the touches that the solver doesn't handle. The stages share moved_, hulls_ and the
 * syncs_ counter, so their order matters.
 */
#include "engine/core/time.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"

namespace zarn::inline engine {
namespace {

using Role = ColliderProxy::Role;

constexpr float kStep = Time::kPhysicsStep;
constexpr int kHullGroup = 1;
constexpr int kWallGroup = 2;
// Bullet creates contact points slightly before shapes meet. A point with a wider gap than this
// counts as a touch only if it carried an impulse.
constexpr float kTouchDistance = 0.01f;
/// A falling body that is slower than this lies on something, and is brought to a full stop.
constexpr float kRestSpeed = 0.03f;
/// Slower impacts don't bounce, so that bouncing ends.
constexpr float kBounceThreshold = 1;
/// The share of a hull that is swept, leaving room to slide along what it rests on.
constexpr float kSweptCore = 0.9f;

// Relies on Enter having set the user pointer. Proxies are allocated one by one, so their
// addresses hold while the vector grows.
ColliderProxy& ProxyOf(const btCollisionObject* object) {
    return *static_cast<ColliderProxy*>(object->getUserPointer());
}

float CombinedBounciness(const ColliderProxy& first, const ColliderProxy& second) {
    return std::max(first.collider->bounciness, second.collider->bounciness);
}

float CombinedBounciness(const btCollisionObject* first, const btCollisionObject* second) {
    return CombinedBounciness(ProxyOf(first), ProxyOf(second));
}

float CombinedFriction(const btCollisionObject* first, const btCollisionObject* second) {
    return std::min(ProxyOf(first).collider->friction, ProxyOf(second).collider->friction);
}

// The velocities are those from before the solver ran, so listeners learn how hard the two met and
// not how they parted. The trigger flag and the impulse are left to the caller.
ContactPair TouchAt(const ShapeContact& contact, const ColliderProxy& first, const ColliderProxy& second) {
    return {.fraction = contact.fraction,
            .point = contact.point,
            .normal = contact.normal,
            .relativeVelocity = second.startVelocity - first.startVelocity};
}

bool IsPassable(const ColliderProxy& proxy) {
    return proxy.syncedBody && proxy.syncedBody->passable;
}

// True for a hull against a hull or a wall. Two walls, or a pair with a ghost, are left to
// ReportOverlaps; without this split a pair would be tested twice.
bool SolverHandles(const ColliderProxy& first, const ColliderProxy& second) {
    if (first.role == Role::Ghost || second.role == Role::Ghost) return false;
    return first.role == Role::Hull || second.role == Role::Hull;
}

void Drift(Rigidbody& body) {
    GameObject& node = body.Node();
    node.Translate(body.velocity * kStep);
    // Angular velocity is in radians per second and the rotation takes degrees: pi over a step of
    // 0.02 s would be 3.6 degrees. Without a turn there is no axis to normalize, hence the test
    // below.
    const float turn = Length(body.angularVelocity) * kStep * kRadToDeg;
    if (turn > 0) node.SetRotation(AngleAxis(turn, Normalized(body.angularVelocity)) * node.Rotation());
}

}  // namespace

// Sweeps a sphere along the ray and finds nothing if it starts inside the volume. The sweep ends
// where the volume can no longer be: with half sizes of 1 and a centre 10 away, that is after
// about 11.73. The direction needs unit length for the fraction to convert into a distance.
std::optional<RaycastHit> ColliderProxy::Raycast(const Ray& ray, float maxDistance) const {
    if (!Meets(ray, maxDistance, box)) return std::nullopt;
    const PlacedShape tip{{Volume::Kind::Sphere}, {ray.origin}};
    if (Penetrate(tip, Placed())) return std::nullopt;

    // A needlessly long sweep loses precision.
    const float reach = std::min(maxDistance, Distance(ray.origin, pose.position) + Length(volume.halfSize));
    const auto contact = SweepShape(tip, ray.direction * reach, Placed());
    if (!contact) return std::nullopt;
    return RaycastHit{collider, contact->point, contact->normal, contact->fraction * reach};
}

// A shorter move can't carry the volume clean past something between two steps, so the plain
// overlap test is enough for it. Turning is not considered.
bool ColliderProxy::NeedsSweep() const {
    return syncedBody && syncedBody->continuous && Distance(stepStart.position, pose.position) > volume.Thickness() / 2;
}

PhysicsWorld::PhysicsWorld() {
    collisionMasks.fill(kAllLayers);
    // These two callbacks are globals of Bullet, so they apply to every Bullet world in the
    // process.
    gCalculateCombinedRestitutionCallback = CombinedBounciness;
    gCalculateCombinedFrictionCallback = CombinedFriction;
    world_.setGravity({0, 0, 0});  // Bodies get theirs from `Accelerate`, with or without a hull.
    // Bullet now refreshes the boxes of active objects only, which is why Place updates a moved
    // object's box itself.
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_restitutionVelocityThreshold = kBounceThreshold;
    solving.m_splitImpulsePenetrationThreshold = 0;  // Being pushed out of a wall never adds speed.
    solving.m_erp2 = 0.6f;
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet holds plain pointers to the objects, so they leave its world before they are freed.
    // Places emptied since the last sync are null.
    for (const auto& proxy : proxies_) {
        if (proxy) Leave(*proxy);
    }
}

// Serials rise and are not reused, so they can name a pair in the tracker. The proxy enters the
// index and gets its role at the next sync.
ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    ColliderProxy& proxy = *proxies_.emplace_back(std::make_unique<ColliderProxy>(collider, nextSerial_++));
    proxy.slot = proxies_.size() - 1;
    return proxy;
}

// Hundreds of shots end in a crowded second: each leaves an empty place, and the next sync closes them all at once.
void PhysicsWorld::Remove(ColliderProxy& proxy) {
    Leave(proxy);
    proxies_[proxy.slot].reset();
    ++removed_;
}

// Closing the gaps keeps the order, so proxies_ stays sorted by serial, and the slots are
// renumbered to match. Loops that don't test for null rely on this having run with no Remove
// since.
void PhysicsWorld::Compact() {
    if (removed_ == 0) return;
    std::erase(proxies_, nullptr);
    for (size_t slot = 0; slot < proxies_.size(); ++slot) proxies_[slot]->slot = slot;
    removed_ = 0;
}

bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* first, const btCollisionObject* second) {
    return world_.MayTouch(ProxyOf(first), ProxyOf(second));
}

// Reading one mask is enough because SetLayersCollide keeps both sides equal. Two colliders
// without a body also have equal bodies, both null, so scenery never touches scenery.
bool PhysicsWorld::MayTouch(const ColliderProxy& first, const ColliderProxy& second) const {
    return (collisionMasks[first.layer] & LayerBit(second.layer)) != 0 && first.syncedBody != second.syncedBody;
}

void PhysicsWorld::Sync() {
    // Raising the counter withdraws every body's claim to a hull at once, so it must come before
    // the proxies are synced.
    ++syncs_;
    Compact();
    for (const auto& proxy : proxies_) Sync(*proxy);
}

// A body moved by code goes as far in a step as it went since the last one; a dynamic one, at its velocity, is known
// once its acceleration is.
void PhysicsWorld::SyncForStep() {
    ++syncs_;
    Compact();
    moved_.clear();
    for (const auto& proxy : proxies_) {
        Sync(*proxy);
        if (const Rigidbody* body = proxy->syncedBody; body && !body->kinematic) {
            moved_.push_back(proxy.get());
            continue;
        }
        proxy->startVelocity = (proxy->pose.position - proxy->stepStart.position) / kStep;
    }
}

// Nothing but the bodies' motion has changed since the step's sync, so every proxy keeps its role.
void PhysicsWorld::FollowBodies() {
    for (const auto& proxy : proxies_) {
        if (proxy->node->PoseVersion() != proxy->poseVersion) Update(*proxy, proxy->role);
    }
}

bool PhysicsWorld::HasHull(const Rigidbody& body) const {
    return body.hullSync_ == syncs_;
}

// Gives a body at most one hull: the first eligible collider on the body's own object takes it and
// the rest become ghosts. Call this once per proxy and sync, because a second call would find the
// claim taken and turn the hull into a ghost.
Role PhysicsWorld::ClaimRole(const ColliderProxy& proxy) const {
    Rigidbody* body = proxy.syncedBody;
    if (proxy.trigger || (body && body->passable)) return Role::Ghost;
    if (!body || body->kinematic || !body->IsActiveAndEnabled()) return Role::Wall;
    if (HasHull(*body) || &body->Node() != proxy.node) return Role::Ghost;
    body->hullSync_ = syncs_;
    return Role::Hull;
}

void PhysicsWorld::Sync(ColliderProxy& proxy) {
    if (proxy.stale) proxy.body = proxy.collider->Body();
    proxy.syncedBody = proxy.body.Get();
    Update(proxy, ClaimRole(proxy));
}

// Does the least that the change calls for. A new role or volume takes the proxy out and enters it
// again, since its Bullet object has to be rebuilt; a new layer concerns the index alone; a new
// pose just moves it.
void PhysicsWorld::Update(ColliderProxy& proxy, Role role) {
    const Collider& collider = *proxy.collider;
    const bool stale = std::exchange(proxy.stale, false);
    const int layer = proxy.node->Layer();
    const uint32_t version = proxy.node->PoseVersion();
    const bool moved = std::exchange(proxy.poseVersion, version) != version;
    if (!moved && !stale && role == proxy.role && layer == proxy.layer) return;

    // A pose that is not a number would poison the whole broad phase.
    RigidPose pose = collider.WorldPose();
    if (!IsFinite(pose.position) || !std::isfinite(pose.rotation.w)) pose = proxy.pose;
    // A new proxy has come from nowhere, so it starts where it stands. Otherwise its first step
    // would give it a huge speed and sweep.
    if (proxy.role == Role::Unplaced) proxy.stepStart = pose;

    const Volume volume = collider.WorldVolume();
    if (role != proxy.role || volume != proxy.volume) {
        Leave(proxy);
        proxy.volume = volume;
        proxy.pose = pose;
        Enter(proxy, role);
        return;
    }
    if (layer != proxy.layer) {
        index_.Remove(proxy);
        index_.Insert(proxy, layer, proxy.box);
    }
    if (pose != proxy.pose) Place(proxy, pose);
}

// The volume and the pose must be set before this. Proxies that are not solid stop at the index.
void PhysicsWorld::Enter(ColliderProxy& proxy, Role role) {
    proxy.role = role;
    proxy.box = proxy.Placed().Box();
    index_.Insert(proxy, proxy.node->Layer(), proxy.box);
    if (!proxy.Solid()) return;

    proxy.solid = std::make_unique<SolidObject>();
    proxy.solid->shape = MakeShape(proxy.volume);
    btRigidBody& object = proxy.solid->object;
    object.setUserPointer(&proxy);
    object.setCollisionShape(proxy.solid->shape.get());
    // The mass only tells Bullet what is dynamic and what is static, and has to be set before the
    // object is added. LoadHull puts in the real mass before the solver runs.
    object.setMassProps(role == Role::Hull ? 1 : 0, {0, 0, 0});
    object.setCenterOfMassTransform(ToBullet(proxy.pose));
    object.setLinearVelocity({0, 0, 0});
    object.setAngularVelocity({0, 0, 0});
    // A hull must not fall asleep, because its velocity is loaded afresh at each step. Walls sleep
    // from the start.
    object.forceActivationState(role == Role::Hull ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (role == Role::Hull) return world_.addRigidBody(&object, kHullGroup, kHullGroup | kWallGroup);
    world_.addRigidBody(&object, kWallGroup, kHullGroup);
}

void PhysicsWorld::Leave(ColliderProxy& proxy) {
    index_.Remove(proxy);
    if (!proxy.solid) return;
    world_.removeRigidBody(&proxy.solid->object);
    proxy.solid.reset();
}

void PhysicsWorld::Place(ColliderProxy& proxy, const RigidPose& pose) {
    // Taken before the old pose is overwritten, as the index wants the motion as well as the new
    // box.
    const Vector3 motion = pose.position - proxy.pose.position;
    proxy.pose = pose;
    proxy.box = proxy.Placed().Box();
    index_.Move(proxy, proxy.box, motion);
    if (!proxy.solid) return;
    proxy.solid->object.setCenterOfMassTransform(ToBullet(pose));
    world_.updateSingleAabb(&proxy.solid->object);
}

void PhysicsWorld::Step(ContactTracker& contacts) {
    SyncForStep();
    for (Rigidbody* body : bodies_) {
        if (body->kinematic) continue;
        Accelerate(*body);
        // Without a hull the solver won't move the body, so it goes straight along its velocity
        // and nothing stops it.
        if (!HasHull(*body)) Drift(*body);
    }

    hulls_.clear();
    for (ColliderProxy* proxy : moved_) {
        // Copied after Accelerate, so it includes this step's gravity, and before the solver
        // changes it. StoreHull compares against it.
        proxy->startVelocity = proxy->syncedBody->velocity;
        if (proxy->role == Role::Hull) hulls_.push_back(proxy);
    }
    if (!hulls_.empty()) {
        for (ColliderProxy* hull : hulls_) LoadHull(*hull);
        // With zero substeps Bullet advances by exactly this time, once, and doesn't interpolate.
        world_.stepSimulation(kStep, 0);
        // Comes before StopAtWalls, because the tracker keeps the first report of a pair and the
        // solver's should win.
        ReportSolverContacts(contacts);
        for (ColliderProxy* hull : hulls_) {
            StopAtWalls(*hull, contacts);
            StoreHull(*hull);
        }
    }

    // Colliders that are not hulls but hang on a moved body catch up here, before overlaps are
    // tested at the new poses.
    FollowBodies();
    // A proxy's report reads only where the others are, never where they started.
    for (const auto& proxy : proxies_) {
        if (proxy->syncedBody) ReportOverlaps(*proxy, contacts);
        proxy->stepStart = proxy->pose;
    }
}

void PhysicsWorld::Accelerate(Rigidbody& body) {
    if (!IsFinite(body.velocity)) body.velocity = {};
    body.velocity += ((body.useGravity ? kGravity : Vector3()) + body.constantForce / body.mass) * kStep;
    // The clamp keeps strong drag from reversing the motion: a drag of 100 over 0.02 s would give
    // a factor of -1, and stops the body instead.
    body.velocity *= Clamp01(1 - body.drag * kStep);
    body.angularVelocity *= body.freezeRotation ? 0 : Clamp01(1 - body.angularDrag * kStep);
    if (body.freezeHeight) body.velocity.y = 0;
}

void PhysicsWorld::LoadHull(ColliderProxy& hull) {
    const Rigidbody& body = *hull.syncedBody;
    // Starting from the current pose leaves out what code moved the body by since the last step,
    // so a teleport is not swept.
    hull.stepStart = hull.pose;
    btVector3 inertia(0, 0, 0);
    btRigidBody& object = hull.solid->object;
    // Bullet takes an inertia of zero as infinite, so a body with frozen rotation can't be turned
    // by an impact.
    if (!body.freezeRotation) hull.solid->shape->calculateLocalInertia(body.mass, inertia);
    object.setLinearFactor({1, body.freezeHeight ? 0.f : 1.f, 1});
    object.setMassProps(body.mass, inertia);
    object.updateInertiaTensor();
    object.setLinearVelocity(ToBullet(body.velocity));
    object.setAngularVelocity(ToBullet(body.angularVelocity));
}

// Bullet's own continuous detection swallows the bounce.
void PhysicsWorld::StopAtWalls(ColliderProxy& hull, ContactTracker& contacts) {
    btRigidBody& object = hull.solid->object;
    // StoreHull reads this pose, so it is set even when no sweep follows.
    hull.pose = FromBullet(object.getWorldTransform());
    if (!hull.NeedsSweep()) return;

    const Vector3 motion = hull.pose.position - hull.stepStart.position;
    const PlacedShape core{{Volume::Kind::Sphere, Vector3(hull.volume.Thickness() * kSweptCore)}, hull.stepStart};
    ShapeContact first;
    const ColliderProxy* wall = nullptr;
    for (const ColliderProxy* other : Near(Swept(core.Box(), motion), collisionMasks[hull.layer])) {
        if (other->role == Role::Ghost || !MayTouch(hull, *other)) continue;
        const auto contact = SweepShape(core, motion, other->Placed());
        // The initial fraction is 1, so a wall reached only at the very end of the motion doesn't
        // count here.
        if (!contact || contact->fraction >= first.fraction) continue;
        first = *contact;
        wall = other;
    }
    if (!wall) return;

    const Vector3 velocity = FromBullet(object.getLinearVelocity());
    const float approach = std::max(0.f, -glm::dot(velocity, first.normal));
    // At a speed of 10 into the wall and a bounciness of 0.5 the change is 15, and the hull leaves
    // at 5. Motion along the wall is kept. If the solver has already turned the hull away, the
    // approach is zero and nothing is added.
    const Vector3 change = first.normal * approach * (1 + CombinedBounciness(hull, *wall));
    object.setLinearVelocity(ToBullet(velocity + change));
    hull.pose.position = hull.stepStart.position + motion * first.fraction;

    ContactPair touch = TouchAt(first, hull, *wall);
    touch.impulse = change * hull.syncedBody->mass;
    contacts.Add(hull, *wall, touch);
}

void PhysicsWorld::StoreHull(ColliderProxy& hull) {
    Rigidbody& body = *hull.syncedBody;
    body.velocity = FromBullet(hull.solid->object.getLinearVelocity());
    body.angularVelocity = FromBullet(hull.solid->object.getAngularVelocity());
    // Tells a body that something holds up from one at the top of its flight, which is just as
    // slow but was not slowed by a contact and must go on falling.
    const bool held = Length(body.velocity - hull.startVelocity) > kRestSpeed;
    if (body.useGravity && held && Length(body.velocity) < kRestSpeed) body.velocity = {};

    GameObject& node = body.Node();
    if (!body.freezeRotation) node.SetRotation(hull.pose.rotation);
    // Measured after the rotation is set, because turning the node also moves a collider that sits
    // off its centre.
    Vector3 shift = hull.pose.position - hull.collider->WorldPose().position;
    if (body.freezeHeight) shift.y = 0;
    node.Translate(shift);
    // The node may not have followed the solver fully, as with frozen height, so the proxy takes
    // the pose that really resulted.
    Place(hull, hull.collider->WorldPose());
}

void PhysicsWorld::ReportSolverContacts(ContactTracker& contacts) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const ColliderProxy& first = ProxyOf(manifold.getBody0());
        const ColliderProxy& second = ProxyOf(manifold.getBody1());
        // Bullet keeps a manifold and its old points while two boxes stay close, even after their
        // layers stop colliding. Emptied, it reports nothing below.
        if (!MayTouch(first, second)) manifold.clearManifold();
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() == 0) continue;
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            // Bullet's normal points from its second body to its first, which is the direction
            // ContactPair uses. The fraction of 0 sorts solver contacts before swept ones.
            ContactPair touch = TouchAt({FromBullet(point.getPositionWorldOnB()), normal, 0, 0}, first, second);
            touch.impulse = normal * point.getAppliedImpulse();
            contacts.Add(first, second, touch);
            break;
        }
    }
}

void PhysicsWorld::ReportOverlaps(const ColliderProxy& proxy, ContactTracker& contacts) {
    const bool sweeps = proxy.NeedsSweep();
    const Vector3 motion = sweeps ? proxy.pose.position - proxy.stepStart.position : Vector3();
    const PlacedShape shape = proxy.Placed();
    const PlacedShape start{proxy.volume, {proxy.pose.position - motion, proxy.pose.rotation}};

    const Bounds reach = Swept(shape.Box(), -motion);
    for (const ColliderProxy* other : Near(reach, collisionMasks[proxy.layer])) {
        // Proxies report in order of serial, so an earlier one with a body has already tested this
        // pair. A sweeping proxy tests again, as it may have passed through something the other
        // missed; the tracker drops a duplicate.
        const bool foundByOther = other->syncedBody && other->serial < proxy.serial && !sweeps;
        if (foundByOther || SolverHandles(proxy, *other) || !MayTouch(proxy, *other)) continue;
        const bool trigger = proxy.trigger || other->trigger;
        if (!trigger && (IsPassable(proxy) || IsPassable(*other))) continue;
        // The tree leaves room around a moving box, which the volume itself is often far from.
        if (!BoxesMeet(reach, other->box)) continue;

        const PlacedShape obstacle = other->Placed();
        std::optional<ShapeContact> contact;
        // A volume that overlapped at the start is judged by its end pose alone, so one that has
        // left a trigger by then no longer touches it. The end pose also decides when the sweep
        // finds nothing.
        if (sweeps && !Penetrate(start, obstacle)) contact = SweepShape(start, motion, obstacle);
        if (!contact) contact = Penetrate(shape, obstacle);
        if (!contact) continue;

        ContactPair touch = TouchAt(*contact, proxy, *other);
        touch.trigger = trigger;
        contacts.Add(proxy, *other, touch);
    }
}

// The result is a shared buffer that the next call overwrites, so a loop over it must not call
// Near again. It can include the asking proxy itself, which MayTouch rules out.
const std::vector<ColliderProxy*>& PhysicsWorld::Near(const Bounds& box, LayerMask layers) {
    near_.clear();
    index_.Find(box, layers, near_);
    return near_;
}

}  // namespace zarn::inline engine
