#pragma once

#include "runner/episodes/episode_run_info.h"

namespace zarn::runner {

class RaceLevelRunner;

/// What a level is one round of. Fetch it from the registry.
class IRaceMatch {
public:
    /// Null outside a match.
    virtual const EpisodeRunInfo* CurrentRunInfo() = 0;
    /// For a level that was opened outside a match.
    virtual const EpisodeRunInfo& GetMockRunInfo() = 0;
    /// Counts down, and then calls the runner's `StartRun`.
    virtual void StartLevel(RaceLevelRunner& runner) = 0;
    virtual void ProcessFinishLevel(bool isVictory, bool isLastLevel, int place, int qualificationCount) = 0;

protected:
    ~IRaceMatch() = default;
};

}  // namespace zarn::runner
