#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace zarn::battle {

class DraskelGame;
class Hero;
class IHeroSkill;

/// Builds the hero of a stage from the run, and strips it off the player's object when the stage ends.
class HeroMaker {
public:
    explicit HeroMaker(DraskelGame& game) : game_(game) {}

    /// Makes the hero, puts it at (x, z) and adds it to the game as its main player.
    Hero& InitPlayer(GameObject& playerObject, double x, double z);
    /// Keeps the hero's hit points, charge and last chance in the run. Nothing for an object without a hero.
    void ResetPlayerObject(GameObject& playerObject) const;

    /// Dresses a hero object in its armour set and weapon. A failed armour bake leaves the hero undressed but armed.
    static void ApplyEquipment(GameObject& playerObject, int armorSetIx, const std::string& weaponName,
                               const IHeroSkill* weaponSkill, bool isMenu);

private:
    std::shared_ptr<Hero> CreatePlayerAgent() const;
    void ApplySavedState(Hero& hero) const;

    DraskelGame& game_;
};

}  // namespace zarn::battle
