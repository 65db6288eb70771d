#pragma once

#include <vector>

#include "config/ability_type.h"
#include "engine/core/callback.h"

namespace zarn::battle {

/// Whoever keeps count of the ability picks that the hero is owed, as level-ups add them.
class IOwedAbilityPicks {
public:
    virtual ~IOwedAbilityPicks() = default;

    /// Forgets the picks still owed, for when the run has nothing left to offer.
    virtual void DropOwedPicks() = 0;
};

/// The windows that a running level opens over itself. Each pauses the game while it is open.
class ILevelWindows {
public:
    virtual ~ILevelWindows() = default;

    /// A pick of a run ability, for a level-up (`level`) or an owed pick (-1). `onHide` runs once the window has
    /// closed, whether or not an ability was taken.
    virtual void ShowAbilityChoice(int level, Callback<void(config::AbilityType)> onSelected, Action onHide) = 0;
    /// The hero has died and could come back. Exactly one of the three runs, once.
    virtual void ShowReviveMenu(Action onRevivedByWastedLife, Action onRevivedByPurchasedLife, Action onRejected) = 0;
    /// The last stage of the chapter is done: the result screen opens a moment later, and closing it goes back to
    /// the main menu.
    virtual void ShowVictoryMenu() = 0;
    /// The trainer sells one ability; `onSelected` runs only when the player takes it.
    virtual void ShowTrainer(config::AbilityType ability, Callback<void(config::AbilityType)> onSelected) = 0;
    /// The fortune wheel: a free spin, then paid ones. `onHide` ends the meeting, also when the wheel cannot open.
    virtual void ShowFortuneWheel(Action onHide) = 0;
    /// The angel gives one of `abilities` for free.
    virtual void ShowAngel(std::vector<config::AbilityType> abilities,
                           Callback<void(config::AbilityType)> onSelected) = 0;
    /// The merchant at `merchantIx` of the run's available merchants. `onHide` ends the meeting when the window
    /// closes; without an offer for this chapter and hero no window opens and `onHide` does not run, though the
    /// merchant counts as met.
    virtual void ShowMerchant(int merchantIx, Action onHide) = 0;
};

/// The overlay of a chapter level, for whoever counts the hero's adventure levels.
class IBattleOverlay {
public:
    virtual ~IBattleOverlay() = default;

    /// "MAX" in place of the number at the top level.
    virtual void SetLevel(int level, bool isMax) = 0;
    /// Queues a move of the experience bar to `progress` (0 to 1). A level-up fills the bar, runs `callback` and
    /// empties the bar, and the moves queued after it follow; `callback` runs even when the bar was already full.
    /// Without `tween` the bar jumps there and `callback` runs at once.
    virtual void AddExpProgress(float progress, bool isLvlUp, bool tween, Action callback) = 0;
    /// Plays the queue on real time, so that it moves behind a window that pauses the game.
    virtual void AnimateExpProgress() = 0;
    /// Announces a newly taken ability, and plays the hero's effect for it.
    virtual void ShowAbility(config::AbilityType type) = 0;
};

/// The chapter level being played, for the windows that leave it. The level runner registers itself while a level
/// runs.
class IRunningLevel {
public:
    virtual ~IRunningLevel() = default;

    /// Saves the hero into the run and takes the level's creatures away. A second call does nothing.
    virtual void Shutdown() = 0;
};

}  // namespace zarn::battle
