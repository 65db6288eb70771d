#include "runner/episodes/episode_data_loader.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/random/random.h"
#include "model/profile/user_profile.h"

namespace zarn::runner {
namespace {

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Returns a reference into `names`, so the list must outlive its use.
const std::string& AnyOf(const std::vector<std::string>& names) {
    if (names.empty()) throw std::out_of_range("A round of the match has no course to choose from");
    return names[RandomSource::Shared().Range(0, static_cast<int>(names.size()))];
}

}  // namespace

// The order here is the order of the rotation.
const std::vector<std::string> EpisodeDataLoader::NewLevels = {"E1L33", "E1L34", "E1L35S", "E1L36S", "E1L37", "E1L38",
                                                               "E1L39", "E1L40", "E1L41",  "E1L42",  "E1L43"};
// `InitIfNeeded` takes two of these, so there must be at least two.
const std::vector<std::string> EpisodeDataLoader::TutorialRaces = {"E1L0T", "E1L11T", "E1L16T"};
const std::string EpisodeDataLoader::TutorialSurvival = "E1L6TS";
const std::vector<std::string> EpisodeDataLoader::MockGraphicPrefabs = {
    "Shark", "Cat", "Parrot", "Chicken", "Hotdog", "Unicorn", "Godzilla", "Lion", "Viking"};

void EpisodeDataLoader::InitIfNeeded() {
    if (initialized_) return;
    initialized_ = true;
    const auto& profile = GameRegister::Get<model::UserProfile>();
    std::vector<std::string> tutorials = TutorialRaces;
    // Seeding with the profile's id ties the choice of tutorials to the player, and the starting
    // point of the rotation below is tied to the level in the same way. A later change of level
    // does not move it, as this runs once.
    Random(profile.id).Shuffle(tutorials);
    tutorialLevels_ = {tutorials[0], tutorials[1], TutorialSurvival};
    currentNewLevelIndex_ = Random(profile.level).NextInt(static_cast<int32_t>(NewLevels.size()) - 1);
}

// Accepts all the tutorial races, including the one that was not drawn for this player.
bool EpisodeDataLoader::IsTutorialLevel(std::string_view scene) {
    return scene == TutorialSurvival || std::ranges::find(TutorialRaces, scene) != TutorialRaces.end();
}

const std::vector<std::string>& EpisodeDataLoader::TutorialLevels() {
    InitIfNeeded();
    return tutorialLevels_;
}

int EpisodeDataLoader::CurrentNewLevelIndex() {
    InitIfNeeded();
    return currentNewLevelIndex_;
}

// Moves the shared index on, so the next call continues where this one stopped. After the last of
// the 11 levels, index 10, it wraps to 0.
std::vector<std::string> EpisodeDataLoader::NextRotatingSet() {
    InitIfNeeded();
    std::vector<std::string> levels;
    for (int round = 0; round < GameSettings::LevelsInRun; ++round) {
        levels.push_back(NewLevels[currentNewLevelIndex_]);
        currentNewLevelIndex_ = (currentNewLevelIndex_ + 1) % static_cast<int>(NewLevels.size());
    }
    return levels;
}

std::vector<std::string> EpisodeDataLoader::SelectLevelsForRun(int episodeId, int playerLevel, bool isTutorial) {
    // Test servers and development builds race the newest courses in turn, so that each is met soon after it lands.
    if (GameSettings::Current().SERVER_MAIN.IsTest() || Application::IsDevelopmentBuild()) return NextRotatingSet();
    // Checked after the rotation, so a test server or development build ignores `isTutorial`.
    if (isTutorial) {
        Console::Log("EpisodeDataLoader.GetLevelsByIndex: TutorialLevels=" + Join(TutorialLevels()));
        return TutorialLevels();
    }

    struct Try {
        bool byDifficulty, bySize;
        std::string_view by;
    };
    // From strictest to loosest: the size conditions are given up first, then those on difficulty.
    // The player's level range and the episode apply in all three.
    constexpr Try kTries[] = {
        {true, true, " by Difficulty & Size"}, {true, false, " by Difficulty"}, {false, false, ""}};
    std::map<int, std::vector<std::string>> levelsByIndex;
    bool enough = false;
    for (const Try& attempt : kTries) {
        levelsByIndex = GetLevelsByIndex(episodeId, playerLevel, attempt.byDifficulty, attempt.bySize);
        enough = IsEnoughLevels(levelsByIndex);
        Console::Log(Format("EpisodeDataLoader.GetLevelsByIndex: isEnoughLevels={0}{1}", enough, attempt.by));
        // If no attempt suffices, `levelsByIndex` keeps the result of the last and loosest one.
        if (enough) break;
    }

    std::vector<std::string> chosen;
    for (int slot = 0; slot < GameSettings::LevelsInRun; ++slot) {
        const std::vector<std::string>& candidates = levelsByIndex[slot];
        // With enough candidates, levels already chosen are left out. In a run of 3 rounds, the
        // third has at least 3 candidates and loses at most 2 if their names differ, so one
        // remains. Otherwise repeats are allowed, and a round without candidates makes `AnyOf`
        // throw. The filtered list is a temporary that lasts until `push_back` has copied the
        // name.
        chosen.push_back(AnyOf(enough ? GetFilteredLevels(candidates, chosen) : candidates));
    }
    return chosen;
}

std::map<int, std::vector<std::string>> EpisodeDataLoader::GetLevelsByIndex(int episodeId, int playerLevel,
                                                                            bool byDifficulty, bool bySize) const {
    std::map<int, std::vector<std::string>> levelsByIndex;
    // Creates an empty entry for each round, so that rounds without candidates still show up in
    // the log and in the count.
    for (int slot = 0; slot < GameSettings::LevelsInRun; ++slot) levelsByIndex[slot];
    Console::Log(Format("EpisodeDataLoader.GetLevelsByIndex: playerLevel={0} byDifficulty={1} bySize={2}", playerLevel,
                        byDifficulty, bySize));
    for (const auto& level : GameRegister::Get<config::ResourceManager>().GetEpisodeLevels()) {
        if (!(std::ranges::find(level.episodes, episodeId) != level.episodes.end())) continue;
        // Both ends of the range are included.
        if (playerLevel < level.minLevel || playerLevel > level.maxLevel) continue;
        const bool isLong = level.size == "Long";
        const bool isHard = level.difficulty == "Hard";
        if (bySize && isLong && playerLevel < SizeLongLevelThreshold) continue;
        if (byDifficulty && isHard && playerLevel < DifficultyHardLevelThreshold) continue;
        // Applies to levels that are both long and hard, on top of the two separate thresholds,
        // and so only in the strictest attempt.
        if (byDifficulty && bySize && isLong && isHard && playerLevel < SizeLongAndDifficultyHardLevelThreshold)
            continue;
        for (const int round : level.availableIndexes) {
            // The configuration counts rounds from 1 and the map from 0, so round 1 goes to slot
            // 0. Rounds beyond the run's length are ignored.
            if (round >= 1 && round <= GameSettings::LevelsInRun) levelsByIndex[round - 1].push_back(level.sceneName);
        }
    }
    for (const auto& [slot, names] : levelsByIndex)
        Console::Log(Format("EpisodeDataLoader.GetLevelsByIndex: {0} -- {1}", slot + 1, Join(names)));
    return levelsByIndex;
}

bool EpisodeDataLoader::IsEnoughLevels(const std::map<int, std::vector<std::string>>& levelsByIndex) {
    int filled = 0;
    for (const auto& [slot, names] : levelsByIndex) {
        Console::Log(Format("EpisodeDataLoader.IsEnoughLevels: {0} -- {1} / {2}", slot + 1, names.size(),
                            GameSettings::LevelsInRun));
        // A round needs as many candidates as the run has rounds, because the earlier rounds may
        // use up all but one of them.
        if (std::ssize(names) >= GameSettings::LevelsInRun) ++filled;
    }
    Console::Log(Format("EpisodeDataLoader.IsEnoughLevels: {0} / {1}", filled, GameSettings::LevelsInRun));
    return filled >= GameSettings::LevelsInRun;
}

// Keeps the order of the source, and any duplicates in it.
std::vector<std::string> EpisodeDataLoader::GetFilteredLevels(const std::vector<std::string>& sourceLevels,
                                                              const std::vector<std::string>& excludedLevels) {
    std::vector<std::string> levels;
    for (const std::string& level : sourceLevels) {
        if (!(std::ranges::find(excludedLevels, level) != excludedLevels.end())) levels.push_back(level);
    }
    return levels;
}

std::vector<RivalInfo> EpisodeDataLoader::GetMockRivalsForRun(int rivalCount) {
    std::vector<RivalInfo> rivals;
    for (int id = 0; id < rivalCount; ++id) rivals.push_back(GetMockRival(id));
    return rivals;
}

// Skins are drawn independently, so two rivals may look the same, but their ids and names differ.
RivalInfo EpisodeDataLoader::GetMockRival(int rivalId) {
    return {rivalId, Format("Player_{0}", rivalId), AnyOf(MockGraphicPrefabs), 0};
}

}  // namespace zarn::runner
