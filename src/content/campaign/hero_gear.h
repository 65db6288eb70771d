#pragma once

#include "engine/core/game_object.h"

namespace zarn::battle {
class HeroEffects;
}

namespace zarn::content {

/// Gives the hero a `HeroWeaponKeeper` with a model of every weapon. Hang its `props` on the figure's right hand.
void AddHeroWeapons(GameObject& hero);
/// The shields, the spheres and the circle wave, all switched off.
void AddAbilityEffects(battle::HeroEffects& effects);

}  // namespace zarn::content
