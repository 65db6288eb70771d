#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "runner/autopilot/autopilot.h"
#include "runner/race/race_match.h"
#include "runner/recording/run_record.h"

namespace zarn::runner {

/// A match of one level, without server, countdown or menus, in which the autopilot plays through the game pad.
/// It is how rivals' runs are made and courses are checked. Making one loads the level.
class TrialRun : public Object, public IRaceMatch {
public:
    struct Options {
        std::string scene;
        std::optional<AutopilotSkill> skill;  ///< Without one the player is left alone.
        int startIndex = 0;
        std::vector<RunRecordPtr> rivals;  ///< The n-th gets the id n + 1.
        int qualificationCount = 1;
    };

    struct Result {
        bool isVictory = false;
        int place = 0;
    };

    explicit TrialRun(const Options& options);

    /// Runs frames until the level has ended or this much game time has passed. True once it has ended.
    bool Play(float seconds);
    const std::optional<Result>& GetResult() const { return result_; }

    /// The runs that ship with the game for a level, from "assets/rivals".
    static std::vector<RunRecordPtr> ShippedRivals(std::string_view scene);

private:
    const EpisodeRunInfo* CurrentRunInfo() override { return &runInfo_; }
    const EpisodeRunInfo& GetMockRunInfo() override { return runInfo_; }
    void StartLevel(RaceLevelRunner& runner) override;
    void ProcessFinishLevel(bool isVictory, bool isLastLevel, int place, int qualificationCount) override;

    EpisodeRunInfo runInfo_;
    std::optional<AutopilotSkill> skill_;
    std::optional<Autopilot> autopilot_;
    std::optional<Result> result_;
};

}  // namespace zarn::runner
