/*
 * Deals out what a circling sphere does to a monster that it touches. `Arm` copies the values out
 * of the ability's `SphereArms`, and `HandleCollision` uses that copy at each touch, so arming has
 * to come first. Both handlers share `Strike` for the direct hit.
 */
#include "scene/agents/sphere_handlers.h"

#include "engine/core/console.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/hero.h"
#include "model/battle/hero_body.h"
#include "model/battle/missile_components.h"

namespace zarn::battle {
namespace {

void Strike(AiCreature& monster, Creature* source, DamageElement element, int value) {
    // A handler not yet armed has a damage of 0 and deals no hit.
    if (value <= 0) return;
    DamageController::CreatureDamage(
        {.damageType = DamageType::Ranged, .element = element, .source = source, .target = &monster, .value = value},
        false);
}

}  // namespace

void EffectOnCollision::Arm(const SphereArms& arms) {
    effect = arms.effect;
    baseDamage = arms.baseDamage;
    damageElement = arms.element;
    source = arms.source;
}

void EffectOnCollision::HandleCollision(AiCreature& monster) {
    Strike(monster, source.Get(), damageElement, baseDamage);
    // The hit has already landed by now; a missing effect costs the monster only its copy.
    if (!effect) return Console::LogError("Effect is not set on EffectOnCollision before activation!");
    monster.effects.AddClone(*effect);
}

void ShockOnCollision::Arm(const SphereArms& arms) {
    baseDamage = arms.baseDamage;
    chainDamage = arms.chainDamage;
    source = arms.source;
}

void ShockOnCollision::HandleCollision(AiCreature& monster) {
    Strike(monster, source.Get(), DamageElement::Energy, baseDamage);
    ChainBolt(chainDamage).Strike(monster);
}

}  // namespace zarn::battle
