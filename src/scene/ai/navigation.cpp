/*
 * Moves an object every frame towards a target point or, failing that, along a direction. The base
 * class keeps the target, the direction and the reported speed, and leaves the actual movement to
 * its subclasses. One lets a mesh agent find the way, one steps in straight lines inside a box,
 * and one drives a rigid body. The pace comes from the creature's own speed, read anew each time.
 */
#include "scene/ai/navigation.h"

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "scene/agents/agent_behaviour.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {
namespace {

constexpr float kPausedAgentSpeed = 0.01f;
constexpr float kStillFrameTime = 1e-5f;

float HorizontalSqrDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

void AbstractNavigation::SetDirection(Vector3 direction) {
    // Has to come first, as it resets the direction too.
    ClearTarget();
    direction_ = direction;
}

void AbstractNavigation::SetTargetPoint(Vector3 point) {
    // The limit is a squared distance: 0.16 means 0.4 units. A refused point leaves the previous
    // target in force.
    if (!IsAlive() || !CanReachPoint(point) || LengthSquared(point - Node().Position()) <= kSqrStopDistance) return;
    targetPoint_ = point;
    OnTargetPointSet();
}

void AbstractNavigation::ClearTarget() {
    targetPoint_.reset();
    direction_.reset();
}

bool AbstractNavigation::IsNearTarget() const {
    // Height is ignored, so a point above or below the object still counts as reached.
    return !targetPoint_ || HorizontalSqrDistance(Node().Position(), *targetPoint_) < kSqrStopDistance;
}

AgentBehaviour& AbstractNavigation::Behaviour() const {
    return Node().Get<AgentBehaviour>();
}

float AbstractNavigation::Speed() const {
    const AgentBehaviour& behaviour = Behaviour();
    return behaviour.agent ? behaviour.agent->speed : 0;
}

void AbstractNavigation::Update() {
    // Target, direction and reported speed all stay as they are, so movement resumes where it left
    // off.
    if (paused_) return;
    if (targetPoint_) {
        MoveToTarget();
    } else if (direction_) {
        MoveAtDirection();
    } else {
        currentSpeedValue_ = 0;
    }
}

NavMeshNavigation::NavMeshNavigation() : agent(Node().GetOrAdd<NavMeshAgent>()) {}

void NavMeshNavigation::InstantMove(Vector3 offset) {
    if (agent.IsEnabled()) agent.Move(offset);
}

void NavMeshNavigation::ClearTarget() {
    AbstractNavigation::ClearTarget();
    if (agent.IsActiveAndEnabled() && agent.IsOnNavMesh()) {
        agent.isStopped = true;
        agent.ResetPath();
    }
}

bool NavMeshNavigation::CanReachPoint(Vector3 point) const {
    // A path that gets only part of the way does not count.
    return agent.CalculatePath(point).status == PathStatus::Complete;
}

NavMeshHit NavMeshNavigation::GetRaycastHit(Vector3 target) const {
    return agent.Raycast(target);
}

void NavMeshNavigation::SetPaused(bool paused) {
    paused_ = paused;
    // The agent keeps its path and merely creeps while paused.
    if (agent.IsActiveAndEnabled() && agent.IsOnNavMesh()) agent.speed = paused ? kPausedAgentSpeed : Speed();
}

void NavMeshNavigation::MoveAtDirection() {
    // The direction's length scales the pace: length 0.5 at speed 4 gives 2 units a second.
    agent.Move(*direction_ * Speed() * Time::DeltaTime());
    currentSpeedValue_ = Speed() * Length(*direction_);
}

void NavMeshNavigation::MoveToTarget() {
    // The agent is off during a jump; the target waits until it is on again.
    if (!agent.IsEnabled()) return;
    if (IsNearTarget()) return ClearTarget();
    // The agent does the moving, and this only reports it. The value is a velocity, not a unit
    // vector, so `ClearTarget` must drop it on arrival, or it would go on as a directed move.
    direction_ = agent.Velocity();
    agent.speed = Speed();
    currentSpeedValue_ = Length(agent.Velocity());
}

void NavMeshNavigation::OnTargetPointSet() {
    agent.ResetPath();
    agent.SetDestination(*targetPoint_);
    // Undoes the stop that `ClearTarget` leaves behind.
    agent.isStopped = false;
}

void SimpleNavigation::InstantMove(Vector3 offset) {
    const Vector3 here = Node().Position();
    const Vector3 next(here.x + offset.x, 0, here.z + offset.z);
    // A move that would end outside is dropped whole, not shortened to the edge.
    if (!CanReachPoint(next)) return;
    Node().SetPosition(next);
    if (const auto& agent = Behaviour().agent) agent->Place(next.x, next.z);
}

bool SimpleNavigation::CanReachPoint(Vector3 point) const {
    const BoxCollider* walkArea = SceneObjects::Current().walkArea.Get();
    // Without a walk area no point can be reached, so the object stays put.
    if (!walkArea) return false;
    const Bounds area = walkArea->WorldBounds();
    return point.x >= area.min.x && point.x <= area.max.x && point.z >= area.min.z && point.z <= area.max.z;
}

void SimpleNavigation::MoveToTarget() {
    if (IsNearTarget()) return ClearTarget();
    const float frameTime = Time::DeltaTime();
    // While time stands still, the last direction and speed are kept.
    if (frameTime < kStillFrameTime) return;
    const Vector3 here = Node().Position();
    const Vector3 step = Normalized(*targetPoint_ - here);
    const float speed = Speed();
    const Vector3 next(here.x + step.x * speed * frameTime, 0, here.z + step.z * speed * frameTime);
    if (CanReachPoint(next)) Node().SetPosition(next);
    direction_ = step;
    currentSpeedValue_ = speed;
}

void CcpNavigation::MoveAtDirection() {
    // Physics applies the frame time, so it must not be multiplied in here.
    Node().Get<Rigidbody>().velocity = *direction_ * Speed();
    currentSpeedValue_ = Speed() * Length(*direction_);
}

}  // namespace zarn::battle
