/*
 * Stands in for the menus in tests that play a match. Each double puts itself in GameRegister when
 * constructed, so declaring it as a fixture member is enough to have the race code find it. The
 * spy runs the callbacks it is given inside the call that shows the popup, which lets a match go
 * from round to round without input, and its flags must therefore be set before that popup is due.
 */
#pragma once

#include "engine/core/object.h"
#include "foundation/game_register.h"
#include "runner/episodes/race_screens.h"
#include "runner/race/race_level_runner.h"
#include "scene/runner/scene_loader.h"

// What a match needs of the menus, for tests that play one.

namespace zarn::test {

// Keeps only the latest state: shown is false both before the screen was ever used and after it
// was hidden again.
struct QuietLoadingScreen : Object, battle::ILoadingScreen {
    QuietLoadingScreen() { GameRegister::Set<battle::ILoadingScreen>(*this); }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Progress(float) override {}
    bool shown = false;
};

/// Plays the part of the menus: notes what a race shows, and closes each popup at once.
struct ScreensSpy : Object, runner::IRaceScreens, runner::ICountDownPopup {
    ScreensSpy() { GameRegister::Set<runner::IRaceScreens>(*this); }

    // The spy is its own countdown popup, so only IRaceScreens needs registering.
    runner::ICountDownPopup& CountDown() override { return *this; }
    void SetCount(int count) override { counts.push_back(count); }
    void SetEnable(bool) override {}
    // The view is noted before any callback runs. A replay goes before a hold: with both flags
    // set, this popup restarts the round and the next one is held.
    void ShowLevelFinish(const runner::LevelFinishView& view, Action onClose, Action onRestartByAds, Action) override {
        finishes.push_back(view);
        if (replayNextForAds) {
            // Cleared before the call, as the restart may lead to another finish popup; left set,
            // it would ask for a replay each time.
            replayNextForAds = false;
            return onRestartByAds();
        }
        if (holdFinishes) {
            heldClose = std::move(onClose);
            return;
        }
        onClose();
    }
    void ShowFortuneWheel(protocol::FortuneWheelType type, bool, Action onClose) override {
        wheels.push_back(type);
        onClose();
    }
    void ShowMatchResult(int place, Callback<void(bool)> onClose) override {
        results.push_back(place);
        onClose(true);
    }
    void ShowChapterResult(Callback<void(bool)> onClose) override {
        ++chapterResults;
        onClose(false);
    }
    void ShowRoundError(net::ErrorEnum code, Action onClose) override {
        roundErrors.push_back(code);
        onClose();
    }
    bool IsRunnerTabActive() override { return true; }
    void ShowMainMenu(bool runnerPage) override { homes.push_back(runnerPage); }
    void ShowChestReceived(const protocol::ChestItem&) override {}
    // Answers that no name popup was opened, which is what lets the request for a rating follow.
    bool ShowChangeNameIfNeed() override { return false; }
    void RateIfNeed() override { ++ratingAsks; }

    std::vector<int> counts;
    std::vector<runner::LevelFinishView> finishes;
    std::vector<protocol::FortuneWheelType> wheels;
    std::vector<int> results;
    std::vector<net::ErrorEnum> roundErrors;
    std::vector<bool> homes;
    int ratingAsks = 0;
    int chapterResults = 0;
    bool replayNextForAds = false;
    bool holdFinishes = false;  ///< The player looks at the finish popup until the test closes it.
    // Empty until a popup is held. The test has to call it, or the match stays under that popup.
    Action heldClose;
};

/// Until the current course's run has begun.
[[nodiscard]] inline bool RunStarted(const std::function<bool(const std::function<bool()>&, double)>& runUntil) {
    // Uses Find and checks for null, because between courses there may be no runner, or one
    // without a mode yet. A mode that has ended doesn't count, so a wait begun right after a win
    // lasts until the next run. It gives up after 30 seconds and returns the result of the wait.
    return runUntil(
        [] {
            auto* runner = GameRegister::Find<runner::RaceLevelRunner>();
            return runner && runner->Mode() && !runner->Mode()->GameEnded();
        },
        30);
}

}  // namespace zarn::test
