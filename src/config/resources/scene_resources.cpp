/*
 * Fills a race course's derived fields from its text columns and translates the old names of
 * renamed courses.
 */
#include "config/resources/scene_resources.h"

#include "config/parsing.h"
#include "engine/core/console.h"
#include "engine/core/format.h"

namespace zarn::config {

void EpisodeLevelResource::Init() {
    gameMode = ParseEnum<GameMode>(gameModeName);
    episodes = ParseList<int>(episodeList);
    // An empty text keeps the default bound, 1 below and 99999 above.
    if (!minRange.empty()) minLevel = Parse<int>(minRange);
    if (!maxRange.empty()) maxLevel = Parse<int>(maxRange);
}

std::string GetLevelNewName(std::string_view levelName) {
    constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
        {"E1L0", "E1L0T"},   {"E1L6", "E1L6TS"},  {"E1L11", "E1L11T"}, {"E1L13", "E1L13S"},
        {"E1L16", "E1L16T"}, {"E1L19", "E1L19S"}, {"E1L25", "E1L25S"}};
    for (const auto& [oldName, newName] : kRenamed) {
        // Whole names are compared, so "E1L6" becomes "E1L6TS" but "E1L60" stays. No new name is
        // also an old one, so translating twice is harmless.
        if (levelName != oldName) continue;
        Console::LogWarning(
            Format("GetLevelNewName: Found old named level '{0}', return by new name '{1}'", oldName, newName));
        return std::string(newName);
    }
    return std::string(levelName);
}

}  // namespace zarn::config
