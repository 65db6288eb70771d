#pragma once

#include <vector>

#include "model/battle/damage_instance.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

/// Hits on several creatures at once. Each gives those it hit, in order.
class DamagePatterns {
public:
    static std::vector<Creature*> DamageCreatures(Creature* source, const std::vector<Creature*>& targets, int damage,
                                                  DamageType type, DamageElement element, CreatureSkill* sourceSkill,
                                                  bool canHeadshot);
    /// Monsters when the source is the hero or a pet, otherwise the hero.
    static std::vector<Creature*> Area(Creature* source, const DVector3& centre, int damage, float radius,
                                       DamageElement element = DamageElement::Physical,
                                       CreatureSkill* sourceSkill = nullptr, bool canHeadshot = false);
    /// Monsters only. `angle` is the full opening, in degrees.
    static std::vector<Creature*> Cone(Creature& source, const DVector3& direction, int damage, float radius,
                                       float angle, CreatureSkill* sourceSkill, bool canHeadshot);
    /// Jumps on from `start`, which is not hit itself.
    static std::vector<Creature*> Chain(AiCreature& start, int damage, int jumps, float jumpDistance, bool canHeadshot);
};

class DamageEffects {
public:
    static void Knockback(Creature& target, DVector3 push);
    static void KnockbackFromSource(Creature& target, const Creature& source, float power);
};

}  // namespace zarn::battle
