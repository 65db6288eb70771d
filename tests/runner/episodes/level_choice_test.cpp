/*
 * Checks how the course list for a match is chosen, from tables that each test supplies itself. A
 * test hands rows to UseLevels, which loads them into the shared ResourceManager, and then queries
 * the one EpisodeDataLoader that reads them. GetLevelsByIndex is checked for exact contents per
 * round, while SelectLevelsForRun is called repeatedly and judged by what holds for its picks and
 * by what it logs. The production and development switches are process-wide settings, and they
 * decide whether the tables are consulted at all.
 */
#include <gmock/gmock.h>

#include "config/resources/resource_manager.h"
#include "engine/platform/application.h"
#include "foundation/game_settings.h"
#include "runner/episodes/episode_data_loader.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Slots = std::map<int, std::vector<std::string>>;

// Rounds are written one-based here, while the loader's slots are zero-based: "1,2,3" fills slots
// 0, 1 and 2. The defaults make a course fit each of the three rounds of episode 1, so a test
// spells out only what differs.
config::EpisodeLevelResource Level(std::string name, std::string size, std::string difficulty,
                                   std::string rounds = "1,2,3", std::string episodes = "1") {
    config::EpisodeLevelResource level;
    level.sceneName = std::move(name);
    level.episodeList = std::move(episodes);
    level.availableIndexList = std::move(rounds);
    level.gameModeName = "Race";
    level.size = std::move(size);
    level.difficulty = std::move(difficulty);
    return level;
}

class LevelChoiceTest : public FoundationFixture {
protected:
    // Off production the loader hands out its rotation of new courses and ignores the tables, so
    // the tests of the filters need this set first.
    LevelChoiceTest() { GameSettings::Current().SERVER_MAIN.IsProduction = true; }

    // Replaces the whole course table. The index lists are parsed only after Initialize has put
    // the rows in place, since the loader works by round and not by row.
    void UseLevels(std::vector<config::EpisodeLevelResource> levels) {
        config::DataProvider tables;
        tables.EpisodeLevelResources = std::move(levels);
        auto& resources = GameRegister::Get<config::ResourceManager>();
        resources.Initialize(std::move(tables));
        resources.ParseLevelsIndexList();
    }

    EpisodeDataLoader& loader = GameRegister::Get<EpisodeDataLoader>();
};

TEST_F(LevelChoiceTest, TheFiltersKeepLongAndHardCoursesFromNewPlayers) {
    auto older = Level("Older", "Short", "Easy");
    // The highest player level tried below is 14, so this course must be missing from every
    // expected slot.
    older.minRange = "20";
    // Slots keep the order of these rows, because the comparison below is exact. "1,3,4" puts
    // MidEasy in slots 0 and 2 and adds no slot 3, "LAST" puts Closing in slot 2, and Elsewhere
    // belongs to episode 2 and must not appear.
    UseLevels({Level("LongEasy", "Long", "Easy"), Level("ShortHard", "Short", "Hard"),
               Level("LongHard", "Long", "Hard"), Level("MidEasy", "Mid", "Easy", "1,3,4"),
               Level("Closing", "Compact", "Medium", "LAST"), Level("Elsewhere", "Short", "Easy", "1,2,3", "2"),
               older});
    // Every course of the episode that the player's level allows, by the rounds it may be raced in.
    const Slots everyCourse = {{0, {"LongEasy", "ShortHard", "LongHard", "MidEasy"}},
                               {1, {"LongEasy", "ShortHard", "LongHard"}},
                               {2, {"LongEasy", "ShortHard", "LongHard", "MidEasy", "Closing"}}};
    struct Case {
        int playerLevel;
        bool byDifficulty, bySize;
        Slots slots;
    };
    for (const auto& [playerLevel, byDifficulty, bySize, slots] : {
             // At level 5 both LongEasy and ShortHard are held back, which leaves nothing for the
             // second round. Its slot must still be there, as an empty list, and not be left out
             // of the map.
             Case{5, true, true, {{0, {"MidEasy"}}, {1, {}}, {2, {"MidEasy", "Closing"}}}},
             Case{5, false, false, everyCourse},
             Case{9,
                  true,
                  false,
                  {{0, {"LongEasy", "MidEasy"}}, {1, {"LongEasy"}}, {2, {"LongEasy", "MidEasy", "Closing"}}}},
             // Long and hard together wait longer, but only while both filters apply.
             Case{12,
                  true,
                  true,
                  {{0, {"LongEasy", "ShortHard", "MidEasy"}},
                   {1, {"LongEasy", "ShortHard"}},
                   {2, {"LongEasy", "ShortHard", "MidEasy", "Closing"}}}},
             Case{12, true, false, everyCourse},
             Case{14, true, true, everyCourse},
         }) {
        SCOPED_TRACE(Format("level {0}, by difficulty {1}, by size {2}", playerLevel, byDifficulty, bySize));
        EXPECT_EQ(loader.GetLevelsByIndex(1, playerLevel, byDifficulty, bySize), slots);
    }
}

