/*
 * Picks out one of several weapon models by comparing their names with that of the model the
 * running level's hero has selected.
 */
#include "scene/agents/current_hero_weapon_selector.h"

#include "model/battle/hero.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {

std::string CurrentHeroWeaponSelector::CurrentWeaponName() {
    const std::shared_ptr<Hero>& hero = GameContext::Current().playerHero;
    auto* behaviour = hero ? dynamic_cast<HeroBehaviour*>(hero->behaviour.Get()) : nullptr;
    if (behaviour == nullptr) return {};
    // Inactive nodes are searched too, so the keeper is found even while its part of the hero is
    // switched off.
    const HeroWeaponKeeper* keeper = behaviour->Node().FindInChildren<HeroWeaponKeeper>(Inactive::Include);
    if (keeper == nullptr || keeper->Selected() < 0) return {};
    const Ref<GameObject>& model = keeper->weapons.at(static_cast<size_t>(keeper->Selected()));
    return model ? model->Name() : std::string();
}

void CurrentHeroWeaponSelector::OnEnabled() {
    const std::string name = CurrentWeaponName();
    for (const Ref<GameObject>& weapon : weapons) {
        // Without a current weapon the name is empty and every model is hidden, even one whose own
        // name is empty.
        if (weapon) weapon->SetActive(!name.empty() && weapon->Name() == name);
    }
}

}  // namespace zarn::battle
