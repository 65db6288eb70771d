/*
 * Tests waves that are built as objects in a level's template, from the planner that picks them to
 * the spawner that brings them out. The fixture is the spawner's host: it records portals, revived
 * monsters and loot, and passes most of the work on to a battle without a scene. A test first adds
 * its waves, then sets up the planner, and only then initialises it, either directly or through
 * the helper that makes the spawner. After that, stepping the battle drives the waves.
 */
#include <map>
#include <set>

#include "scene/agents/creature_behaviour.h"
#include "scene/levels/scene_wave_spawner.h"
#include "scene/levels/wave_planner.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;

/// A level built in its template: "Waves" under the level, and the battle without a scene behind its portals.
class SceneWavesTest : public BattleFixture, public SceneWaveHost {
public:
    SceneWavesTest() { AddHero(); }

    /// A wave of `monsters` monster objects and `props` other objects, switched off as a template holds it.
    GameObject& Wave(const std::string& name, int monsters = 2, int props = 0) {
        // Monsters are added before props, so children 0 to monsters - 1 are the monsters and the
        // props follow. The tests rely on these indexes.
        GameObject& wave = waves.AddChild(name);
        for (int i = 0; i < monsters; ++i) {
            GameObject& monster = wave.AddChild(name + "Imp" + std::to_string(i));
            monster.Add<CreatureData>(601);
            // Each monster has its own x, which lets a test tell the portals apart by position.
            monster.SetPosition({static_cast<float>(i), 0.5f, 4});
        }
        for (int i = 0; i < props; ++i) wave.AddChild(name + "Crate" + std::to_string(i));
        wave.SetActive(false);
        return wave;
    }

    // Only stores the settings and returns the planner, so that a caller can add fixed waves
    // before Init() reads them.
    WavePlanner& Planner(int total, int cooldown = 0) {
        planner.totalWaves = total;
        planner.waveCooldownSec = cooldown;
        return planner;
    }

    SceneWaveSpawner& Spawner() {
        planner.Init();
        // The battle owns the spawner and runs it with its own steps. The returned reference is
        // good only until battle.waveSpawner is replaced or reset.
        battle.waveSpawner = std::make_shared<SceneWaveSpawner>(battle.game, *this, planner);
        return static_cast<SceneWaveSpawner&>(*battle.waveSpawner);
    }

    void KillAll() {
        for (AiCreature* monster : battle.game.GetCreatures()) monster->hp.ChangeTo(0, true);
        // One short frame lets the battle deal with the deaths before the caller looks at the
        // field.
        battle.Frame(0.016f);
    }

    float GameTime() const override { return battle.GameTime(); }
    AiCreature* CreateWaveMonster(const config::CreatureInfo& slot) override { return battle.CreateWaveMonster(slot); }
    // Notes the place, then leaves the timing to the battle, which calls done when the portal has
    // finished.
    void OpenPortal(const DVector3& at, Callback<void()> done) override {
        portals.push_back(at);
        battle.OpenPortal(at, std::move(done));
    }
    void Reveal(AiCreature& monster) override { battle.Reveal(monster); }
    void DistributeDrop(const LootItems& items, const std::vector<AiCreature*>& monsters) override {
        battle.DistributeDrop(items, monsters);
    }
    void BringToLife(GameObject& monster) override {
        broughtToLife.push_back(monster.Name());
        // Puts a plain monster into the battle at the object's x and z, so that the wave has
        // someone to be killed before the field is clear.
        battle.AddMonster(MonsterDef(), monster.Position().x, monster.Position().z);
    }
    void DistributeSceneDrop(const LootItems& items, const std::vector<GameObject*>& monsters) override {
        // The real dealing code shares out the items; only the last step is replaced, and files
        // each item under the object that would carry it.
        SpawnUtils::DistributeDrop(items, monsters,
                                   [this](GameObject& monster, const auto& item) { drops[&monster].push_back(item); });
    }