TEST_F(LevelChoiceTest, AMatchTakesTheFirstFilterThatLeavesEnoughCoursesAndThenNeverRepeatsOne) {
    // Under both filters a level 12 player loses LongHard, so the second round has two courses:
    // LongEasy and ShortHard. Under difficulty alone LongHard returns and that round has three,
    // which is where the choice must stop.
    UseLevels({Level("LongEasy", "Long", "Easy"), Level("ShortHard", "Short", "Hard"),
               Level("LongHard", "Long", "Hard"), Level("MidEasy", "Mid", "Easy", "1,3")});
    // One match could avoid a repeat by luck, so the draw is made many times. The size is asserted
    // first because the checks after it index three entries.
    for (int match = 0; match < 20; ++match) {
        const std::vector<std::string> levels = loader.SelectLevelsForRun(1, 12, false);
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_NE(levels[0], levels[1]);
        EXPECT_NE(levels[1], levels[2]);
        EXPECT_NE(levels[0], levels[2]);
        // The second round has only these three once hard courses are allowed.
        EXPECT_THAT((std::vector<std::string>{"LongEasy", "ShortHard", "LongHard"}), testing::Contains(levels[1]));
    }
    EXPECT_THAT(console.Text(), HasSubstr("isEnoughLevels=False by Difficulty & Size"));
    // The line break is part of the match: without it the text would also be found in a line
    // ending in "by Difficulty & Size".
    EXPECT_THAT(console.Text(), HasSubstr("isEnoughLevels=True by Difficulty\n"));
}

TEST_F(LevelChoiceTest, WithTooFewCoursesTheyRepeatAndWithNoneTheMatchCannotStart) {
    // Episode 3 has two courses for three rounds, so some course must come up twice. Episode 4 has
    // a course for the first round only, which leaves the other two with nothing to draw from.
    UseLevels({Level("One", "Short", "Easy", "1,2,3", "3"), Level("Two", "Short", "Easy", "1,2,3", "3"),
               Level("Opening", "Short", "Easy", "1", "4")});
    std::set<std::string> seen;
    for (int match = 0; match < 30; ++match) {
        for (const std::string& level : loader.SelectLevelsForRun(3, 1, false)) seen.insert(level);
    }
    // A std::set iterates in sorted order, so ElementsAre can name the courses in a fixed order
    // however they were drawn.
    EXPECT_THAT(seen, ElementsAre("One", "Two"));
    // The line without a filter's name is the attempt with no filter at all. Even when that one
    // falls short, a match is still put together from what there is.
    EXPECT_THAT(console.Text(), HasSubstr("isEnoughLevels=False\n"));
    EXPECT_THROW(loader.SelectLevelsForRun(4, 1, false), std::out_of_range);
}

TEST_F(LevelChoiceTest, ATutorialIsTheSameForAPlayerAndATestServerRotatesThroughTheNewCourses) {
    // With an empty table the tutorial still gets its three courses, so they can't come from the
    // configuration.
    UseLevels({});
    const std::vector<std::string> tutorial = loader.SelectLevelsForRun(1, 1, true);
    ASSERT_EQ(tutorial.size(), 3u);
    EXPECT_NE(tutorial[0], tutorial[1]);
    EXPECT_EQ(tutorial[2], "E1L6TS");
    // A different episode and player level give the same list, order included: the tutorial flag
    // alone decides.
    EXPECT_EQ(loader.SelectLevelsForRun(2, 7, true), tutorial);
    for (const std::string& level : {tutorial[0], tutorial[1]})
        EXPECT_THAT((std::vector<std::string>{"E1L0T", "E1L11T", "E1L16T"}), testing::Contains(level));

    GameSettings::Current().SERVER_MAIN.IsProduction = false;
    // Read before any draw, because each draw moves the index on by three courses.
    const int start = loader.CurrentNewLevelIndex();
    EXPECT_LT(start, std::ssize(EpisodeDataLoader::NewLevels) - 1);
    std::vector<std::string> rotation;
    for (int match = 0; match < 5; ++match) {
        for (const std::string& level : loader.SelectLevelsForRun(1, 1, true)) rotation.push_back(level);
    }
    std::vector<std::string> expected;
    // Five matches of three rounds take fifteen courses in a row, wrapping at the end of
    // NewLevels. If the list had ten entries and start were 8, the expected indices would run 8,
    // 9, 0, 1 and so on. The tutorial flag passed above makes no difference here.
    for (int i = 0; i < 15; ++i)
        expected.push_back(EpisodeDataLoader::NewLevels[(start + i) % EpisodeDataLoader::NewLevels.size()]);
    EXPECT_THAT(rotation, ElementsAreArray(expected));
    EXPECT_TRUE(EpisodeDataLoader::GetMockRivalsForRun(-1).empty());
}

TEST_F(LevelChoiceTest, ADevelopmentBuildRotatesOnAProductionServerToo) {
    UseLevels({Level("One", "Short", "Easy"), Level("Two", "Short", "Easy"), Level("Three", "Short", "Easy")});
    ApplicationSettings& settings = Application::Settings();
    // The old value is kept and put back before the assertions, since the settings are shared and
    // the last check needs the flag off again.
    const bool wasDevelopment = std::exchange(settings.isDevelopmentBuild, true);
    const int start = loader.CurrentNewLevelIndex();
    const std::vector<std::string> levels = loader.SelectLevelsForRun(1, 1, false);
    settings.isDevelopmentBuild = wasDevelopment;
    // Only the third index is wrapped: the start index lies below the last entry, so start + 1 is
    // still inside the list.
    EXPECT_THAT(levels, ElementsAre(EpisodeDataLoader::NewLevels[start], EpisodeDataLoader::NewLevels[start + 1],
                                    EpisodeDataLoader::NewLevels[(start + 2) % EpisodeDataLoader::NewLevels.size()]));
    // With the flag restored, the same call goes back to the courses in the table.
    EXPECT_THAT(loader.SelectLevelsForRun(1, 1, false), testing::Each(testing::AnyOf("One", "Two", "Three")));
}

}  // namespace
}  // namespace zarn::test
