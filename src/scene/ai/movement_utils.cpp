/*
 * Moves objects along jump arcs with tweens, measures navigation paths and packs vectors into
 * integers. A jump by an agent first settles its landing point, then switches the agent off and
 * hands over to the plain jump, whose completion switches it on again. The packing methods come in
 * pairs that must agree on the order of the numbers.
 */
#include "scene/ai/movement_utils.h"

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "foundation/numbers/double_utils.h"

namespace zarn::battle {
namespace {

/// How near the recomputed landing point the mesh has to be.
constexpr float kLandingSearchDistance = 4;

Vector3 LandingPoint(const NavMeshAgent& agent, Vector3 target, float distance) {
    // Without a positive distance the jump goes all the way to the target.
    if (distance <= 0) return target;
    const Vector3 from = agent.Node().Position();
    const float degrees = SignedAngle(Flattened(target - from), Flattened(agent.Node().Forward()), kUp) + 90;
    const float radians = glm::radians(degrees);
    const Vector3 candidate(from.x + std::cos(radians) * distance, 0, from.z + std::sin(radians) * distance);
    // Falls back to the target itself when there is no mesh near enough to the candidate.
    return NavMesh::SamplePosition(candidate, kLandingSearchDistance).value_or(target);
}

}  // namespace

void MovementUtils::Jump(GameObject& object, Vector3 target, float height, float duration, Ease ease,
                         Action onComplete) {
    Tweens::Kill(object);
    // The start is a local position, so `target` has to be in the parent's space too.
    const Vector3 from = object.LocalPosition();
    // The height is added to the midpoint of both ends: from (0, 0, 0) to (4, 0, 0) with a height
    // of 2, the top is (2, 2, 0).
    const Vector3 top = (from + target) / 2.f + Vector3(0, height, 0);
    Tweens::LocalPath(object, {top, target}, duration)
        .SetEase(ease)
        .OnComplete({object, [onComplete = std::move(onComplete)] { onComplete(); }});
}

void MovementUtils::Jump(NavMeshAgent& agent, Vector3 target, float height, float duration, Ease ease, float distance,
                         Action onComplete) {
    const Vector3 landing = LandingPoint(agent, target, distance);
    // An enabled agent would steer the object against the tween.
    agent.SetEnabled(false);
    Ref<NavMeshAgent> kept = &agent;
    Jump(agent.Node(), landing, height, duration, ease, {agent.Node(), [kept, onComplete = std::move(onComplete)] {
                                                             // The agent may be gone by the time of landing. It
                                                             // is enabled before the caller's callback, which can
                                                             // then give it orders.
                                                             if (kept) kept->SetEnabled(true);
                                                             onComplete();
                                                         }});
}

void MovementUtils::StopJump(GameObject& object, bool complete) {
    if (complete) {
        Tweens::Complete(object);
    } else {
        Tweens::Kill(object);
    }
    const Vector3 at = object.LocalPosition();
    // A killed arc leaves the object in mid-air, so its height is zeroed while x and z stay.
    object.SetLocalPosition({at.x, 0, at.z});
}

float NavMeshUtils::GetPathLength(const NavMeshPath& path) {
    // Zero therefore also stands for "no path", not just for "already there".
    if (path.status == PathStatus::Invalid || path.corners.size() < 2) return 0;
    float length = 0;
    // Corners (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7.
    for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

std::vector<int> VectorUtils::PackToInts2(double x, double z) {
    // The height is dropped, and unpacking puts 0 in its place.
    return {DoubleUtils::PackToInt(x), DoubleUtils::PackToInt(z)};
}

DVector3 VectorUtils::UnpackFromInts2(const std::vector<int>& packed) {
    // `at` throws when there are fewer than two numbers; further ones are ignored.
    return {DoubleUtils::UnpackFromInt(packed.at(0)), 0, DoubleUtils::UnpackFromInt(packed.at(1))};
}

std::vector<int> VectorUtils::PackToInts3(const DVector3& v) {
    return {DoubleUtils::PackToInt(v.x), DoubleUtils::PackToInt(v.y), DoubleUtils::PackToInt(v.z)};
}

DVector3 VectorUtils::UnpackFromInts3(const std::vector<int>& packed) {
    return {DoubleUtils::UnpackFromInt(packed.at(0)), DoubleUtils::UnpackFromInt(packed.at(1)),
            DoubleUtils::UnpackFromInt(packed.at(2))};
}

}  // namespace zarn::battle