    GameObject& level = GameObject::Create("Crypt");
    GameObject& waves = level.AddChild("Waves");
    // These three are built in order, each on the one before. The planner sits on "Waves", and its
    // messages carry the name of the parent, "Crypt".
    WavePlanner& planner = waves.Add<WavePlanner>();
    std::vector<DVector3> portals;
    std::vector<std::string> broughtToLife;
    std::map<const GameObject*, LootItems> drops;
};

TEST_F(SceneWavesTest, AFixedWaveKeepsItsNumberAndTheRandomOnesComeEachOnce) {
    GameObject& fixed = Wave("Boss");
    for (const char* name : {"A", "B", "C"}) Wave(name);
    Planner(4).fixedWaves = {{.number = 2, .waveObject = fixed}};
    // The order is random, so one good round proves little. Each Init() starts a new draw from the
    // three waves that are not fixed, and a repeat within a round would leave the set one name
    // short.
    for (int round = 0; round < 10; ++round) {
        planner.Init();
        EXPECT_EQ(planner.CountFixedWaves(), 1);
        std::set<std::string> random;
        for (int number = 1; number <= 4; ++number) {
            const std::string& name = planner.GetWave(number).Name();
            if (number == 2) {
                EXPECT_EQ(name, "Boss");
            } else {
                random.insert(name);
            }
        }
        EXPECT_EQ(random, (std::set<std::string>{"A", "B", "C"}));
    }
}

TEST_F(SceneWavesTest, AShortPoolIsWarnedAboutAndRepeatsOnlyAfterEachHasCome) {
    Wave("A");
    Wave("B");
    Planner(5).Init();
    EXPECT_THAT(console.Text(), ::testing::HasSubstr("Crypt: random wave pool has less waves than required (2/5), "
                                                     "some waves will be repeated!"));
    // Each call draws the next wave, even for the same number. With two waves in the pool, every
    // pair of draws must hold both of them, over six draws in all.
    for (int cycle = 0; cycle < 3; ++cycle)
        EXPECT_NE(planner.GetWave(1).Name(), planner.GetWave(1).Name()) << "cycle " << cycle;
}

