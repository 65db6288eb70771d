/*
 * Gives the hero each ability in a configured list when the chosen key is pressed, through
 * whichever IAbilityPicker the registry holds.
 */
#include "config/combat/chapter_components.h"

#include "engine/platform/input.h"
#include "foundation/game_register.h"

namespace zarn::config {

void CinematicAbilitiySettings::GrantAbilities() const {
    for (const AbilityType ability : abilities) GameRegister::Get<IAbilityPicker>().OnAbilitySelected(ability, true);
}

void CinematicAbilitiySettings::Update() {
    if (Input::WasPressed(key)) GrantAbilities();
}

}  // namespace zarn::config
