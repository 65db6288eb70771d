#pragma once

#include "config/combat/skill_def.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

class Agent;
class CreatureSkill;
class Missile;

/// Makes and flies the missiles that skills fire. The level's object maker is the one in a scene; a test's stand-in
/// flies them itself. Found in the registry.
class MissileLauncher {
public:
    virtual ~MissileLauncher() = default;

    /// The one registered, which throws when there is none.
    static MissileLauncher& Current();

    /// A missile at `position`, with a fresh id, that waits for `Launch`. Its owner is where its damage comes from.
    virtual Missile& CreateMissile(const config::MissileDef& def, Agent& owner, const DVector3& position,
                                   int baseDamage, bool ownerIsHero, CreatureSkill* ownerSkill) = 0;
    /// Sends it off along its direction, with the lifetime, components and target that have been set.
    virtual void Launch(Missile& missile) = 0;
    /// Places a missile that has not begun to fly: it sets off from there, launched or not.
    virtual void MoveTo(Missile& missile, const DVector3& position) = 0;
};

}  // namespace zarn::battle
