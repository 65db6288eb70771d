/*
 * Checks when waves of monsters arrive, how loot is dealt among them and how random waves are
 * drawn. The fixture builds a stage in its level, hands a spawner made from it to the battle, and
 * then lets steps and frames drive the spawner. Tests empty the field to let the next wave in, and
 * run a little over two seconds where a portal has to finish opening. The last test does the same
 * with a spawner built from a fixed list of waves and places.
 */
#include <algorithm>
#include <set>

#include "config/combat/config_repository.h"
#include "engine/core/random_source.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;

class WavesTest : public BattleFixture {
public:
    // Registers the imp under id 601, the id that the stage's slots ask for, before a test can
    // build a spawner.
    WavesTest() {
        CreatureDef def = MonsterDef();
        def.id = 601;
        def.prefab = "Imp";
        repository.AddCreatureDef(def);
        AddHero();
    }

    static config::CreatureInfo Slot(int monsterId, float x = 0, float y = 5) {
        config::CreatureInfo slot;
        slot.monsterId = monsterId;
        slot.position = {x, y};
        return slot;
    }

    /// A stage of `total` waves drawn from `kinds` waves of `size` imps each.
    config::JsonChapterStageLevel& Stage(int total, int cooldown, int kinds = 2, int size = 2) {
        // Waves are appended to the fixture's level, so a second call in one test would add to the
        // first call's waves.
        level.name = "Meadow";
        level.TotalWaves = total;
        level.WaveCooldownSec = cooldown;
        for (int k = 0; k < kinds; ++k) {
            config::JsonChapterStageLevelWave& wave = level.waves.emplace_back();
            wave.name = "Wave" + std::to_string(k);
            // The index serves as the x coordinate, so the imps of one wave stand side by side.
            for (int i = 0; i < size; ++i) wave.creatures.push_back(Slot(601, static_cast<float>(i)));
        }
        return level;
    }

    // The battle has to hold the spawner, because its step is what updates it. The cast is valid
    // since the object was made on the line before.
    JsonWaveSpawner& Spawner() {
        battle.waveSpawner = std::make_shared<JsonWaveSpawner>(battle.game, battle, level);
        return static_cast<JsonWaveSpawner&>(*battle.waveSpawner);
    }

    void KillAll() {
        // This only takes the hit points away; the bodies notice it and die in the frame that
        // follows, so both steps are needed.
        for (AiCreature* monster : battle.game.GetCreatures()) monster->hp.ChangeTo(0, true);
        battle.Frame(0.016f);
    }

    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
    config::JsonChapterStageLevel level;
};

TEST_F(WavesTest, WithATimerTheFirstWaveComesAtOnceAndTheNextWhenTheFieldIsClear) {
    Stage(3, 15);
    for (int i = 0; i < 4; ++i) AddMonster(i, 8);
    JsonWaveSpawner& spawner = Spawner();
    battle.Step();
    EXPECT_EQ(spawner.CurWave(), 1);
    // Four placed monsters and the wave's two imps. The imps count as active while their portals
    // are still opening.
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 6);
    // Longer than the two seconds of a portal. The second wave still does not come, as the field
    // is not clear and the 15 seconds are not over.
    battle.Run(2.1f);
    EXPECT_EQ(spawner.CurWave(), 1);
    KillAll();
    battle.Run(0.1f);
    EXPECT_EQ(spawner.CurWave(), 2);
    // The timer starts again with the second wave. Counted from the first, over 16 seconds would
    // have passed here and the third would have come; counted from the second, it is about 14.
    battle.Run(14);
    EXPECT_EQ(spawner.CurWave(), 2);
    battle.Run(1.1f);
    EXPECT_EQ(spawner.CurWave(), 3) << "the timer calls the third";
    // The third wave has been called, but its portals need two more seconds before it counts as
    // spawned.
    EXPECT_FALSE(spawner.AllWavesSpawned());
    battle.Run(2.1f);
    EXPECT_TRUE(spawner.AllWavesSpawned());
    // All waves being out is not enough to win; their monsters must be gone too.
    EXPECT_FALSE(battle.IsWon());
    KillAll();
    EXPECT_TRUE(battle.IsWon());
}

TEST_F(WavesTest, WithoutATimerWavesWaitForTheFieldToClear) {
    Stage(2, 0);
    AddMonster(0, 8);
    JsonWaveSpawner& spawner = Spawner();
    EXPECT_FALSE(spawner.IsWaveTimeLimited());
    battle.Run(30);
    // Even the first wave waits without a timer, here for 30 seconds behind one monster.
    EXPECT_EQ(spawner.CurWave(), 0);
    KillAll();
    battle.Run(0.1f);
    EXPECT_EQ(spawner.CurWave(), 1);
}

TEST_F(WavesTest, ASlotThatMakesNoMonsterDoesNotHoldTheLevelUp) {
    Stage(1, 0, 1, 1);
    level.waves[0].creatures.push_back(Slot(-1));   // A neutral object.
    level.waves[0].creatures.push_back(Slot(999));  // A kind that there isn't.
    JsonWaveSpawner& spawner = Spawner();
    battle.Run(0.1f);
    // Of three slots only the imp is waiting for its portal. The other two must not be counted, or
    // the level could never be won.
    EXPECT_EQ(spawner.PendingSpawns(), 1);
    EXPECT_THAT(console.TakeErrors(), ::testing::SizeIs(1));  // The unknown kind.
    battle.Run(2.1f);
    KillAll();
    EXPECT_TRUE(battle.IsWon());
}

