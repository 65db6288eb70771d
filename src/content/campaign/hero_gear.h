#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace zarn::battle {
class HeroEffects;
}

namespace zarn::content {

/// A `MissileTrailKeeper` on `keeperObject` over the glows of the hero's elemental attacks under `parent`, by the
/// names that the abilities ask for; the first, "Plain", shows nothing.
void AddAttackGlows(GameObject& keeperObject, GameObject& parent, float scale);
/// A model of every weapon, each named after its family and switched off. A phantom one is a ghostly copy.
std::vector<Ref<GameObject>> AddWeaponModels(GameObject& parent, bool phantom);
/// Gives the hero a `HeroWeaponKeeper` with a model of every weapon. Hang its `props` on the figure's right hand.
void AddHeroWeapons(GameObject& hero);
/// The shields, the spheres and the circle wave, all switched off.
void AddAbilityEffects(battle::HeroEffects& effects);

}  // namespace zarn::content
