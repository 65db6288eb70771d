/*
 * Resolves a hit from raw value to the damage a body takes, and keeps the run's counters up to
 * date. AnnouncedDamage lets the hero's OnHit listeners hear of the blow first, then hands over to
 * CreatureDamage. That method applies the bonuses of the hero, pet or monster behind the hit, then
 * the dodge and defences if a hero is the target, and finally passes the result to the target's
 * body. Counters, statistics and OnDamage are served around that last call, and their order
 * matters because some read hit points before the blow and some after.
 */
#include "model/battle/damage_controller.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"

namespace zarn::battle {

namespace {

/// The run's battle-pass counters, when a profile is running one.
model::SceneData* RunState() {
    model::UserProfile* profile = GameRegister::Find<model::UserProfile>();
    return profile ? &profile->sceneData : nullptr;
}

bool IsEnemy(const Creature& target) {
    return !dynamic_cast<const Hero*>(&target) && !dynamic_cast<const PetCreature*>(&target);
}

void CountDamageToEnemy(model::SceneData* run, const Creature& target, float damage) {
    // Must run before the blow lands, because it caps the damage at the hit points left: 50 damage
    // to a monster with 20 counts as 20. Immune targets add nothing.
    if (run && IsEnemy(target) && !target.immune)
        run->damageToEnemies += std::min(damage, static_cast<float>(target.hp.value));
}

/// Only the hit that takes the last hit points counts, however many more land on the body in that frame.
void CountKill(model::SceneData* run, const Creature& target, bool wasAlive) {
    if (run && IsEnemy(target) && wasAlive && target.hp.value <= 0) ++run->enemiesKilled;
}

float ElementModifier(const model::HeroParams& p, DamageElement element) {
    switch (element) {
        case DamageElement::Energy: return p.energyDamageModifier;
        case DamageElement::Fire: return p.fireDamageModifier;
        case DamageElement::Frost: return p.frostDamageModifier;
        case DamageElement::Poison: return p.poisonDamageModifier;
        case DamageElement::Physical: break;
    }
    return 1;
}

float RandomValue() {
    return RandomSource::Shared().Value();
}

}  // namespace

void DamageController::CreatureDamage(DamageInstance instance, bool canHeadstrike, const DamageModifiers& dm) {
    Creature* target = instance.target;
    // A creature without a body, as after death, takes no hit, and nothing is counted or
    // announced.
    if (!target || !target->behaviour) return;
    float d = static_cast<float>(instance.value);
    Hero* hero = instance.SourceHero();
    model::SceneData* run = RunState();

    if (hero) {
        // Rolled before ApplyHeroBonuses, which reads `isCrit` from the instance.
        instance.isCrit = CheckCrit(hero->heroParams.critChance + dm.critChanceIncrease);
        d = ApplyHeroBonuses(*hero, instance, dm);
        // A blow that would kill anyway is never turned into a headshot. The chance is rolled
        // last, so no random number is drawn when `isHeadshot` already decides or the blow is not
        // allowed to headstrike.
        const bool headshot =
            d < static_cast<float>(target->hp.value) &&
            (dm.isHeadshot || (canHeadstrike && CheckHeadstrike(*target, hero->heroParams.headshotChance)));
        if (headshot) {
            const bool wasAlive = target->hp.value > 0;
            // A headshot is credited with all the hit points left, which have to be read before
            // ApplyHeadstrike takes them.
            CountDamageToEnemy(run, *target, static_cast<float>(target->hp.value));
            ApplyHeadstrike(*target, *hero);
            CountKill(run, *target, wasAlive);
            // A headshot ends here: it is recorded through OnHeadshot, and neither OnAttack nor
            // OnDamage follows.
            return;
        }
    } else if (PetCreature* pet = instance.SourcePet()) {
        instance.isCrit = CheckCrit(pet->petParams->critChance);
        d = ApplyPetBonuses(instance);
    } else if (AiCreature* monster = instance.SourceAiCreature()) {
        // A hit with no hero, pet or monster behind it skips all three branches and keeps its raw
        // value.
        d = ApplyMonsterBonuses(d, *monster);
    }

    if (auto* heroTarget = dynamic_cast<Hero*>(target)) {
        // A dodge skips the defences, yet the hit still goes on to the body and the listeners,
        // with value 0 and `missed` set.
        if (CheckDodge(heroTarget->heroParams.dodgeChance, instance.damageType)) {
            instance.missed = true;
            d = 0;
        } else {
            d = ApplyDefences(d, instance.damageType, *heroTarget, instance.source);
        }
    }

    CountDamageToEnemy(run, *target, d);
    // The fraction is dropped only now, after all factors: 12.9 becomes 12. The counter above
    // receives the unrounded value.
    instance.value = TruncateToInt(static_cast<double>(d));
    // Has to be read before Damage, or CountKill could not tell the killing hit from one on a body
    // already dead.
    const bool wasAlive = target->hp.value > 0;
    target->behaviour->Damage(instance);
    CountKill(run, *target, wasAlive);
    // From here on the instance carries the final value, the crit flag and the miss flag, so
    // statistics and listeners see the resolved hit.
    if (hero) hero->stats.OnAttack(instance);
    if (instance.source && instance.source->OnDamage.HasListeners()) instance.source->OnDamage.Emit(instance);
}

void DamageController::AnnouncedDamage(const DamageInstance& instance, bool canHeadstrike) {
    DamageModifiers dm;
    Hero* hero = instance.SourceHero();
    // Sent before anything is rolled, with `dm` passed along; the same `dm` then goes into
    // CreatureDamage and can affect crits, damage and headshots.
    if (hero && instance.target && hero->OnHit.HasListeners()) hero->OnHit.Emit(*hero, *instance.target, instance, dm);
    CreatureDamage(instance, canHeadstrike, dm);
}

// Multiplies first and adds the flat target bonuses last, so that neither element nor crit scales
// them. Fire damage of 100 with a 0.2 damage increase, elemental bonus 10, fire modifier 1.5, crit
// factor 2 and other factors of 1 gives (120 + 10) * 1.5 * 2 = 390; a ground bonus of 5 and a
// melee bonus of 3 make it 398.
float DamageController::ApplyHeroBonuses(const Hero& hero, const DamageInstance& instance, const DamageModifiers& dm) {
    const model::HeroParams& p = hero.heroParams;
    float a = (1 + dm.damageBonusIncrease) * static_cast<float>(instance.value);
    const AiCreature* monster = instance.target ? instance.target->AsMonster() : nullptr;
    if (monster && monster->def.isBoss) a *= p.bossDamageModifier;
    // The flat elemental bonus joins before the element's factor and is therefore scaled by it.
    // Physical hits get neither.
    if (instance.element != DamageElement::Physical)
        a = (a + static_cast<float>(p.elementalBonus)) * ElementModifier(p, instance.element);
    if (instance.damageType == DamageType::Ranged) {
        a *= p.rangedDamageModifier;
    } else if (instance.damageType == DamageType::Melee) {
        a *= p.meleeDamageModifier;
    }
    // The increase is added to the factor, not multiplied with it: 2 and 0.5 give 2.5.
    if (instance.isCrit) a *= p.critBonus + dm.critBonusIncrease;
    const bool flying = monster && monster->def.flying;
    // A target that is no monster counts as standing on the ground, and below as a melee fighter.
    a += static_cast<float>(flying ? p.airBonus : p.groundBonus);
    // A monster whose first skill reaches beyond 2 units counts as one that fights from afar.
    const bool rangedTarget =
        monster && !monster->skills.empty() && monster->skills.front() && monster->skills.front()->SqrRange() > 4;
    a += static_cast<float>(rangedTarget ? p.rangedBonus : p.meleeBonus);
    return a;
}

float DamageController::ApplyPetBonuses(const DamageInstance& instance) {
    const PetCreature* pet = instance.SourcePet();
    const float value = static_cast<float>(instance.value);
    // A pet's hit is changed only by a crit; the hero's bonuses don't apply to it.
    return pet && instance.isCrit ? value * pet->petParams->critBonus : value;
}

float DamageController::ApplyMonsterBonuses(float value, const AiCreature& source) {
    return value * source.combatParams.damageModifier;
}

// Percentages for a boss and for the damage type come first, then the fixed reduction, then the
// general percentage. A boss's ranged hit of 100 with reductions of 0.1, 0.2, 12 and 0.25 becomes
// 90, 72, 60 and finally 45. Types other than ranged and melee skip the second step.
float DamageController::ApplyDefences(float value, DamageType type, const Hero& target, const Creature* source) {
    const model::HeroParams& p = target.heroParams;
    if (source && source->IsBoss()) value *= 1 - p.bossDamageReduction;
    if (type == DamageType::Ranged) {
        value *= 1 - p.missileDamageReduction;
    } else if (type == DamageType::Melee) {
        value *= 1 - p.collisionDamageReduction;
    }
    const float reduced = (value - static_cast<float>(p.generalDamageReductionFixed)) * (1 - p.generalDamageReduction);
    // A hit weaker than the fixed reduction does nothing; it must not heal.
    return std::max(reduced, 0.0f);
}

bool DamageController::CheckHeadstrike(const Creature& target, float chance) {
    const AiCreature* monster = target.AsMonster();
    // Only an ordinary monster at full hit points qualifies, so one that is already wounded can't
    // be headshot by chance. The roll comes last and is drawn only for those that qualify.
    return monster && !monster->def.isBoss && target.hp.IsFull() && RandomValue() < chance;
}

void DamageController::ApplyHeadstrike(Creature& target, Hero& hero) {
    target.behaviour->Headstrike();
    hero.stats.OnHeadshot();
}

bool DamageController::CheckCrit(float chance) {
    return RandomValue() < chance;
}

bool DamageController::CheckDodge(float chance, DamageType type) {
    // Other damage types can't be dodged, and no random number is drawn for them.
    return (type == DamageType::Melee || type == DamageType::Ranged) && RandomValue() < chance;
}

}  // namespace zarn::battle
