#pragma once

#include "engine/core/math.h"

namespace zarn::model {

/// The numbers that heroes and monsters have in common.
struct CombatParams {
    int maxHp = 0;
    float moveSpeed = 0;
    int baseDamage = 0;
    float damageModifier = 1;
    float attackSpeed = 1;
    float attackSpeedBonus = 1;
    float skillDurationModifier = 1;
    float missileSpeedModifier = 1;

    float GetAttackSpeed() const { return attackSpeed * attackSpeedBonus; }

    bool operator==(const CombatParams&) const = default;
};

/// Everything about the hero that talents, equipment and abilities change. A number that starts at 1 is a factor;
/// chances and reductions are fractions.
struct HeroParams : CombatParams {
    static constexpr float kBaseAttackSpeed = 1.6f;
    static constexpr float kBaseCritBonus = 2;

    HeroParams() : CombatParams{.maxHp = 500, .moveSpeed = 6, .baseDamage = 125, .attackSpeed = kBaseAttackSpeed} {}

    int combatHeal = 125;  ///< From a heart.
    int levelUpHeal = 0;
    float healBonus = 1;
    int weaponDamage = 0;
    float collisionDamageReduction = 0;
    float missileDamageReduction = 0;
    float generalDamageReduction = 0;
    float bossDamageReduction = 0;
    int generalDamageReductionFixed = 0;  ///< Taken off before `generalDamageReduction`.
    float dodgeChance = 0;
    float equipBonus = 1;  ///< On the stats of everything worn but the amulet.
    float critChance = 0.2f;
    float critBonus = kBaseCritBonus;

    // Points of damage added against one kind of target.
    int airBonus = 0;
    int groundBonus = 0;
    int meleeBonus = 0;
    int rangedBonus = 0;

    int elementalBonus = 0;       ///< Points added to every elemental hit.
    float sphereDamageBonus = 0;  ///< A fraction.
    float rageBonus = 1;          ///< The damage factor at no hit points.
    float coinBonus = 1;
    float xpBonus = 1;
    int maxLevel = 11;  ///< Within a chapter.
    float headshotChance = 0;
    float heartChanceBonus = 0;
    float moveSpeedModifier = 1;
    float bossDamageModifier = 1;
    float fireDamageModifier = 1;
    float frostDamageModifier = 1;
    float energyDamageModifier = 1;
    float poisonDamageModifier = 1;
    float meleeDamageModifier = 1;
    float rangedDamageModifier = 1;

    int GetBaseDamage() const { return baseDamage + weaponDamage; }
    int GetTotalDamage() const { return RoundToInt(static_cast<float>(GetBaseDamage()) * damageModifier); }
    /// With rage; `hpRate` is the share of hit points left.
    int GetTotalDamage(float hpRate) const {
        return TruncateToInt(((1 - hpRate) * (rageBonus - 1) + 1) * static_cast<float>(GetTotalDamage()));
    }
    int GetCombatHeal() const { return TruncateToInt(static_cast<float>(combatHeal) * healBonus); }
    int GetLevelUpHeal() const { return TruncateToInt(static_cast<float>(levelUpHeal) * healBonus); }

    bool operator==(const HeroParams&) const = default;
};

}  // namespace zarn::model
