/*
 * Turns falls and finishes into the end of a run, by the rules of the chosen mode. The level
 * reports each event to a Handle method, which counts arrivals or eliminations and, when the run
 * is decided, calls EndRun or AbortRun. Both share one flag, so the first call settles the result
 * and later ones do nothing.
 */
#include "runner/race/game_mode_controller.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "runner/race/race_overlay.h"

namespace zarn::runner {
namespace {

void ShowQualified(int count) {
    if (auto* overlay = GameRegister::Find<IRaceOverlay>()) overlay->SetQualified(count);
}

/// Places go by order of arrival.
class RaceGameModeController : public GameModeController {
public:
    static constexpr float QualificationLostAbortDelay = 2;

    explicit RaceGameModeController(IRaceLevel& runner) : GameModeController(runner) {}

    void HandlePlayerFall() override {
        // Place 0 goes with a run that was not finished.
        if (!TryRestorePlayer()) EndRun(false, 0);
    }

    void HandlePlayerFinish() override {
        // Set before the run ends, so that an abort still waiting out its delay finds the player
        // finished and does nothing.
        playerFinished_ = true;
        // Rivals that arrived earlier are already counted: after two of them the player takes
        // place 3.
        EndRun(true, ++finishCount_);
        Console::LogWarning(Format("Player finished on {0} place", finishCount_));
    }

    void HandleRivalFall() override {}

    void HandleRivalFinish() override {
        ShowQualified(++finishCount_);
        // Counts rivals only, as long as the player is still running. With 3 qualifying places,
        // the third rival to finish takes the last one.
        const bool outrun = autoLoseWhenOutrun_ && finishCount_ >= qualificationCount_;
        // The flag is touched only once the player is outrun, and it keeps further finishing
        // rivals from starting a second countdown.
        if (outrun && !std::exchange(abortingRun_, true)) StartRoutine(this, AbortAfterDelay());
    }

private:
    Routine AbortAfterDelay() {
        constexpr Color kAlarm{0.96f, 0.31f, 0.29f, 1};
        if (auto* overlay = GameRegister::Find<IRaceOverlay>())
            overlay->ShowPopupText("QualificationLost", QualificationLostAbortDelay, kAlarm);
        co_await Seconds(QualificationLostAbortDelay);
        // The player may have crossed the line during the delay, and that finish stands.
        if (!std::exchange(playerFinished_, true)) AbortRun();
    }

    int finishCount_ = 0;
    bool playerFinished_ = false;
    bool abortingRun_ = false;
};

/// The last one left wins.
class SurvivalGameModeController : public GameModeController {
public:
    explicit SurvivalGameModeController(IRaceLevel& runner) : GameModeController(runner) {}

    void HandlePlayerFall() override { HandlePlayer(); }
    void HandlePlayerFinish() override { HandlePlayer(); }
    void HandleRivalFall() override { HandleRival(); }
    void HandleRivalFinish() override { HandleRival(); }
    bool FallEliminates() const override { return true; }

private:
    // A fall and a finish both take the player out, and the place is the number still in, the
    // player included: with 4 players and one rival out, it is 4 - 1 = 3.
    void HandlePlayer() { EndRun(true, playerCount_ - enteredCount_++); }

    void HandleRival() {
        ShowQualified(playerCount_ - ++enteredCount_);
        // Goes on only when a single character is left. With 4 players that is the third exit; if
        // the player went earlier, the run has already ended and EndRun ignores the call.
        if (enteredCount_ != playerCount_ - 1) return;
        enteredCount_ = playerCount_;
        EndRun(true, 1);
    }

    int enteredCount_ = 0;
};

/// For a level played outside a match.
class StandaloneGameModeController : public GameModeController {
public:
    explicit StandaloneGameModeController(IRaceLevel& runner) : GameModeController(runner) {}

    void HandlePlayerFall() override {
        if (!TryRestorePlayer()) EndRun(false, 0);
    }

    void HandlePlayerFinish() override { EndRun(true, 1); }
    void HandleRivalFall() override {}
    void HandleRivalFinish() override {}
};

}  // namespace

// Any mode other than Survival and Race gets the standalone rules.
std::unique_ptr<GameModeController> GameModeController::Create(IRaceLevel& runner, config::GameMode mode) {
    switch (mode) {
        case config::GameMode::Survival: return std::make_unique<SurvivalGameModeController>(runner);
        case config::GameMode::Race: return std::make_unique<RaceGameModeController>(runner);
        default: return std::make_unique<StandaloneGameModeController>(runner);
    }
}

// Counts and settings are read once, so a change during the run has no effect. The level must be
// able to give its counts by now, and must outlive the controller, which keeps a reference to it.
GameModeController::GameModeController(IRaceLevel& runner)
    : playerCount_(runner.PlayerCount()),
      qualificationCount_(runner.QualificationCount()),
      autoLoseWhenOutrun_(GameSettings::Current().AutoLoseQualificationWhenOutrun),
      runner_(runner),
      restoreOnFall_(GameSettings::Current().RestoreOnFall) {}

void GameModeController::EndRun(bool finished, int place) {
    // Raised before the level is called, so a call that comes back from SaveRun or FinishRun stops
    // here.
    if (std::exchange(gameEnded_, true)) return;
    runner_.SaveRun(finished);
    runner_.FinishRun(finished, place);
}

void GameModeController::AbortRun() {
    if (std::exchange(gameEnded_, true)) return;
    // Drops the record where EndRun would save it; the level then hears of an unfinished run
    // without a place.
    runner_.AbortRecord();
    runner_.FinishRun(false, 0);
}

}  // namespace zarn::runner
