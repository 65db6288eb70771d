#pragma once

#include <memory>

#include "config/resources/scene_resources.h"
#include "engine/core/component.h"

namespace zarn::runner {

/// What a game mode needs of its level.
class IRaceLevel {
public:
    virtual int PlayerCount() const = 0;
    virtual int QualificationCount() const = 0;
    /// Puts the player back on the course, if a restoration is left.
    virtual bool TryRestorePlayer() = 0;
    virtual void SaveRun(bool finished) = 0;
    virtual void AbortRecord() = 0;
    virtual void FinishRun(bool finished, int playerPlace) = 0;

protected:
    ~IRaceLevel() = default;
};

/// Decides what a fall or a finish means for the level, and ends it once.
class GameModeController : public Object {
public:
    static std::unique_ptr<GameModeController> Create(IRaceLevel& runner, config::GameMode mode);

    virtual void HandlePlayerFall() = 0;
    virtual void HandlePlayerFinish() = 0;
    virtual void HandleRivalFall() = 0;
    virtual void HandleRivalFinish() = 0;
    /// Whether a rival that falls is out for good.
    virtual bool FallEliminates() const { return false; }

    bool GameEnded() const { return gameEnded_; }
    void EndRun(bool finished, int place);
    void AbortRun();

protected:
    explicit GameModeController(IRaceLevel& runner);

    bool TryRestorePlayer() { return restoreOnFall_ && runner_.TryRestorePlayer(); }

    const int playerCount_;
    const int qualificationCount_;
    const bool autoLoseWhenOutrun_;

private:
    IRaceLevel& runner_;
    const bool restoreOnFall_;
    bool gameEnded_ = false;
};

}  // namespace zarn::runner
