#pragma once

#include "engine/core/enum_names.h"

namespace zarn::config {

/// What a hero can learn during a chapter. The numbers are stored in save points.
ZARN_ENUM(AbilityType, DamageBoostMinor = 1, DamageBoostMajor, AttackSpeedMinor, AttackSpeedMajor, MaxHealthBoost, Heal,
          HealBoost, Bloodthirst, DiagonalShot, SideShot, BackShot, FrontShot, Multishot, Bounce, Ricochet, Pierce,
          FireShots, PoisonShots, EnergyShots, FrostShots, ExplodeOnKill, Shields, EnergySpheres, FireSpheres,
          FrostSpheres, PoisonSpheres, Invulnerability, CritChanceMinor, CritChanceMajor, CritDamageMinor,
          CritDamageMajor, Headshot, Rage, XpBonus, DamageDecrease, ShieldOnRush, StunOnRush, RushDamageBoost,
          AttackAngleBoost, AttackRadiusBoost, ShockWaveOnDodge, ShockWaveOnRush, RunSpeedBoost, PetDamageBoost,
          PetAttackSpeed, PetCritChance, PetProjectilesBlock, IncreasedReach, PhantomWeapon);

}  // namespace zarn::config
