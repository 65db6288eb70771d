/*
 * Checks the small text conversions behind scenes and tests: group names to and from a compound
 * text, group lookup, old course names and the columns of an episode level. Refused names and
 * translations are looked for in the console text.
 */
#include "config/resources/scene_resources.h"

#include <gmock/gmock.h>

#include "config/resources/ab_test_resource.h"
#include "engine/core/format.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using ::testing::HasSubstr;

class SceneResourcesTest : public FoundationFixture {};

TEST_F(SceneResourcesTest, AGroupIsStoredAsItsCompoundName) {
    // The compound name is the test and the group joined by a dot. Idle has both parts empty and
    // is stored as a lone dot, which keeps it apart from no group at all, stored as an empty text.
    EXPECT_EQ(ABTestGroup::RestoreFromString("test1.groupA"), (ABTestGroup{"test1", "groupA"}));
    EXPECT_EQ(ABTestGroup::RestoreFromString("."), ABTestGroup::Idle());
    EXPECT_EQ(ABTestGroup::SerializeToString(ABTestGroup::Idle()), ".");
    EXPECT_EQ(ABTestGroup::SerializeToString(std::nullopt), "");
    EXPECT_FALSE(ABTestGroup::RestoreFromString(""));
    // One has too many parts, the other a group without a test.
    for (const char* bad : {"a.b.c", ".groupA"}) {
        EXPECT_FALSE(ABTestGroup::RestoreFromString(bad)) << bad;
        EXPECT_THAT(console.Text(),
                    HasSubstr(Format("ABTestGroup.RestoreFromString: invalid compound name '{0}'", bad)));
    }
    EXPECT_TRUE(ABTestGroup({"test1", "groupA"}).IsTestName("TEST1"));
    EXPECT_TRUE(ABTestGroup::Idle().IsIdle());
}

TEST_F(SceneResourcesTest, GroupsAreFoundIgnoringCase) {
    ABTestResource test;
    // Stored in lower case, while the lookup may use any case. Indexes start at 0, so groupb is 1.
    test.groups = {"groupa", "groupb"};
    EXPECT_EQ(test.IndexOfGroup("GroupB"), 1);
    EXPECT_EQ(test.IndexOfGroup("groupc"), -1);
    test.launcher = ABTestLauncher::Client;
    EXPECT_TRUE(test.IsClient());
    EXPECT_FALSE(test.IsServer());
}

TEST_F(SceneResourcesTest, OldCourseNamesAreTranslated) {
    EXPECT_EQ(GetLevelNewName("E1L13"), "E1L13S");
    // A name with no newer form comes back unchanged.
    EXPECT_EQ(GetLevelNewName("E1L33"), "E1L33");
    EXPECT_THAT(console.Text(),
                HasSubstr("GetLevelNewName: Found old named level 'E1L13', return by new name 'E1L13S'"));

    EpisodeLevelResource level{
        .sceneName = "E1L2", .episodeList = "1, 2", .minRange = "4", .maxRange = "9", .gameModeName = "Survival"};
    level.Init();
    EXPECT_EQ(level.gameMode, GameMode::Survival);
    EXPECT_EQ(level.maxLevel, 9);
    // The first pair has a bad episode number, the second a mode in the wrong case: unlike group
    // names, modes must match exactly.
    for (const auto& [episodes, mode] : {std::pair{"1,x", "Race"}, {"1", "survival"}}) {
        EpisodeLevelResource bad{.episodeList = episodes, .gameModeName = mode};
        EXPECT_ANY_THROW(bad.Init()) << episodes << mode;
    }
}

}  // namespace
}  // namespace zarn::test
