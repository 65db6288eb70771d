#pragma once

#include "config/ability_type.h"
#include "engine/core/object.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/runner/level_windows.h"

namespace zarn::battle {

/// The battle overlay's display of the hero's level in a chapter. Optional: without one nothing is shown.
class IAdventureLevelView {
public:
    virtual ~IAdventureLevelView() = default;

    /// `isMax`: the level cannot rise further.
    virtual void ShowLevel(int level, bool isMax) = 0;
    /// The share of the way to the next level, from 0 to 1; `instant` skips the tween.
    virtual void SetExperience(float fraction, bool instant) = 0;
    /// An ability has just been taken.
    virtual void ShowAbility(config::AbilityType ability) = 0;
};

/// The hero's level within a chapter: it starts at 1, rises with the experience that coins bring, heals the hero at
/// each level-up and owes it an ability pick, which the level's ability window offers. A service, one per process.
class AdventureLevelUpController final : public Object, public IOwedAbilityPicks {
public:
    static constexpr int DefaultMaxLevel = 11;

    /// Listens for chapter starts and for each level's pickups.
    void Init();
    void OnNewGameStart(bool isResume);
    /// The level and experience of the saved run, from its experience alone.
    void ResumeFromSavePoint();
    /// Picks owed for other reasons than a level-up.
    void GiveAbilities(int count);
    void SetMaxLevel();

    int CurrentLvl() const { return adventureLvl_; }
    int Experience() const { return adventureExp_; }
    int PicksOwed() const { return needToPickAbilities_; }
    int MaxLevel() const;
    bool IsMaxLvl() const;
    void DropOwedPicks() override { needToPickAbilities_ = 0; }
    /// Counts the run's experience in after a pickup.
    void UpdateExp(PickupType type);

private:
    static int Requirement(int level);
    void LevelUp();
    void GiveNewAbility(int level);
    void OnNewAbilitySelected(config::AbilityType ability);
    void CheckAbilitiesToPick();
    void ShowLevel() const;
    void ShowExperience(float fraction, bool instant) const;

    int adventureLvl_ = 1;
    int adventureExp_ = 0;
    int needToPickAbilities_ = 0;
    bool windowShown_ = false;
};

}  // namespace zarn::battle
