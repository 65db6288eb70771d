#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/race/race_messages.h"

namespace zarn::runner {

struct RivalInfo {
    int id = 0;  ///< The rival's profile id, or a stand-in's running number.
    std::string name;
    std::string skinPrefab;
    int rating = 0;
};

/// The state of one match.
class EpisodeRunInfo {
public:
    EpisodeRunInfo() = default;
    /// Also grants the match's replays for advertisements.
    EpisodeRunInfo(std::vector<std::string> levels, std::vector<RivalInfo> rivals);

    bool IsLastLevel() const { return CurrentLevel >= std::ssize(Levels) - 1; }
    /// The current round's scene, by its present name. Empty past the last round.
    std::string CurrentLevelName() const;
    /// Keeps the rivals with these ids, in their order.
    void UpdateRivals(const std::vector<int>& newRivalIds);
    std::string ToString() const;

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
