#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/fields.h"
#include "protocol/profile/server_config.h"

namespace zarn::config {

/// What an episode of races and a chapter of the campaign have in common. Both have their number as their id.
struct PlaceResource {
    ZARN_RECORD(PlaceResource);
    ZARN_FIELD(id, int16_t);
    ZARN_FIELD(sceneName, std::string);
    ZARN_FIELD(chapterNumber, int);
    ZARN_FIELD(expBonus, int);
    /// How much of the whole game is done at its end, in percent.
    ZARN_FIELD(finishRatio, int);
    ZARN_FIELD(stages, int);
    /// The rate of the time reward.
    ZARN_FIELD(coinsPerMinute, int);
    ZARN_FIELD(timeRewardBonusAllowed, bool);
    ZARN_FIELD(nameKey, std::string);
    /// JSON.
    ZARN_FIELD(fastBattle, std::string);

    int prevChapterFinishRatio = 0;
};

/// An episode of races.
struct SceneResource : PlaceResource {
    ZARN_RECORD(SceneResource, PlaceResource);
    ZARN_FIELD(unlockRating, int);
};

struct ChapterResource : PlaceResource {
    ZARN_RECORD(ChapterResource, PlaceResource);
    ZARN_FIELD(cinematicSceneName, std::string);
    ZARN_FIELD(sinceVersion, std::string);
    ZARN_FIELD(bossStagePeriod, int);
    ZARN_FIELD(ambientPlaylist, std::string);
    /// JSON, read by `ChapterParams`.
    ZARN_FIELD(enemyHpSettings, std::string);
    ZARN_FIELD(enemyDamageSettings, std::string);
    ZARN_FIELD(enemyAttackSpeedSettings, std::string);
    ZARN_FIELD(enemyMissileSpeedSettings, std::string);
    ZARN_FIELD(coinDropSettings, std::string);
};

/// The table's rows are the very records that a handshake replaces them with.
using protocol::SandboxSettingsResource;

ZARN_ENUM(GameMode, Race, Survival, Standalone);

/// One race course.
struct EpisodeLevelResource {
    ZARN_RECORD(EpisodeLevelResource);
    ZARN_FIELD(sceneName, std::string);
    ZARN_FIELD(episodeList, std::string);
    /// The rounds it can be played in, from 1, or "LAST".
    ZARN_FIELD(availableIndexList, std::string);
    /// Raise it when the course changes, since older recordings no longer fit.
    ZARN_FIELD(version, int16_t);
    ZARN_FIELD(levelRange, std::string);
    /// Profile levels; empty for no bound.
    ZARN_FIELD(minRange, std::string);
    ZARN_FIELD(maxRange, std::string);
    ZARN_FIELD(gameModeName, std::string);
    /// "Easy", "Medium" or "Hard".
    ZARN_FIELD(difficulty, std::string);
    /// "Compact", "Short", "Mid" or "Long".
    ZARN_FIELD(size, std::string);

    std::vector<int> episodes;
    std::vector<int> availableIndexes;  ///< Empty until `ResourceManager::ParseLevelsIndexList`.
    int minLevel = 1;
    int maxLevel = 99999;
    GameMode gameMode = GameMode::Race;

    void Init();
};

/// Some courses were renamed, and stored runs still carry the old names. Warns when it translates one.
std::string GetLevelNewName(std::string_view levelName);

}  // namespace zarn::config
