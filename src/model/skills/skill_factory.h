#pragma once

#include <memory>

#include "model/skills/creature_skill.h"
#include "protocol/profile/item_kinds.h"

// Skills from their definitions. A definition that is missing or faulty is reported and gives null.

namespace zarn::battle {

class ActiveSkill;
class Creature;
class Hero;
class IWeaponFeature;

SkillPtr MakeSkillInstance(const SkillDef& def, Creature& owner);
SkillPtr MakeSkillInstance(int id, Creature& owner);
/// One entry for each definition, in order.
Skills MakeSkillInstances(const config::SkillDefs& defs, Creature& owner);

std::shared_ptr<ActiveSkill> MakeActiveSkillInstance(int id, Hero& hero);
/// Also null, quietly, for a weapon without a feature. The feature has not been started.
std::shared_ptr<IWeaponFeature> MakeWeaponFeatureInstance(const CreatureSkill* weapon, Hero& hero,
                                                          protocol::ResourceRarity rarity);

}  // namespace zarn::battle
