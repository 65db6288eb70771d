#pragma once

#include <memory>

#include "config/combat/skill_def.h"
#include "engine/core/object.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::battle {

using config::WeaponFeatureDef;
class CreatureSkill;
class Hero;

/// The extra rule of a weapon of epic rarity or better. It lasts for one stage.
class IWeaponFeature : public Object {
public:
    virtual void Start() {}
    virtual void Stop() {}
    virtual void Update(float /*dTime*/) {}
    /// On the damage of a missile that has turned back towards the hero.
    virtual float GetDamageFactorOnReturn() const { return 1; }
};

/// Throws for a definition without a class or without values.
std::shared_ptr<IWeaponFeature> CreateWeaponFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon,
                                                    Hero& hero, protocol::ResourceRarity rarity);

}  // namespace zarn::battle
