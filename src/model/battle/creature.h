#pragma once

#include <limits>
#include <string>

#include "model/battle/agent.h"
#include "model/battle/creature_body.h"
#include "model/battle/damage_instance.h"
#include "model/battle/effects.h"
#include "model/battle/param_value.h"

namespace zarn::battle {

class Navigation;

/// An agent with hit points.
class Creature : public Agent {
public:
    Creature(int id, const std::string& baseName) : Agent(id), name(baseName + std::to_string(id)) {}

    /// Where its shots start.
    DVector3 GetBarrelPoint() const;
    /// Null unless it is a monster or a pet.
    AiCreature* AsMonster();
    const AiCreature* AsMonster() const;
    bool IsBoss() const;

    std::string name;
    float radius = 0.1f;
    ParamValue hp;
    Ref<Creature> target;
    Effects effects;

    bool immune = false;
    bool frozen = false;
    bool stunned = false;
    bool hidden = false;  ///< Underground or incorporeal: not aimed at, and not caught by areas.
    float lastFreezeTime = -std::numeric_limits<float>::infinity();

    Ref<Navigation> navigation;
    Ref<CreatureBody> behaviour;  ///< Empty after death, and once its object is back in the pool.
    /// Each hit that this creature has dealt, resolved.
    Event<const DamageInstance&> OnDamage;
};

}  // namespace zarn::battle
