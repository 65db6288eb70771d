/*
 * Resolves a melee blow at the moment it lands, either on the owner's target alone or on
 * everything in a cone. PerformAttack checks that the target is still close enough and shows a
 * miss if not; otherwise ApplyDamage deals the damage, then knocks each victim back, then calls
 * OnDamage for subclasses. The target is looked up again at each stage, since it may be gone.
 */
#include "model/skills/melee_weapon_skill.h"

#include <cmath>
#include <limits>

#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"

namespace zarn::battle {

namespace {

// Marks a setting as absent, which keeps 0 usable as a real value. NaN equals nothing, itself
// included, so test it with std::isnan.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

}  // namespace

MeleeWeaponSkill::MeleeWeaponSkill(const SkillDef& def, Creature& owner)
    : WeaponSkill(def, owner),
      cleaveAngle(config::Cfg::GetFloat(def.customParams, "cleaveAngle", kNone)),
      knockback(config::Cfg::GetFloat(def.customParams, "knockback", kNone)) {}

DVector3 MeleeWeaponSkill::GetTargetPosition() const {
    const Creature* target = owner_.target.Get();
    return target ? target->pos : DVector3::Zero;
}

void MeleeWeaponSkill::PerformAttack() {
    Creature* target = owner_.target.Get();
    if (!target || !target->behaviour) return;
    // A target that stepped back during the wind-up is still hit within a little more than the reach.
    const double reach = static_cast<double>((Range() + target->radius) * MaxRangeModifier);
    if (owner_.pos.SqrDistance(target->pos) > reach * reach) {
        if (CreatureBody* body = owner_.behaviour.Get()) body->ShowMiss();
        return;
    }
    PlaySound(SoundKey::Attack);
    ApplyDamage();
}

void MeleeWeaponSkill::ApplyDamage() {
    Creature* target = owner_.target.Get();
    if (!target) return;
    // Worked out once, so every victim of a cleave is dealt the same base value.
    const int damage = GetDamage();
    if (std::isnan(cleaveAngle)) {
        DamageController::CreatureDamage({.damageType = DamageType::Melee,
                                          .element = DamageElement::Physical,
                                          .source = &owner_,
                                          .sourceSkill = this,
                                          .target = target,
                                          .value = damage},
                                         true);
        ApplyKnockback(*target);
        OnDamage(*target);
        return;
    }
    const DVector3 direction = target->pos - owner_.pos;
    // The cone is handed the damage itself; the loop only adds the knockback and the callback for
    // the creatures it returns.
    for (Creature* victim :
         DamagePatterns::Cone(owner_, direction, damage, Range() + CleaveRangeAdjust, cleaveAngle, this, true)) {
        ApplyKnockback(*victim);
        OnDamage(*victim);
    }
}

void MeleeWeaponSkill::ApplyKnockback(Creature& target) const {
    if (!std::isnan(knockback)) DamageEffects::KnockbackFromSource(target, owner_, knockback);
}

}  // namespace zarn::battle
