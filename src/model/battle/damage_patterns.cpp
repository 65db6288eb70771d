/*
 * Picks the targets of an area, cone or chain hit through `ObjectLocator` and sends them to
 * `DamageCreatures`, which builds one `DamageInstance` per target and has `DamageController`
 * resolve it. The patterns differ in whom they pick and in the damage type and element they pass
 * on. The knockback helpers deal no damage themselves; they put an effect on the target.
 */
#include "model/battle/damage_patterns.h"

#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/hero.h"
#include "model/battle/object_locator.h"
#include "model/battle/status_effects.h"

namespace zarn::battle {

std::vector<Creature*> DamagePatterns::DamageCreatures(Creature* source, const std::vector<Creature*>& targets,
                                                       int damage, DamageType type, DamageElement element,
                                                       CreatureSkill* sourceSkill, bool canHeadshot) {
    std::vector<Creature*> hit;
    Hero* hero = dynamic_cast<Hero*>(source);
    for (Creature* target : targets) {
        // A target without a behaviour is left out of the result too, so the returned list can be
        // shorter than `targets`.
        if (!target->behaviour) continue;
        // Fresh for each target, so that a bonus a listener grants against one doesn't carry over
        // to the next.
        DamageModifiers dm;
        const DamageInstance instance{.damageType = type,
                                      .element = element,
                                      .source = source,
                                      .sourceSkill = sourceSkill,
                                      .target = target,
                                      .value = damage};
        // Must come before `CreatureDamage`, which takes what the listeners wrote into `dm`. For
        // any source but a hero, `dm` keeps its defaults.
        if (hero && hero->OnHit.HasListeners()) hero->OnHit.Emit(*hero, *target, instance, dm);
        DamageController::CreatureDamage(instance, canHeadshot, dm);
        // `CreatureDamage` reports nothing back, so a target is listed even if it lost no hit
        // points.
        hit.push_back(target);
    }
    return hit;
}

std::vector<Creature*> DamagePatterns::Area(Creature* source, const DVector3& centre, int damage, float radius,
                                            DamageElement element, CreatureSkill* sourceSkill, bool canHeadshot) {
    // A null source fails both casts and so counts as the monsters' side.
    const bool heroSide = dynamic_cast<Hero*>(source) || dynamic_cast<PetCreature*>(source);
    const auto targets = ObjectLocator::Current().GetCreaturesInRadius(centre, radius, heroSide);
    return DamageCreatures(source, targets, damage, DamageType::Area, element, sourceSkill, canHeadshot);
}

std::vector<Creature*> DamagePatterns::Cone(Creature& source, const DVector3& direction, int damage, float radius,
                                            float angle, CreatureSkill* sourceSkill, bool canHeadshot) {
    const auto targets = ObjectLocator::Current().GetAiCreaturesInCone(source.pos, radius, direction, angle);
    return DamageCreatures(&source, targets, damage, DamageType::Melee, DamageElement::Physical, sourceSkill,
                           canHeadshot);
}

std::vector<Creature*> DamagePatterns::Chain(AiCreature& start, int damage, int jumps, float jumpDistance,
                                             bool canHeadshot) {
    auto chain = ObjectLocator::Current().GetChainNeighbors(start, jumps, jumpDistance);
    // The list has to open with `start`; erasing from an empty vector would be undefined.
    chain.erase(chain.begin());
    return DamageCreatures(nullptr, chain, damage, DamageType::Dot, DamageElement::Energy, nullptr, canHeadshot);
}

void DamageEffects::Knockback(Creature& target, DVector3 push) {
    // `push` is this call's own copy, so scaling it leaves the caller's vector alone. With a
    // factor of 0.5, (4, 0, 0) becomes (2, 0, 0); a creature that is no monster takes the full
    // push.
    if (const AiCreature* monster = target.AsMonster()) push.Scale(static_cast<double>(monster->def.knockbackFactor));
    target.effects.Add(KnockbackEffect::kName, std::make_shared<KnockbackEffect>(push));
}

void DamageEffects::KnockbackFromSource(Creature& target, const Creature& source, float power) {
    DVector3 push = target.pos - source.pos;
    // Two creatures on the same spot give the zero vector, which becomes (1, 0, 0), so the push
    // then goes along x. Otherwise only the direction counts: an offset of (3, 0, 4) with power 10
    // gives (6, 0, 8).
    push.SafeNormalize();
    Knockback(target, push.Scale(static_cast<double>(power)));
}

}  // namespace zarn::battle