TEST_F(SceneWavesTest, AWaveWithoutMonstersIsLeftOutAndNoWaveAtAllIsAnError) {
    GameObject& props = Wave("Props", 0, 2);
    GameObject& mixed = Wave("Mixed", 1, 1);
    // Called before Init(), so the messages still begin with an empty level name.
    EXPECT_FALSE(planner.CheckWave(props));
    EXPECT_TRUE(planner.CheckWave(mixed));
    EXPECT_THAT(console.Text(), ::testing::HasSubstr(": wave object Mixed has a child MixedCrate0 which is not "
                                                     "AiCreatureBehaviour!"));
    EXPECT_THAT(console.TakeErrors(), ::testing::ElementsAre(": wave object Props doesn't have any creature objects!"));

    Planner(2).Init();
    EXPECT_THAT(console.TakeErrors(),
                ::testing::Contains("Crypt: wave object Props doesn't have any creature objects!"))
        << "the planner's parent names the level";
    // Of the two waves asked for, just the mixed one entered the pool, so any draw must return it.
    EXPECT_EQ(&planner.GetWave(1), &mixed);

    props.Destroy();
    mixed.Destroy();
    // The destroyed waves get some frames to leave the scene before the planner looks for waves
    // again.
    RunFrames();
    Planner(1).Init();
    EXPECT_THAT(console.TakeErrors(),
                ::testing::ElementsAre("Crypt: random wave pool is empty, but there are 1 random waves!"));
    EXPECT_THROW(
        {
            try {
                planner.GetWave(1);
            } catch (const std::invalid_argument& error) {
                // EXPECT_THROW checks the type alone, so the text is compared here and the error
                // is thrown on to it.
                EXPECT_STREQ(error.what(), "Crypt: no random waves in this level!");
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(SceneWavesTest, AWaveComesOutOfItsPortalsAndOnlyItsMonstersHoldTheLevelUp) {
    GameObject& a = Wave("A", 2, 1);
    GameObject& b = Wave("B", 1);
    Planner(2, 15).fixedWaves = {{.number = 1, .waveObject = a}, {.number = 2, .waveObject = b}};
    SceneWaveSpawner& spawner = Spawner();
    EXPECT_EQ(spawner.CurWaveRoot(), nullptr);

    battle.Step();
    ASSERT_EQ(spawner.CurWave(), 1);
    // Names and children are read from the spawner's current root, so the checks don't depend on
    // whether it is the template object itself.
    GameObject& first = *spawner.CurWaveRoot();
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(first.Child(0).IsActive()) << "a monster waits in its portal";
    EXPECT_TRUE(first.Child(2).IsActive()) << "a prop comes with the wave";
    EXPECT_EQ(spawner.PendingSpawns(), 2);
    EXPECT_EQ(portals, (std::vector<DVector3>{{0, 0.5, 4}, {1, 0.5, 4}}));
    EXPECT_NEAR(spawner.SecondsToNextWave(), 15, 0.01);

    // The portals take about 2 seconds: nothing has come at 1.9, and both monsters are there at
    // 2.1.
    battle.Run(1.9f);
    EXPECT_TRUE(broughtToLife.empty());
    battle.Run(0.2f);
    EXPECT_EQ(broughtToLife, (std::vector<std::string>{first.Child(0).Name(), first.Child(1).Name()}));
    EXPECT_TRUE(first.Child(0).IsActive() && first.Child(1).IsActive());
    EXPECT_EQ(spawner.PendingSpawns(), 0);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 2);

    KillAll();
    battle.Step();
    EXPECT_EQ(spawner.CurWave(), 2) << "a clear field calls the next wave before its time";
    // The second wave has been called, but its monster is still in the portal, so it does not
    // count as spawned yet.
    EXPECT_FALSE(spawner.AllWavesSpawned());
    battle.Run(2.1f);
    EXPECT_TRUE(spawner.AllWavesSpawned());
    KillAll();
    EXPECT_TRUE(battle.IsWon());
}

TEST_F(SceneWavesTest, EachWaveDealsItsOwnLootToItsMonsters) {
    Wave("A", 2);
    Wave("B", 3);
    Planner(2);
    SceneWaveSpawner& spawner = Spawner();
    // The loot is handed over before the first step, while no wave has come and every wave can
    // still get a share.
    ASSERT_TRUE(spawner.DistributeDrop(LootItems(7, protocol::BonusItem{})));
    size_t dealt = 0;
    for (int wave = 0; wave < 2; ++wave) {
        battle.Step();
        for (const auto& [monster, loot] : drops) {
            // Either wave may come first, so the carriers are compared with the current root and
            // not with a name.
            EXPECT_EQ(monster->Parent(), spawner.CurWaveRoot()) << "wave " << wave + 1;
            dealt += loot.size();
        }
        // Without this the second pass would count the first wave's loot again and meet monsters
        // of the wrong parent.
        drops.clear();
        battle.Run(2.1f);
        KillAll();
    }
    EXPECT_EQ(dealt, 7u);
    EXPECT_TRUE(spawner.AllWavesSpawned());
}

TEST_F(SceneWavesTest, APortalThatFinishesAfterTheLevelHasGoneTellsNobody) {
    Wave("A", 1);
    Planner(1);
    Spawner();
    battle.Step();
    // Drops the spawner while its portal is still open. The portal's callback comes due in the run
    // below and must notice that the spawner is gone.
    battle.waveSpawner.reset();
    battle.Run(2.1f);
    EXPECT_TRUE(broughtToLife.empty());
}

}  // namespace
}  // namespace zarn::test
