/*
 * Narrows a hit's plain `source` pointer to the kind of creature a caller needs, and prints the
 * hit as text. The casts give null both for a hit without a source and for a source of another
 * kind, so one check covers both.
 */
#include "model/battle/damage_instance.h"

#include <fmt/format.h>

#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"

namespace zarn::battle {

Hero* DamageInstance::SourceHero() const {
    return dynamic_cast<Hero*>(source);
}

AiCreature* DamageInstance::SourceAiCreature() const {
    return dynamic_cast<AiCreature*>(source);
}

PetCreature* DamageInstance::SourcePet() const {
    return dynamic_cast<PetCreature*>(source);
}

const config::SkillDef* DamageInstance::SourceSkillDef() const {
    return sourceSkill ? &sourceSkill->Def() : nullptr;
}

std::string DamageInstance::ToString() const {
    // Hits without a source, skill or target are valid, so each pointer is tested before it is
    // read.
    return fmt::format("damageType: {}, source: {}, sourceSkill: {}, target: {}, value: {}, isCrit: {}",
                       EnumName(damageType), source ? source->name : "null",
                       sourceSkill ? sourceSkill->Def().ToString() : "null", target ? target->name : "null", value,
                       isCrit);
}

}  // namespace zarn::battle
