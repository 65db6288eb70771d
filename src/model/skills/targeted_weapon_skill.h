#pragma once

#include "model/skills/weapon_skill.h"

namespace zarn::inline engine {
class GameObject;
}

namespace zarn::battle {

/// Shows a skill's aiming line in the scene. A level registers one; a battle without a scene has none and shows no aim.
class AimPainter {
public:
    virtual ~AimPainter() = default;

    /// A line from `origin` along the unit `direction`, turned back by walls up to `bounces` times; empty when the
    /// first ray meets nothing.
    virtual Ref<GameObject> DrawAim(const Creature& owner, Vector3 origin, Vector3 direction, int bounces,
                                    bool ignoresWalls) = 0;
    virtual void DisposeAim(GameObject& aim) = 0;
};

/// A weapon skill that remembers where its target stood, and can draw a line to there.
class TargetedWeaponSkill : public WeaponSkill {
public:
    void Start() override;
    void Halt() override;
    DVector3 GetTargetPosition() const override;

    int bounces = 0;
    bool pierce = false;

protected:
    TargetedWeaponSkill(const SkillDef& def, Creature& owner);

    /// Takes the aiming lines away.
    void PerformAttack() override { DisposeAim(); }
    void OnUpdate() override;
    virtual void UpdateAim();
    virtual void DrawAimToTarget();

    /// `targetPos_`, which an instant skill has lost by the time it attacks; else where the target, or the owner, is.
    DVector3 TargetPos() const;
    /// Adds a line from the owner along a unit direction, with the skill's bounces.
    void DrawAim(Vector3 direction);
    void DisposeAim();

    std::optional<DVector3> targetPos_;
    float obstacleCollisionDamageFactor_;
    bool drawAim_;

private:
    std::vector<Ref<GameObject>> aimObjects_;
};

}  // namespace zarn::battle
