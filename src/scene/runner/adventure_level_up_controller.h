#pragma once

#include "config/ability_type.h"
#include "engine/core/object.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/runner/level_windows.h"

namespace zarn::battle {

/// The hero's level within a chapter: it starts at 1, rises with the experience that coins bring, heals the hero at
/// each level-up and owes it an ability pick, which opens as soon as no other pick is open. A service.
class AdventureLevelUpController final : public Object, public IOwedAbilityPicks {
public:
    /// Without hero parameters.
    static constexpr int kDefaultMaxLevel = 11;

    /// Listens for chapter starts and for the pickups of every level.
    void Init();
    void OnNewGameStart(bool isResume);
    /// The level and the bar of the saved run's experience, and the picks that its level-ups are owed. A pick taken in
    /// a stage cut short, whose experience was not kept, counts against the level-up that the stage brings again.
    void ResumeFromSavePoint();

    /// Owes `count` more picks, and offers the first.
    void GiveAbilities(int count);
    /// Owes `count` more picks for a trailer: each opens with its spin stopped, and its spins again are free.
    void GiveAbilitiesForCinematic(int count);
    void SetMaxLevel();
    /// An ability has raised the top level: the display may no longer say "MAX".
    void OnMaxLevelIncreased();
    void DropOwedPicks() override { needToPickAbilities_ = 0; }
    void OfferOwedPicks() override;

    int CurrentLvl() const { return adventureLvl_; }
    int MaxLevel() const;
    bool IsMaxLvl() const;
    int AdventureExp() const { return adventureExp_; }
    int NeedToPickAbilities() const { return needToPickAbilities_; }

    /// After each pickup of the level: only coins bring experience.
    void UpdateExp(PickupType type);

private:
    /// The experience from `level` to the next; 0 past the table's end.
    static int Requirement(int level);
    void LevelUp();
    void GiveNewAbility(int level);
    void OnNewAbilitySelected(config::AbilityType ability);
    void CheckAbilitiesToPick();
    void ShowLevel();
    /// Climbs from level 1 through the run's experience, and shows where it stands.
    void ShowResumedLevel();

    int adventureLvl_ = 1;
    int adventureExp_ = 0;
    int needToPickAbilities_ = 0;
    bool instantSpin_ = false;  // While the trailer's picks are owed.
    Lifetime level_;            // The current level's pickups.
};

}  // namespace zarn::battle
