#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/tween/ease.h"
#include "model/battle/dvector3.h"

namespace zarn::inline engine {
class GameObject;
}

namespace zarn::battle {

class Creature;

class MovementUtils {
public:
    /// Along an arc. It ends the object's other tweens, and itself ends when the object goes back to its pool.
    static void Jump(GameObject& object, Vector3 target, float height, float duration, Ease ease, Action onComplete);
    /// The agent is off meanwhile. With a `distance` it lands that far towards the target, if there is ground nearby.
    static void Jump(NavMeshAgent& agent, Vector3 target, float height, float duration, Ease ease, float distance,
                     Action onComplete);
    /// Puts the object back on the ground.
    static void StopJump(GameObject& object, bool complete);
};

class NavMeshUtils {
public:
    static constexpr float AttackRaduisModifier = 0.9f;

    static float GetPathLength(const NavMeshPath& path);
    static bool TargetInWeaponRange(const Creature&) { return true; }
};

/// Squeezes vectors into a player action's parameters, keeping 24 bits of each number.
class VectorUtils {
public:
    static std::vector<int> PackToInts2(double x, double z);
    static DVector3 UnpackFromInts2(const std::vector<int>& packed);
    static std::vector<int> PackToInts3(const DVector3& v);
    static DVector3 UnpackFromInts3(const std::vector<int>& packed);
};

}  // namespace zarn::battle
