#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/race/race_messages.h"

namespace zarn::runner {

struct RivalInfo {
    int id = 0;
    std::string name;
    std::string skinPrefab;
    int rating = 0;
};

/// The state of one match.
class EpisodeRunInfo {
public:
    bool IsLastLevel() const { return CurrentLevel >= std::ssize(Levels) - 1; }

    int64_t MatchId = 0;
    std::vector<std::string> Levels;  ///< Scene names, one for each round.
    std::vector<RivalInfo> Rivals;    ///< Those still in the match.
    int CurrentLevel = 0;
    int CurrentLevelQualificationCount = 0;
    int AdsReplays = 0;
    bool IsTutorial = false;
    std::vector<protocol::RunLevelRewardStructure> CurrentLevelRewards;
};

}  // namespace zarn::runner
