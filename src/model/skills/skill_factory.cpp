/*
 * Builds live skills from definitions and binds each one to a creature. The overload taking an id
 * looks the definition up, the one taking a list walks it in order, and both hand over to the
 * overload taking a single definition. That one lets a switch on the definition's class choose the
 * concrete type. It is also the one place where exceptions are caught: a definition that names no
 * class, a class without a case and a constructor that throws are all logged, reported and
 * answered with null. Callers therefore have to check every skill they get before using it.
 */
#include "model/skills/skill_factory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "config/combat/config_repository.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "model/skills/area_skills.h"
#include "model/skills/hero_leap_skill.h"
#include "model/skills/hero_weapon_skills.h"
#include "model/skills/movement_skills.h"
#include "model/skills/support_skills.h"

namespace zarn::battle {

namespace {

using config::SkillClass;

// Skill needs a constructor callable with exactly these two arguments, or the case that names it
// doesn't compile. Both are passed on by reference, and a PeriodicSkill keeps those references, so
// neither may be a temporary.
template <class Skill>
SkillPtr Make(const SkillDef& def, Creature& owner) {
    return std::make_shared<Skill>(def, owner);
}

// The switch has no default on purpose of coverage: compilers that check enum switches can then
// point at an enumerator without a case.
SkillPtr Construct(SkillClass type, const SkillDef& def, Creature& owner) {
    switch (type) {
        case SkillClass::MeleeWeaponSkill: return Make<MeleeWeaponSkill>(def, owner);
        case SkillClass::PeriodicEffectSkill: return Make<PeriodicEffectSkill>(def, owner);
        case SkillClass::MissileWeaponSkill: return Make<MissileWeaponSkill>(def, owner);
        case SkillClass::MissileVolleySkill: return Make<MissileVolleySkill>(def, owner);
        case SkillClass::MissileRowSkill: return Make<MissileRowSkill>(def, owner);
        case SkillClass::PassiveRadialShotsSkill: return Make<PassiveRadialShotsSkill>(def, owner);
        case SkillClass::PetWeaponSkill: return Make<PetWeaponSkill>(def, owner);
        case SkillClass::DamageZoneSkill: return Make<DamageZoneSkill>(def, owner);
        case SkillClass::DamageZonesWallSkill: return Make<DamageZonesWallSkill>(def, owner);
        case SkillClass::BreathSkill: return Make<BreathSkill>(def, owner);
        case SkillClass::BurningStepSkill: return Make<BurningStepSkill>(def, owner);
        case SkillClass::ExplodeSkill: return Make<ExplodeSkill>(def, owner);
        case SkillClass::ExplosionsChainSkill: return Make<ExplosionsChainSkill>(def, owner);
        case SkillClass::SuicideSkill: return Make<SuicideSkill>(def, owner);
        case SkillClass::SummonSkill: return Make<SummonSkill>(def, owner);
        case SkillClass::SummonPackSkill: return Make<SummonPackSkill>(def, owner);
        case SkillClass::SummonOnCorpseSkill: return Make<SummonOnCorpseSkill>(def, owner);
        case SkillClass::HealSkill: return Make<HealSkill>(def, owner);
        case SkillClass::AvengerSkill: return Make<AvengerSkill>(def, owner);
        case SkillClass::RetaliationSkill: return Make<RetaliationSkill>(def, owner);
        case SkillClass::DamageLinkSkill: return Make<DamageLinkSkill>(def, owner);
        case SkillClass::PeriodicImmunitySkill: return Make<PeriodicImmunitySkill>(def, owner);
        case SkillClass::PeriodicIncorporealSkill: return Make<PeriodicIncorporealSkill>(def, owner);
        case SkillClass::PeriodicShieldsSkill: return Make<PeriodicShieldsSkill>(def, owner);
        case SkillClass::HeroWeaponSkill: return Make<HeroWeaponSkill>(def, owner);
        case SkillClass::HeroMeleeSkill: return Make<HeroMeleeSkill>(def, owner);
        case SkillClass::HeroLeapSkill: return Make<HeroLeapSkill>(def, owner);
        case SkillClass::PhantomWeaponSkill: return Make<PhantomWeaponSkill>(def, owner);
        case SkillClass::ChargeSkill: return Make<ChargeSkill>(def, owner);
        case SkillClass::ChargeAndHitSkill: return Make<ChargeAndHitSkill>(def, owner);
        case SkillClass::RandomChargeSkill: return Make<RandomChargeSkill>(def, owner);
        case SkillClass::BlinkAndHitSkill: return Make<BlinkAndHitSkill>(def, owner);
        case SkillClass::RandomTeleportSkill: return Make<RandomTeleportSkill>(def, owner);
        case SkillClass::JumpSkill: return Make<JumpSkill>(def, owner);
        case SkillClass::JumpAndShootSkill: return Make<JumpAndShootSkill>(def, owner);
        case SkillClass::WhirlwindChargeSkill: return Make<WhirlwindChargeSkill>(def, owner);
        case SkillClass::WhirlwindChaseSkill: return Make<WhirlwindChaseSkill>(def, owner);
        case SkillClass::HideSkill: return Make<HideSkill>(def, owner);
        case SkillClass::InvisibilityPassiveSkill: return Make<InvisibilityPassiveSkill>(def, owner);
        case SkillClass::PassiveHeroSkill: return Make<PassiveHeroSkill>(def, owner);
    }
    // Each case returns, so only a value without one gets here, for example an enumerator newly
    // added to SkillClass. The throw ends in the catch of MakeSkillInstance.
    throw std::invalid_argument("Skill class " + config::ConfiguredName(type) + " can't be made in the battle model");
}

}  // namespace

SkillPtr MakeSkillInstance(const SkillDef& def, Creature& owner) {
    try {
        // The check has to precede the dereference below. Throwing, instead of returning null
        // here, sends a definition without a class through the same report as a constructor that
        // fails.
        if (!def.skillType) throw std::invalid_argument(def.ToString() + " names no class");
        return Construct(*def.skillType, def, owner);
    } catch (const std::exception& error) {
        // The creature fights on without it; the report tells us which definition to mend.
        Console::LogError(fmt::format("Exception while creating skill for def {}: {}", def.id, error.what()));
        DebugUtils::reportBug(error, true, false);
        // Only exceptions derived from std::exception end up as null; anything else thrown passes
        // through to the caller.
        return nullptr;
    }
}

// The skill refers to the repository's own definition, not to a copy made here, so that definition
// has to stay in place while the skill lives.
SkillPtr MakeSkillInstance(int id, Creature& owner) {
    const SkillDef* def = GameRegister::Get<config::ConfigRepository>().GetSkillDef(id);
    return def ? MakeSkillInstance(*def, owner) : nullptr;
}

// Failures keep their slot, so an index means the same in both lists: three definitions with a
// faulty second one give skill, null, skill.
Skills MakeSkillInstances(const config::SkillDefs& defs, Creature& owner) {
    Skills skills;
    for (const auto& def : defs) skills.push_back(def ? MakeSkillInstance(*def, owner) : nullptr);
    return skills;
}

}  // namespace zarn::battle
