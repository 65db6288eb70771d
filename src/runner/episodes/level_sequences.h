#pragma once

#include <set>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "protocol/profile/item_kinds.h"
#include "scene/runner/run_end.h"

namespace zarn::runner {

class RaceLevelRunner;

/// Counts a race in: 3, 2, 1 a second apart after a second's pause, then the run, then the arena's music.
class LevelStartSequence {
public:
    static constexpr const char* CountdownSound = "CountdownAndStart";

    /// Runs on the runner's object, so that it ends with the level.
    static void Start(RaceLevelRunner& runner);

private:
    static Routine Countdown(Ref<RaceLevelRunner> runner);
    static void CountdownBreak(RaceLevelRunner& runner);
};

/// What follows a course: its result, a replay, a wheel, the round's report; and at a match's end, or a chapter run's
/// lost end, its result, the rewards and the way home. Get it from the registry.
class LevelFinishSequence : public Object, public battle::IChapterRunEnd {
public:
    static constexpr const char* QualifyByAds = "qualify_by_ads";

    void ProcessFinishLevel(bool isVictory, bool isLastLevel, int place, int qualificationCount);
    void ShowFortuneWheel();
    /// The player is done with the course's end: the match goes on or ends by the round's answer.
    void LoadNextLevel();
    void OnRestartByAds();
    void OnRestartByCreditsOrLife() { RestartLevel(); }
    void RestartLevel();

    void ProcessFinishRun();
    /// A chapter run lost for good: its result, which reports the run as it opens, then the same way home as a match.
    void ProcessFinishRunDraskelo() override;
    void OnCloseVictoryMenu(bool isAdsShowed);
    /// Pays out the match from the profile's run, then goes home.
    void ApplyRewards();
    void LoadMainMenu();
    void OnMainMenuLoaded(bool ok);

    bool IsVictory() const { return isVictory_; }
    int Place() const { return place_; }
    const std::set<protocol::FortuneWheelType>& NeedShowFortuneWheels() const { return needShowFortuneWheels_; }

private:
    void ReportRound();

    bool isVictory_ = false;
    bool reported_ = false;  ///< The round went to the server as it ended.
    int place_ = 0;
    std::set<protocol::FortuneWheelType> needShowFortuneWheels_;
};

}  // namespace zarn::runner
