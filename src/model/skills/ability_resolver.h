#pragma once

#include <vector>

#include "config/ability_type.h"
#include "config/resources/ability_resource.h"
#include "engine/core/object.h"

namespace zarn::battle {

using config::AbilityType;
class Hero;

/// Gives a hero its abilities. A service. Each is worked out from the hero as it is at that moment, so the order
/// counts.
class AbilityResolver final : public Object {
public:
    /// With the ability's row of the resource tables.
    void ApplyAbility(Hero& hero, AbilityType type) const;
    void ApplyAbilities(Hero& hero, const std::vector<AbilityType>& types) const;
    /// With a row given here. A hero without a body gets nothing.
    static void ApplyAbility(Hero& hero, const config::AbilityResource& resource);
};

/// Also re-times the weapon.
void AddAttackSpeedBonus(float bonus, Hero& hero);

}  // namespace zarn::battle
