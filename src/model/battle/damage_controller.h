#pragma once

#include "model/battle/damage_instance.h"

namespace zarn::battle {

/// Turns a hit's raw value into lost hit points. Every hit of a battle passes through here.
class DamageController {
public:
    /// Does nothing to a target that has left the scene. `canHeadstrike` allows a headshot by chance.
    static void CreatureDamage(DamageInstance instance, bool canHeadstrike = false, const DamageModifiers& dm = {});
    /// The same, after a hero's `OnHit` listeners have had their say.
    static void AnnouncedDamage(const DamageInstance& instance, bool canHeadstrike);

    static float ApplyHeroBonuses(const Hero& hero, const DamageInstance& instance, const DamageModifiers& dm = {});
    static float ApplyPetBonuses(const DamageInstance& instance);
    static float ApplyMonsterBonuses(float value, const AiCreature& source);
    /// Never below 0.
    static float ApplyDefences(float value, DamageType type, const Hero& target, const Creature* source);
    static bool CheckHeadstrike(const Creature& target, float chance);
    static void ApplyHeadstrike(Creature& target, Hero& hero);
    static bool CheckCrit(float chance);
    static bool CheckDodge(float chance, DamageType type);
};

}  // namespace zarn::battle
