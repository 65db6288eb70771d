/*
 * Checks when a GameMaster runs a step of the game and which status it reports. TryStep is called
 * as often as frames come, but runs a step only once enough virtual time has passed since the
 * last. A step takes in the inputs held by the event keeper, updates the waves and then may find
 * the level won or lost. The fixture collects the status changes in order, so tests can compare
 * the whole sequence.
 */
#include "scene/runner/game_master.h"

#include <gmock/gmock.h>

#include "config/combat/creature_def.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/wave_spawner.h"
#include "scene/runner/client_event_keeper.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;

/// Waves that have all come once `Release` is called.
class HeldWaves final : public WaveSpawner {
public:
    int CurWave() const override { return released ? 1 : 0; }
    int WavesCount() const override { return 1; }
    bool IsWaveTimeLimited() const override { return false; }
    float SecondsToNextWave() const override { return 0; }
    void Update() override { ++updates; }
    // Until this is true, a level without monsters does not count as won.
    bool AllWavesSpawned() const override { return released; }
    bool DistributeDrop(const LootItems&) override { return false; }

    bool released = false;
    int updates = 0;
};

/// A level with a hero and a game master, on the virtual clock.
class GameMasterTest : public test::FoundationFixture {
protected:
    GameMasterTest() {
        hero = std::make_shared<Hero>(game->GetNextId(), model::HeroParams{});
        // Player 1 is also the id the keeper is made with, which ties its inputs to this hero.
        game->AddPlayer(1, hero);
        master.StatusChanged.Subscribe(Owner::Forever(), [this](GameStatus status) { changes.push_back(status); });
    }

    // The clock waits in seconds.
    void Pass(int milliseconds) { clock.Wait(milliseconds * 0.001); }

    /// How many of `calls` calls, `milliseconds` apart, ran a step.
    int Steps(int calls, int milliseconds) {
        int steps = 0;
        for (int i = 0; i < calls; ++i) {
            // Time passes before each call, so the first call already comes one interval after the
            // last step.
            Pass(milliseconds);
            steps += master.TryStep() ? 1 : 0;
        }
        return steps;
    }

    AiCreature& AddMonster() {
        auto monster = std::make_shared<AiCreature>(game->GetNextId(), monsterDef);
        game->AddCreature(monster);
        return *monster;
    }

    config::CreatureDef monsterDef;
    std::shared_ptr<DraskelGame> game = std::make_shared<DraskelGame>();
    std::shared_ptr<LocalClientEventKeeper> keeper = std::make_shared<LocalClientEventKeeper>(1);
    std::shared_ptr<Hero> hero;
    // Fifteen steps a second make 1000 / 15, about 66 ms between steps. It is built from game and
    // keeper, so they are declared first.
    GameMaster master{game, keeper, 15};
    std::vector<GameStatus> changes;
};

TEST_F(GameMasterTest, StepsEverySixtySixMillisecondsAndNeverCatchesUp) {
    // Without a living monster the first step would win the level, and changes would not stay
    // empty.
    AddMonster();
    // Four calls reach 64 ms, too early; the fifth, at 80, steps. Of the next ten, those at 160
    // and 240 step, each 80 ms after the last.
    EXPECT_EQ(Steps(4, 16), 0);
    EXPECT_EQ(Steps(1, 16), 1);
    EXPECT_EQ(Steps(10, 16), 2);
    EXPECT_EQ(game->currentFrame, 3);
    // A stall is one step, and the next comes a whole step later.
    EXPECT_EQ(Steps(1, 500), 1);
    EXPECT_EQ(Steps(4, 16), 0);
    EXPECT_EQ(Steps(1, 2), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(GameMasterTest, ADeviceClockMovedAnHourEitherWayNeitherStallsNorRushesTheSteps) {
    AddMonster();
    for (const int hours : {-1, 1}) {
        Steps(1, 70);
        // Only the wall clock moves. Steps timed by it would stop for an hour when it goes back
        // and come at once when it goes forward.
        clock.SetUnixMilliseconds(clock.UnixMilliseconds() + hours * 3'600'000);
        EXPECT_EQ(Steps(1, 10), 0) << hours;
        // With the 10 ms above, the fourth call reaches 74 ms and steps, and the ninth does so 80
        // ms later.
        EXPECT_EQ(Steps(10, 16), 2) << hours;
    }
}

TEST_F(GameMasterTest, ALevelWithNothingLeftIsWonAndGoesOnSteppingUntilTheHeroFalls) {
    AiCreature& monster = AddMonster();
    EXPECT_EQ(Steps(1, 70), 1);
    // The next step finds no active monster and reports the win, yet stepping goes on.
    monster.active = false;
    EXPECT_EQ(Steps(2, 70), 2);
    EXPECT_TRUE(master.IsGameWon());

    hero->active = false;
    // The step that finds the hero fallen still runs and reports the loss; after it none do.
    EXPECT_EQ(Steps(1, 70), 1);
    EXPECT_EQ(Steps(3, 70), 0);
    // A revival brings the hero back, and the next step finds the level won again.
    hero->active = true;
    // Stepping does not resume by itself when the hero is back. The change made here is reported
    // to listeners too, hence the Active in the sequence.
    master.ChangeStatus(GameStatus::Active);
    EXPECT_EQ(Steps(1, 70), 1);
    EXPECT_THAT(changes, ElementsAre(GameStatus::Win, GameStatus::Lose, GameStatus::Active, GameStatus::Win));

    master.ChangeStatus(GameStatus::Inactive);
    EXPECT_EQ(Steps(3, 70), 0);
}

TEST_F(GameMasterTest, WavesStillToComeKeepALevelWithoutMonstersGoing) {
    auto waves = std::make_shared<HeldWaves>();
    master.SetWaveSpawner(waves);
    EXPECT_EQ(Steps(3, 70), 3);
    // The spawner is updated at each step, not at each call that is turned down.
    EXPECT_EQ(waves->updates, 3);
    EXPECT_TRUE(changes.empty());
    waves->released = true;
    Steps(1, 70);
    EXPECT_THAT(changes, ElementsAre(GameStatus::Win));
}

TEST_F(GameMasterTest, AnInputReachesTheHeroAtTheNextStepAndOnlyThen) {
    AddMonster();
    hero->SetVelocity(1, 0);
    // A Walk with toggle 0 and no parameters stops the hero, so a speed of zero shows that it was
    // applied.
    keeper->AddClientEvent(ClientEvent::Walk, 0, {});
    // At 30 ms no step is due and the hero still moves; the 40 ms that follow make it 70.
    EXPECT_EQ(Steps(1, 30), 0);
    EXPECT_GT(hero->GetSpeedValue(), 0);
    Steps(1, 40);
    EXPECT_EQ(hero->GetSpeedValue(), 0);
    // The step uses the action up. Left in place, it would stop the hero again in the step below.
    EXPECT_TRUE(game->actions.empty());
    hero->SetVelocity(1, 0);
    Steps(1, 70);
    EXPECT_GT(hero->GetSpeedValue(), 0);

    const PlayerAction action{1, 7, ClientEvent::Walk, 1, {3, -4}};
    EXPECT_EQ(action.ToString(), "Action (player=1, frame=7, event=Walk, toggle=1, params=[3, -4]");
}

}  // namespace
}  // namespace zarn::battle