TEST_F(WavesTest, LootIsSpreadOverTheWavesAndAWaveWithoutAnyGivesNone) {
    Stage(3, 1);
    JsonWaveSpawner& spawner = Spawner();
    LootItems items(6, protocol::BonusItem{});
    EXPECT_TRUE(spawner.DistributeDrop(items));
    for (int wave = 0; wave < 3; ++wave) {
        KillAll();
        battle.Run(2.2f);
    }
    size_t dropped = 0;
    // Only the sum is checked, since how many items a single monster gets is left to chance.
    for (const auto& [monster, loot] : battle.drops) dropped += loot.size();
    EXPECT_EQ(dropped, 6u);

    config::JsonChapterStageLevel none;
    none.TotalWaves = 0;
    // With no waves there is nobody to carry the loot, so dealing it fails, yet the stage counts
    // as fully spawned.
    EXPECT_FALSE(JsonWaveSpawner(battle.game, battle, none).DistributeDrop(items));
    EXPECT_TRUE(JsonWaveSpawner(battle.game, battle, none).AllWavesSpawned());
    console.TakeErrors();
}

TEST(SpawnUtilsTest, LootIsDealtInTurnOverMonstersInARandomOrder) {
    const LootItems five(5, protocol::BonusItem{});
    std::set<int> richest;
    // If both orders are equally likely, the chance that one monster gets the third item in all 40
    // rounds is about 2 in 10^12.
    for (int round = 0; round < 40; ++round) {
        int a = 0, b = 0;
        std::vector<int*> monsters{&a, &b};
        ASSERT_TRUE(SpawnUtils::DistributeDrop(five, monsters, [](int& count, const auto&) { ++count; }));
        // Sorting the pair accepts 2 and 3 in either order, as five items over two monsters must
        // give.
        EXPECT_EQ(std::minmax(a, b), std::minmax(2, 3));
        richest.insert(a == 3 ? 0 : 1);
    }
    EXPECT_EQ(richest.size(), 2u) << "either monster may carry the third item";

    int untouched = 0;
    std::vector<int*> one{&untouched};
    const auto give = [](int& count, const auto&) { ++count; };
    // With no loot or no monsters the call reports failure and never calls the giver.
    EXPECT_FALSE(SpawnUtils::DistributeDrop(LootItems{}, one, give));
    EXPECT_FALSE(SpawnUtils::DistributeDrop(five, std::vector<int*>{}, give));
    EXPECT_EQ(untouched, 0);
}

TEST_F(WavesTest, RandomWavesRepeatOnlyAfterEachHasCome) {
    Stage(5, 0, 2, 1);
    console.Text();
    JsonWavesQueue queue(level);
    EXPECT_THAT(console.Text(), ::testing::HasSubstr("random wave pool has less waves than required (2/5)"));
    // Braces evaluate the draws from left to right. The pool holds two waves, so each pair must
    // use it up before the next pair can begin.
    std::vector<std::string> first{queue.GetWave().name, queue.GetWave().name};
    EXPECT_NE(first[0], first[1]);
    std::vector<std::string> second{queue.GetWave().name, queue.GetWave().name};
    EXPECT_NE(second[0], second[1]);
}

// A script on a fixed seed plays the same fight every time, and so meets the same things after it.
TEST_F(WavesTest, RandomWavesComeInTheSameOrderOnTheSameSeedAndAnotherOnAnother) {
    Stage(8, 0, 8, 1);
    const auto play = [&](uint64_t seed) {
        // As a new game on this seed would.
        RandomSource::SetFreshSeeds(seed);
        JsonWavesQueue queue(level);
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i) names.push_back(queue.GetWave().name);
        return names;
    };
    // Eight draws empty a pool of eight, so each play is a full ordering, one of 40320. Two seeds
    // are therefore unlikely to agree by chance.
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST_F(WavesTest, ConfiguredWavesComeAtOnceToTheirPlaces) {
    const CreatureDef* imp = repository.GetCreatureDef(601);
    WaveDef def{.positions = {{1, 0, 5}, {-1, 0, 5}}, .waves = {{imp, imp}, {imp, imp}}, .waveCooldownSec = 0};
    battle.waveSpawner = std::make_shared<ConfigWaveSpawner>(battle.game, battle, battle, def);
    battle.Step();
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 2);
    // The second monster of the wave takes the second position.
    EXPECT_EQ(battle.game.GetCreatures()[1]->pos, DVector3(-1, 0, 5));
    battle.Step();
    // With no cooldown, another step does not bring the second wave while the first still stands.
    EXPECT_EQ(battle.waveSpawner->CurWave(), 1);
    KillAll();
    battle.Step();
    EXPECT_TRUE(battle.waveSpawner->AllWavesSpawned());
    // This spawner refuses loot even when it is given an item.
    EXPECT_FALSE(battle.waveSpawner->DistributeDrop({protocol::BonusItem{}}));
}

}  // namespace
}  // namespace zarn::test
