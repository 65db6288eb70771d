/*
 * Holds a match's progress between rounds: the level list with an index into it, and the rivals
 * still racing, whom `UpdateRivals` narrows down by id.
 */
#include "runner/episodes/episode_run_info.h"

#include <algorithm>

#include "config/resources/scene_resources.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "foundation/game_settings.h"

namespace zarn::runner {

EpisodeRunInfo::EpisodeRunInfo(std::vector<std::string> levels, std::vector<RivalInfo> rivals)
    : Levels(std::move(levels)), Rivals(std::move(rivals)), AdsReplays(GameSettings::Current().ReplaysForAdsPerRun) {}

std::string EpisodeRunInfo::CurrentLevelName() const {
    // The index may equal the count once the last round is over: with three levels, index 3 gives
    // an empty name.
    if (CurrentLevel < 0 || CurrentLevel >= std::ssize(Levels)) return {};
    const std::string& stored = Levels[CurrentLevel];
    std::string name = config::GetLevelNewName(stored);
    Console::LogWarning(Format("{0}.CurrentLevelName getter: '{1}', '{2}'", ToString(), stored, name));
    return name;
}

void EpisodeRunInfo::UpdateRivals(const std::vector<int>& newRivalIds) {
    // An empty id list removes every rival, and ids that match nobody are ignored.
    std::erase_if(
        Rivals, [&](const RivalInfo& rival) { return std::ranges::find(newRivalIds, rival.id) == newRivalIds.end(); });
}

std::string EpisodeRunInfo::ToString() const {
    std::string levels;
    for (const std::string& level : Levels) levels += (levels.empty() ? "" : ",") + level;
    return Format("[Run info] Levels: {0}, current level: {1}", levels, CurrentLevel);
}

}  // namespace zarn::runner
