#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace zarn::config {
struct SkillDef;
}

namespace zarn::battle {

class AiCreature;
class Creature;
class CreatureSkill;
class Hero;
class PetCreature;

ZARN_ENUM(DamageType, Melee, Ranged, Dot, System, Area);
ZARN_ENUM(DamageElement, Physical, Energy, Fire, Frost, Poison);

/// One hit. It is resolved on the spot, so don't keep it beyond the level.
struct DamageInstance {
    DamageType damageType = DamageType::Melee;
    DamageElement element = DamageElement::Physical;
    Creature* source = nullptr;  ///< None for obstacles, zones and chains.
    CreatureSkill* sourceSkill = nullptr;
    Creature* target = nullptr;
    int value = 0;  ///< Raw until it has been resolved.
    bool isCrit = false;
    bool missed = false;

    Hero* SourceHero() const;
    /// A pet is one too.
    AiCreature* SourceAiCreature() const;
    PetCreature* SourcePet() const;
    const config::SkillDef* SourceSkillDef() const;
    std::string ToString() const;
};

/// What the listeners of `Hero::OnHit` may change about one hit.
struct DamageModifiers {
    bool isHeadshot = false;
    float damageBonusIncrease = 0;
    float critBonusIncrease = 0;
    float critChanceIncrease = 0;
};

}  // namespace zarn::battle
