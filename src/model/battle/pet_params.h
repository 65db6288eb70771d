/*
 * Works out a pet's totals on demand from base numbers and factors: a base damage of 10 with a
 * modifier of 1.26 gives 13.
 */
#pragma once

#include "engine/core/math.h"

namespace zarn::battle {

struct PetParams {
    int baseDamage = 0;
    float damageModifier = 1;
    float critChance = 0.2f;
    float critBonus = 2;
    float attackSpeed = 1;
    float attackSpeedBonus = 1;
    bool canBlockProjectiles = false;

    int GetTotalDamage() const { return RoundToInt(damageModifier * static_cast<float>(baseDamage)); }
    float GetAttackSpeed() const { return attackSpeed * attackSpeedBonus; }
};

}  // namespace zarn::battle
