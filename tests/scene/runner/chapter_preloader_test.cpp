/*
 * Checks how ChapterPreloader reads the levels below a chapter's root: it adds up the coins of the
 * monsters placed in them, and it switches off levels that were left active. The fixture builds
 * the tree it walks, with levels under the root, a "Creatures" object under each level, and
 * monsters marked by a CreatureData component below that. Coin values come from the loaded
 * configuration, so expectations are multiples of one monster's coins.
 */
#include "scene/runner/chapter_preloader.h"

#include "config/combat/config_repository.h"
#include "engine/core/game_object.h"
#include "scene/agents/creature_behaviour.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

class ChapterPreloaderTest : public ConfigFixture {
protected:
    /// A level with monsters of these ids placed in it.
    GameObject& Level(std::string name, const std::vector<int>& creatures) {
        GameObject& level = GameObject::Create(std::move(name), &root);
        // Made even for an empty list, so a test can hang its own objects below it.
        GameObject& placed = GameObject::Create("Creatures", &level);
        for (int id : creatures) GameObject::Create("Creature", &placed).Add<battle::CreatureData>(id);
        return level;
    }

    // The definition is dereferenced unchecked, so the id must be one the repository knows.
    int CoinsOf(int id) const { return repository.GetCreatureDef(id)->coins; }

    GameObject& root = GameObject::Create("Root");
};

TEST_F(ChapterPreloaderTest, SumsTheCoinsOfEachLevelsMonsters) {
    const int id = repository.GetCreatures().front()->id;
    // With a monster worth nothing, all the sums below would hold as 0 == 0.
    ASSERT_GT(CoinsOf(id), 0);
    Level("Level1", {id});
    Level("Level2", {id, id, id});
    Level("Level3", {id, id});
    // Not a level: counted as one, it would make four and pull the average down.
    GameObject::Create("Scenery", &root);

    const auto levels = battle::ChapterPreloader::GetLevelTransforms(root);
    ASSERT_EQ(levels.size(), 3u);
    const auto coins = battle::ChapterPreloader::PrintCoins(levels);
    // One, three and two monsters make 6 in total, 6 / 3 = 2 on average and 3 at most.
    EXPECT_EQ(coins.total, 6 * CoinsOf(id));
    EXPECT_EQ(coins.average, 2 * CoinsOf(id));
    EXPECT_EQ(coins.max, 3 * CoinsOf(id));
}

TEST_F(ChapterPreloaderTest, LevelsWithoutPlacedMonstersAverageNothing) {
    // These levels lack even the "Creatures" object, which must count as zero coins.
    GameObject::Create("Level1", &root);
    GameObject::Create("Level2", &root);
    const auto coins = battle::ChapterPreloader::PrintCoins(battle::ChapterPreloader::GetLevelTransforms(root));
    EXPECT_EQ(coins.total, 0);
    EXPECT_EQ(coins.average, 0);
    EXPECT_NE(console.Text().find("Total: 0, Avg: 0, Max: 0"), std::string::npos);
}

TEST_F(ChapterPreloaderTest, SwitchesOffLevelsLeftOnAndSkipsUnmarkedMonsters) {
    GameObject& level = Level("Level1", {});
    // It carries no CreatureData, so it is reported by name, and the check still completes.
    GameObject::Create("Stray", level.FindChild("Creatures"));
    battle::ChapterPreloader::CheckLevels(root);
    EXPECT_FALSE(level.IsActive());
    // The active level is only noted in the console; the single error below is the stray
    // monster's.
    EXPECT_NE(console.Text().find("Level1 object is active!"), std::string::npos);
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "CreatureData component is missing on creature Stray");
}

}  // namespace
}  // namespace zarn::test
