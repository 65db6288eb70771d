/*
 * Checks three separate steps of loading a level: placing the hero, clearing the template's
 * monsters for a resumed run, and handing leftover loot to the wave spawner. Each test builds a
 * small scene or game master by hand and calls one static function of the loader on it.
 */
#include "scene/levels/level_loader.h"

#include "engine/physics/collider.h"
#include "model/battle/draskel_game.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/runner/client_event_keeper.h"
#include "scene/runner/event_interaction.h"
#include "scene/runner/game_master.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using Alignment = LevelLoader::PlayerAlignment;

class LevelLoaderTest : public BattleFixture {};

TEST_F(LevelLoaderTest, TheHeroStartsAtAnEdgeOrTheMiddleOfTheWalkArea) {
    GameObject& level = GameObject::Create("Level");
    level.SetPosition({2, 0, 3});
    // The level's position and the box's own offset add up to a world centre of (3, 0, 4). Half
    // the depth of 20 is 10, and the expected 9.2 leaves the hero 0.8 inside the edge, at z -5.2
    // or 13.2. An aligned hero also takes the height of the centre, 0, and not the 0.5 it stood
    // at.
    const BoxCollider& walkArea = level.Add<BoxCollider>(Vector3(10, 1, 20), Vector3(1, 0, 1));
    const Vector3 standing(7, 0.5f, 7);
    struct Case {
        Alignment alignment;
        Vector3 expected;
    };
    for (const auto& [alignment, expected] :
         {Case{Alignment::Bottom, {3, 0, 4 - 9.2f}}, Case{Alignment::Top, {3, 0, 4 + 9.2f}},
          Case{Alignment::Center, {3, 0, 4}}, Case{Alignment::None, standing}}) {
        const Vector3 at = LevelLoader::GetPlayerPosition(alignment, &walkArea, standing);
        EXPECT_NEAR(at.x, expected.x, 1e-5f);
        EXPECT_EQ(at.y, expected.y);
        EXPECT_NEAR(at.z, expected.z, 1e-5f);
    }
    // Without a walk area the hero stays where it stood, and the console says why.
    EXPECT_EQ(LevelLoader::GetPlayerPosition(Alignment::Bottom, nullptr, standing), standing);
    EXPECT_THAT(console.Text(), ::testing::HasSubstr("Couldn't align player: walkArea is missing!"));
}

TEST_F(LevelLoaderTest, AResumedLevelSwitchesOffTheMonstersAndTheEventCharacterOfItsTemplate) {
    GameObject& level = GameObject::Create("Level");
    GameObject& shrine = level.AddChild("Shrine");
    GameObject& angel = shrine.AddChild("Angel");
    angel.Add<AngelInteraction>();
    GameObject& secondAngel = level.AddChild("SecondAngel");
    secondAngel.Add<AngelInteraction>();
    GameObject& creatures = level.AddChild(LevelLoader::CreaturesRootName);
    GameObject& imp = creatures.AddChild("Imp");
    imp.Add<CreatureData>(601);
    // Has no CreatureData, unlike the imp: being under the creatures root is enough to be switched
    // off.
    GameObject& orc = creatures.AddChild("Orc");
    GameObject& crate = level.AddChild("Crate");
    LevelLoader::DeactivateMonsters(level);
    EXPECT_FALSE(imp.IsActive() || orc.IsActive());
    // Exactly one of the two must be off; which one is left open.
    EXPECT_NE(angel.IsActive(), secondAngel.IsActive()) << "only the first character found goes";
    EXPECT_TRUE(crate.IsActive() && shrine.IsActive());
    LevelLoader::DeactivateMonsters(crate);  // A level without monsters.
}

TEST_F(LevelLoaderTest, TheWaveSpawnerTakesTheLootThatNoMonsterCarriesIfItCan) {
    auto game = std::make_shared<DraskelGame>();
    GameMaster master(game, std::make_shared<LocalClientEventKeeper>(1), 15);
    config::JsonChapterStageLevel threeWaves;
    threeWaves.TotalWaves = 3;
    threeWaves.waves.emplace_back();
    config::JsonChapterStageLevel noWaves;
    noWaves.TotalWaves = 0;

    // The same four items are offered twice. The spawner without waves is installed but leaves
    // them in the list, so they are still there for the second spawner, which has to empty it.
    LootItems pending(4, protocol::BonusItem{});
    LevelLoader::SetWaveSpawner(master, std::make_shared<JsonWaveSpawner>(battle.game, battle, noWaves), pending);
    EXPECT_EQ(pending.size(), 4u) << "a level without waves drops it when it is won";
    ASSERT_NE(master.GetWaveSpawner(), nullptr);

    auto spawner = std::make_shared<JsonWaveSpawner>(battle.game, battle, threeWaves);
    LevelLoader::SetWaveSpawner(master, spawner, pending);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(master.GetWaveSpawner(), spawner.get());
}

}  // namespace
}  // namespace zarn::test
