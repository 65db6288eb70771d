/*
 * Applies an ability row to a hero by changing its parameters, its weapon, its hit effects, its
 * kill handlers or its passive skills. A list of types goes one type at a time, a type is looked
 * up in the resource tables, and the row then passes to a single switch once the hero is known to
 * have a HeroBody. Shares of the hero's damage or health are turned into fixed numbers at that
 * moment, so a burn or a heal on kill keeps its number when the hero grows later. Nothing here
 * takes an ability back.
 */
#include "model/skills/ability_resolver.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/hero.h"
#include "model/battle/hero_body.h"
#include "model/battle/status_effects.h"
#include "model/skills/hero_leap_skill.h"
#include "model/skills/hero_weapon_skills.h"
#include "model/skills/skill_factory.h"

namespace zarn::battle {

namespace {

constexpr float kPercent = 0.01f;
// Boosts to the hero's and the pet's damage are given in thousandths, so a row of 150 adds 0.15;
// the other shares are in percent, where 15 does the same.
constexpr float kPermille = 0.001f;
constexpr float kMultishotSpeedCost = 0.15f;
constexpr float kAngleBoostDamage = 0.2f;
constexpr float kExplosionRadius = 3;
constexpr float kInvulnerabilitySeconds = 2;
constexpr double kSphereShare = 0.75;

int Truncated(float value) {
    return TruncateToInt(static_cast<double>(value));
}

// A row without the asked name throws, and nothing in this file catches it, so the exception
// reaches whoever applied the ability.
float Named(const config::AbilityResource& res, std::string_view name) {
    const auto found = res.values.find(name);
    if (found == res.values.end())
        throw std::invalid_argument(fmt::format("Ability {} has no value {}", res.name, name));
    return found->second;
}

/// What an ability that strikes deals: a share of the hero's damage as it is now.
int AbilityDamage(float v, const Hero& hero) {
    // Rounds, so 30 percent of a total damage of 152, which is 45.6, gives 46.
    return RoundToInt(static_cast<double>(v * kPercent * static_cast<float>(hero.heroParams.GetTotalDamage())));
}

// Takes the first leap in list order and leaves any further ones alone; without a leap the rush
// abilities change nothing.
HeroLeapSkill* FirstLeap(const Hero& hero) {
    for (const auto& skill : hero.passiveSkills) {
        if (auto* leap = dynamic_cast<HeroLeapSkill*>(skill.get())) return leap;
    }
    return nullptr;
}

void Heal(Hero& hero, int amount) {
    if (CreatureBody* body = hero.behaviour.Get()) body->Heal(amount);
}

// A null name leaves that part of the look as it was, while the trail is replaced each time. Frost
// after fire therefore keeps the HitFire visual but sounds with IceHit and trails AttackIce.
void SetWeaponLook(Hero& hero, const char* hitVfx, const char* hitSfx, const char* trail) {
    IHeroSkill* weapon = hero.HeroWeapon();
    if (!weapon) return;
    if (hitVfx) weapon->HitVfx = hitVfx;
    if (hitSfx) weapon->HitSfx = hitSfx;
    weapon->SetTrail(trail);
}

void WidenCleave(Hero& hero, float angle) {
    // NaN stands for an angle not set yet. Adding to it would give NaN again, so the first
    // widening sets the angle and later ones add to it.
    if (HeroMeleeSkill* melee = hero.MeleeWeapon())
        melee->cleaveAngle = std::isnan(melee->cleaveAngle) ? angle : melee->cleaveAngle + angle;
}

void LengthenReach(Hero& hero, HeroBody& body, float radius) {
    if (HeroMeleeSkill* melee = hero.MeleeWeapon()) melee->SetRange(melee->Range() + radius);
    body.UpdateAttackRadius();
}

void ArmSphere(Hero& hero, HeroBody& body, AbilityType type, DamageElement element, EffectPtr effect, int chain) {
    const model::HeroParams& p = hero.heroParams;
    // Starts from the base damage, not from the total that AbilityDamage uses: 100 with a sphere
    // bonus of 0.2 gives 100 times 0.75 times 1.2, which is 90.
    const int base = RoundToInt(static_cast<double>(p.GetBaseDamage()) * kSphereShare *
                                (static_cast<double>(p.sphereDamageBonus) + 1));
    body.ArmSphere(
        type,
        {.baseDamage = base, .element = element, .effect = std::move(effect), .chainDamage = chain, .source = &hero});
}

void Apply(const config::AbilityResource& res, Hero& hero, HeroBody& body) {
    model::HeroParams& p = hero.heroParams;
    const float v = res.value;
    // Null when the hero has no ranged weapon; the projectile abilities below then leave the
    // weapon alone.
    HeroWeaponSkill* ranged = hero.RangedWeapon();
    switch (res.abilityType) {
        case AbilityType::DamageBoostMinor:
        case AbilityType::DamageBoostMajor: p.damageModifier += v * kPermille; return;
        case AbilityType::AttackSpeedMinor:
        case AbilityType::AttackSpeedMajor: return AddAttackSpeedBonus(v * kPercent, hero);
        case AbilityType::MaxHealthBoost: {
            const int n = Truncated(v);
            // The maximum rises before the heal of the same amount, so that the added health has
            // room.
            p.maxHp += n;
            hero.hp.SetMaxValue(p.maxHp, false, false);
            body.ReInitHealthBar();
            return Heal(hero, n);
        }
        case AbilityType::Heal:
            return Heal(hero, RoundToInt(static_cast<double>(v * kPercent * static_cast<float>(p.maxHp))));
        case AbilityType::HealBoost: p.healBonus += v * kPercent; return;
        case AbilityType::Bloodthirst: {
            const int amount = Truncated(v * kPercent * static_cast<float>(p.maxHp));
            // The handler keeps the amount and not the hero, which it gets as an argument when it
            // runs. The amount is truncated: 1.5 percent of 500 health is 7.5 and becomes 7.
            hero.actionsOnKill.Subscribe(&hero, [amount](Hero& h, Creature&) { Heal(h, amount); });
            return;
        }
        case AbilityType::DiagonalShot:
            // Counts add up when the ability comes again, whereas the flags of the next cases just
            // stay set.
            if (ranged) ranged->diagonalShots += Truncated(v);
            return;
        case AbilityType::SideShot:
            if (ranged) ranged->sideShots = true;
            return;
        case AbilityType::BackShot:
            if (ranged) ranged->backShot = true;
            return;
        case AbilityType::FrontShot:
            if (ranged) ranged->frontShot = true;
            return;
        case AbilityType::Multishot:
            if (ranged) ranged->multishot = true;
            return AddAttackSpeedBonus(-kMultishotSpeedCost, hero);
        case AbilityType::Bounce:
            if (ranged) ranged->bounces += Truncated(v);
            return;
        case AbilityType::Ricochet:
            if (ranged) ranged->ricochets += Truncated(v);
            return;
        case AbilityType::Pierce:
            if (ranged) ranged->pierce = true;
            return;
        case AbilityType::FireShots:
            hero.effectsOnHit.push_back(
                std::make_shared<BurnEffect>(AbilityDamage(v, hero), p.elementalBonus, p.fireDamageModifier));
            return SetWeaponLook(hero, "HitFire", "FireHit", "AttackFire");
        case AbilityType::PoisonShots:
            hero.effectsOnHit.push_back(
                std::make_shared<PoisonEffect>(AbilityDamage(v, hero), p.elementalBonus, p.poisonDamageModifier));
            return SetWeaponLook(hero, "HitPoison", nullptr, "AttackPoison");
        case AbilityType::EnergyShots: {
            const int damage = AbilityDamage(v, hero);
            if (ranged) {
                // A ranged weapon holds one chain damage, so a second application overwrites the
                // first; a melee weapon gets a further ChainBolt each time.
                ranged->chainBoltDamage = damage;
            } else if (HeroMeleeSkill* melee = hero.MeleeWeapon()) {
                melee->onHitComponents.push_back(std::make_shared<ChainBolt>(damage, ChainBolt::kUsualJumps));
            }
            return SetWeaponLook(hero, "HitShock", "ElectricHit", "AttackShock");
        }
        case AbilityType::FrostShots:
            hero.effectsOnHit.push_back(std::make_shared<FreezeEffect>(v));
            return SetWeaponLook(hero, nullptr, "IceHit", "AttackIce");
        case AbilityType::ExplodeOnKill: {
            const int damage = AbilityDamage(v, hero);
            // The damage is fixed when the ability is given. It is dealt before the body is looked
            // up, because only the visual needs a HeroBody.
            hero.actionsOnKill.Subscribe(&hero, [damage](Hero& h, Creature& killed) {
                DamagePatterns::Area(&h, killed.pos, damage, kExplosionRadius, DamageElement::Fire);
                if (auto* heroBody = dynamic_cast<HeroBody*>(h.behaviour.Get()))
                    heroBody->ShowExplosion(killed.pos, kExplosionRadius);
            });
            return;
        }
        case AbilityType::Shields: return body.ShowShields();
        case AbilityType::EnergySpheres:
            return ArmSphere(hero, body, res.abilityType, DamageElement::Energy, nullptr, AbilityDamage(v, hero));
        case AbilityType::FireSpheres:
            return ArmSphere(
                hero, body, res.abilityType, DamageElement::Fire,
                std::make_shared<BurnEffect>(AbilityDamage(v, hero), p.elementalBonus, p.fireDamageModifier), 0);
        case AbilityType::FrostSpheres:
            return ArmSphere(hero, body, res.abilityType, DamageElement::Frost, std::make_shared<FreezeEffect>(v), 0);
        case AbilityType::PoisonSpheres:
            return ArmSphere(
                hero, body, res.abilityType, DamageElement::Poison,
                std::make_shared<PoisonEffect>(AbilityDamage(v, hero), p.elementalBonus, p.poisonDamageModifier), 0);
        case AbilityType::Invulnerability:
            hero.effects.Add(std::make_shared<PeriodicImmunityEffect>(v, kInvulnerabilitySeconds));
            return;
        case AbilityType::CritChanceMinor:
        case AbilityType::CritChanceMajor: p.critChance += v * kPercent; return;
        case AbilityType::CritDamageMinor:
        case AbilityType::CritDamageMajor: p.critBonus += v * kPercent; return;
        case AbilityType::Headshot: p.headshotChance += v * kPercent; return;
        case AbilityType::Rage: p.rageBonus += v * kPercent; return;
        case AbilityType::XpBonus:
            p.xpBonus += Named(res, "xpBonus") * kPercent;
            p.maxLevel += Truncated(Named(res, "maxLevelBonus"));
            return;
        case AbilityType::DamageDecrease: p.generalDamageReduction += v / 100; return;
        case AbilityType::ShieldOnRush:
            if (HeroLeapSkill* leap = FirstLeap(hero)) leap->AddImmunityDuration(v);
            return;
        case AbilityType::StunOnRush:
            if (HeroLeapSkill* leap = FirstLeap(hero)) leap->AddStunDuration(v);
            return;
        case AbilityType::RushDamageBoost:
            if (HeroLeapSkill* leap = FirstLeap(hero)) leap->AddLeapDamageModifier(v * kPercent);
            return;
        case AbilityType::AttackAngleBoost:
            WidenCleave(hero, v);
            p.damageModifier += kAngleBoostDamage;
            return;
        case AbilityType::AttackRadiusBoost: return LengthenReach(hero, body, v);
        case AbilityType::ShockWaveOnDodge: hero.effects.Add(std::make_shared<ShockWaveOnDodgeEffect>(v)); return;
        case AbilityType::ShockWaveOnRush:
            if (HeroLeapSkill* leap = FirstLeap(hero)) leap->shockWave = true;
            return;
        // Run speed multiplies and attack speed adds: two boosts of 10 make the speed 1.21 times
        // what it was, but the attack speed bonus only 0.2 higher.
        case AbilityType::RunSpeedBoost: hero.speed *= 1 + v * kPercent; return AddAttackSpeedBonus(v * kPercent, hero);
        case AbilityType::PetDamageBoost: hero.petParams->damageModifier += v * kPermille; return;
        case AbilityType::PetAttackSpeed: hero.petParams->attackSpeedBonus += v * kPercent; return;
        case AbilityType::PetCritChance: hero.petParams->critChance += v * kPercent; return;
        case AbilityType::PetProjectilesBlock: hero.petParams->canBlockProjectiles = true; return;
        case AbilityType::IncreasedReach:
            WidenCleave(hero, Named(res, "angle"));
            return LengthenReach(hero, body, Named(res, "radius"));
        case AbilityType::PhantomWeapon: {
            for (const auto& skill : hero.passiveSkills) {
                // A phantom weapon the hero already has grows instead of being made twice. The
                // search ends at the first one, and weaponsPerLevel is read only for this growth.
                if (auto* phantom = dynamic_cast<PhantomWeaponSkill*>(skill.get())) {
                    phantom->AddMaximumWeapons(Truncated(Named(res, "weaponsPerLevel")));
                    return;
                }
            }
            auto made = std::dynamic_pointer_cast<PeriodicSkill>(
                MakeSkillInstance(Truncated(Named(res, "passiveSkillId")), hero));
            // Null both when no skill was made and when the one made isn't a PeriodicSkill; either
            // way nothing is added.
            if (made) hero.passiveSkills.push_back(std::move(made));
            return;
        }
    }
    // Each case returns, so control gets here only for a type that has no case.
    Console::LogError(fmt::format("Ability applicator for {} is missing!", EnumName(res.abilityType)));
}

}  // namespace

void AddAttackSpeedBonus(float bonus, Hero& hero) {
    hero.heroParams.attackSpeedBonus += bonus;
    // The weapon is handed the full new attack speed, not the change, so the bonus has to be added
    // first.
    if (hero.weapon) hero.weapon->ModifySpeed(hero.heroParams.GetAttackSpeed());
}

void AbilityResolver::ApplyAbility(Hero& hero, AbilityType type) const {
    const config::AbilityResource* resource = GameRegister::Get<config::ResourceManager>().GetAbility(type);
    if (!resource) {
        // Logs and returns, so the rest of a list is still applied.
        Console::LogError(fmt::format("Ability applicator for {} is missing!", EnumName(type)));
        return;
    }
    ApplyAbility(hero, *resource);
}

void AbilityResolver::ApplyAbilities(Hero& hero, const std::vector<AbilityType>& types) const {
    for (const AbilityType type : types) ApplyAbility(hero, type);
}

void AbilityResolver::ApplyAbility(Hero& hero, const config::AbilityResource& resource) {
    auto* body = dynamic_cast<HeroBody*>(hero.behaviour.Get());
    // A missing behaviour and one of another kind both end here, which lets the switch take the
    // body by reference.
    if (!body) {
        Console::LogError("HeroBehaviour is null when applying the ability!");
        return;
    }
    Apply(resource, hero, *body);
}

}  // namespace zarn::battle
