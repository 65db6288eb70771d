/*
 * Sets up a missile from its definition and resolves its links to skill and owner.
 */
#include "model/battle/missile.h"

#include "engine/core/random_source.h"
#include "model/battle/creature.h"

namespace zarn::battle {

// `def` is declared before `maxLifetime`, so the lifetime is read from the finished member and not
// from the moved-from parameter.
Missile::Missile(int id, MissileDef definition, int damage)
    : Agent(id), def(std::move(definition)), damage(damage), maxLifetime(def.maxLifetime) {
    speed = def.speed;
}

void Missile::SetOwnerSkill(CreatureSkill* skill) {
    ownerSkill_ = skill;
    ownerSkillDef_ = skill ? &skill->Def() : nullptr;
}

Creature* Missile::OwnerCreature() const {
    return dynamic_cast<Creature*>(owner.Get());
}

float Missile::GetLifetimeAdjustment() const {
    return def.randomLifetimeAdjustment ? RandomSource::Shared().Range(0.0f, def.lifetimeAdjustment)
                                        : def.lifetimeAdjustment;
}

}  // namespace zarn::battle
