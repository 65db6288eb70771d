/*
 * Answers questions about a creature that depend on its body in the scene or on its being a
 * monster.
 */
#include "model/battle/creature.h"

#include "model/battle/ai_creature.h"

namespace zarn::battle {

DVector3 Creature::GetBarrelPoint() const {
    if (const CreatureBody* body = behaviour.Get()) {
        // Without a body or a muzzle point, shots start from the creature's own position.
        if (const auto muzzle = body->MuzzlePoint()) return ToDVector3(*muzzle);
    }
    return pos;
}

AiCreature* Creature::AsMonster() {
    return dynamic_cast<AiCreature*>(this);
}

const AiCreature* Creature::AsMonster() const {
    return dynamic_cast<const AiCreature*>(this);
}

bool Creature::IsBoss() const {
    // Null for a hero, who is therefore never a boss.
    const AiCreature* monster = AsMonster();
    return monster && monster->def.isBoss;
}

}  // namespace zarn::battle
