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
    /// Opens the first of the picks still owed, unless another pick is open.
    virtual void OfferOwedPicks() = 0;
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
    /// The trainer sells one ability; `onSelected` runs only when the player takes it, `onHide` once it has closed.
    virtual void ShowTrainer(config::AbilityType ability, Callback<void(config::AbilityType)> onSelected,
                             Action onHide) = 0;
    /// The fortune wheel: a free spin, then paid ones. `onHide` ends the meeting, also when the wheel cannot open.
    virtual void ShowFortuneWheel(Action onHide) = 0;
    /// The angel gives one of `abilities` for free.
    virtual void ShowAngel(std::vector<config::AbilityType> abilities,
                           Callback<void(config::AbilityType)> onSelected) = 0;
    /// Whether the pick of a run ability is open, for whatever reason.
    virtual bool IsAbilityChoiceOpen() const = 0;
    /// Stops the spin of an open pick at once, so that its abilities can be taken.
    virtual void StopAbilityChoiceSpin() = 0;
    /// For recording trailers: from now on a pick's further spins are free and stop at once.
    virtual void SetAbilityChoiceCinematic() = 0;
};

/// The travelling merchant's window. A service, registered by the window; without it no merchant appears.
class IMerchantWindow {
public:
    virtual ~IMerchantWindow() = default;

    /// The offers of the run's merchant number `merchantIx`; `onHide` runs once it has closed.
    virtual void ShowMerchant(int merchantIx, Action onHide) = 0;
};

/// The hero's level within the chapter, over the level. A service, registered by the battle overlay; without it the
/// level and its bar are simply not shown, and a level-up offers its pick at once.
class IAdventureLevelDisplay {
public:
    virtual ~IAdventureLevelDisplay() = default;

    /// "Lvl" and the level, or "MAX".
    virtual void SetLevel(int level, bool isMax) = 0;
    /// Queues a move of the bar to `progress` (0 to 1), or sets it at once without `tween`. A level-up fills the bar,
    /// then runs `onFull`.
    virtual void AddExpProgress(float progress, bool isLevelUp, bool tween, Action onFull) = 0;
    /// Plays the queued moves.
    virtual void AnimateExpProgress() = 0;
    /// Names the ability just taken, and shows it on the hero.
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
