#pragma once

#include "model/skills/weapon_skill.h"

namespace zarn::battle {

/// A blow at the target, or at every monster in a cone.
class MeleeWeaponSkill : public WeaponSkill {
public:
    /// A target that has stepped back during the wind-up is still hit within this many ranges.
    static constexpr float MaxRangeModifier = 1.6f;
    static constexpr float CleaveRangeAdjust = 0.6f;

    MeleeWeaponSkill(const SkillDef& def, Creature& owner);

    DVector3 GetTargetPosition() const override;

    float cleaveAngle;  ///< The full opening in degrees; NaN for a single target.
    float knockback;    ///< NaN for none.

protected:
    void PerformAttack() override;
    /// For every creature that the blow reached.
    virtual void OnDamage(Creature& /*victim*/) {}
    void ApplyDamage();
    void ApplyKnockback(Creature& target) const;
};

}  // namespace zarn::battle
