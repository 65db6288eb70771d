#pragma once

#include "model/skills/weapon_skill.h"

namespace zarn::battle {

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
