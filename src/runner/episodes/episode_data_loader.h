#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "runner/episodes/episode_run_info.h"

namespace zarn::runner {

/// Chooses a match's courses from the level table, by the player's level. Get it from the registry after the check-in:
/// the tutorial's courses and the first rotating set follow from the profile as it is on first use.
class EpisodeDataLoader : public Object {
public:
    static constexpr int SizeLongLevelThreshold = 6;
    static constexpr int DifficultyHardLevelThreshold = 10;
    static constexpr int SizeLongAndDifficultyHardLevelThreshold = 14;
    static const std::vector<std::string> NewLevels;
    /// A newcomer's first match: two of these races, in an order of the profile's own, and then the survival.
    static const std::vector<std::string> TutorialRaces;
    static const std::string TutorialSurvival;
    static bool IsTutorialLevel(std::string_view scene);
    static const std::vector<std::string> MockGraphicPrefabs;

    /// One scene for each round. Throws when a round has no course at all.
    std::vector<std::string> SelectLevelsForRun(int episodeId, int playerLevel, bool isTutorial);
    /// The candidates of each round, from 0.
    std::map<int, std::vector<std::string>> GetLevelsByIndex(int episodeId, int playerLevel, bool byDifficulty,
                                                             bool bySize) const;
    /// Whether every round has at least as many candidates as there are rounds.
    static bool IsEnoughLevels(const std::map<int, std::vector<std::string>>& levelsByIndex);
    static std::vector<std::string> GetFilteredLevels(const std::vector<std::string>& sourceLevels,
                                                      const std::vector<std::string>& excludedLevels);

    static std::vector<RivalInfo> GetMockRivalsForRun(int rivalCount);
    static RivalInfo GetMockRival(int rivalId);

    const std::vector<std::string>& TutorialLevels();
    int CurrentNewLevelIndex();

private:
    void InitIfNeeded();
    std::vector<std::string> NextRotatingSet();

    bool initialized_ = false;
    std::vector<std::string> tutorialLevels_;
    int currentNewLevelIndex_ = 0;
};

}  // namespace zarn::runner
