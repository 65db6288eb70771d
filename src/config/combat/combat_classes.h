#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

// The classes that the configuration can name. They are built by the battle, which switches over these enumerations,
// so the compiler finds a name without a class, and loading finds a misspelt name.

namespace zarn::config {

/// The configuration writes "Heroic." before the names from `HeroWeaponSkill` on.
ZARN_ENUM(SkillClass, MeleeWeaponSkill, PeriodicEffectSkill, MissileWeaponSkill, MissileVolleySkill, MissileRowSkill,
          PassiveRadialShotsSkill, PetWeaponSkill, ChargeSkill, ChargeAndHitSkill, RandomChargeSkill, BlinkAndHitSkill,
          RandomTeleportSkill, JumpSkill, JumpAndShootSkill, WhirlwindChargeSkill, WhirlwindChaseSkill, HideSkill,
          InvisibilityPassiveSkill, DamageZoneSkill, DamageZonesWallSkill, BreathSkill, BurningStepSkill, ExplodeSkill,
          ExplosionsChainSkill, SuicideSkill, SummonSkill, SummonPackSkill, SummonOnCorpseSkill, HealSkill,
          AvengerSkill, RetaliationSkill, DamageLinkSkill, PeriodicImmunitySkill, PeriodicIncorporealSkill,
          PeriodicShieldsSkill, HeroWeaponSkill, HeroMeleeSkill, HeroLeapSkill, PhantomWeaponSkill, PassiveHeroSkill);

/// Written after "Heroic.Active.".
ZARN_ENUM(ActiveSkillClass, MeteorsRainSkill, FrozenSealSkill, PoisonGhostSkill, StormCloudSkill);

/// Written after "Heroic.Features.".
ZARN_ENUM(FeatureClass, AttackDamageWhileStationaryFeature, AttackSpeedOnLowHpFeature,
          AttackSpeedWhileStationaryFeature, CritChanceFeature, CritDamageFeature, DamageBonusFeature, HeadshotFeature,
          PierceFeature);

ZARN_ENUM(AiClass, Chaser, PeacefulWander, ChaoticWander, WanderingShooter, WanderChaser, PetGuardian);

/// What log texts put before a configured name.
inline constexpr std::string_view kSkillClassPrefix = "Draskel.Model.Skills.";
inline constexpr std::string_view kAiClassPrefix = "Draskel.Game.Ai.Fsm";

std::string ConfiguredName(SkillClass type);
std::string ConfiguredName(ActiveSkillClass type);
std::string ConfiguredName(FeatureClass type);
std::string ConfiguredName(AiClass type);

template <NamedEnum Class>
std::optional<Class> FindClass(std::string_view configuredName) {
    for (const Class type : EnumValues<Class>()) {
        if (ConfiguredName(type) == configuredName) return type;
    }
    return std::nullopt;
}

}  // namespace zarn::config
