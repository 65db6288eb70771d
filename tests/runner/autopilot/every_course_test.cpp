#include <set>

#include "content/figures/skins.h"
#include "content/race/course.h"
#include "content/race/race_scene.h"
#include "engine/character/character_actor.h"
#include "engine/core/scene.h"
#include "foundation/game_register.h"
#include "runner/autopilot/trial_run.h"
#include "runner/episodes/episode_data_loader.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/missile_spawner.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/record_format.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;

/// Longer than the slowest course takes with a fall or two.
constexpr float kLongestRace = 120;
constexpr int kPlayerStartIndex = 8;
/// The first round's: the player must beat the slower rivals on a race course, and outlast them all in survival.
constexpr int kQualificationCount = 8;

/// The shipped data, and the courses as scenes.
class RaceScenes : public ConfigFixture {
protected:
    RaceScenes() {
        content::RegisterSkins();
        content::RegisterRaceScenes();
    }
};

class EveryCourseTest : public RaceScenes, public testing::WithParamInterface<std::string> {};
class RaceFallTest : public RaceScenes {};

// Each course is driven through the pad by the autopilot, as a player would, and recorded by the real recorder, against
// the rivals that ship with it.
TEST_P(EveryCourseTest, TheAutopilotFinishesTheCourseWithARunThatCanBeSent) {
    const std::vector<RunRecordPtr> rivals = TrialRun::ShippedRivals(GetParam());
    ASSERT_EQ(rivals.size(), 11u);
    TrialRun trial({.scene = GetParam(),
                    .skill = AutopilotSkill{},
                    .startIndex = kPlayerStartIndex,
                    .rivals = rivals,
                    .qualificationCount = kQualificationCount});
    ASSERT_TRUE(trial.Play(kLongestRace)) << "the race never ended";
    ASSERT_TRUE(trial.GetResult()->isVictory) << "the autopilot did not qualify";
    const RunRecordPtr run = GameRegister::Get<RaceLevelRunner>().GetRecord();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->Meta.finished);
    EXPECT_EQ(run->Meta.startIndex, kPlayerStartIndex);
    // A run with a restore too far back cannot be encoded, and so could never become anyone's rival.
    const RunRecordPtr sent = UnpackRecord(PackRecord(*run));
    EXPECT_FLOAT_EQ(sent->Meta.totalTime, run->Meta.totalTime);
}

TEST_F(RaceFallTest, FallsRestoreTheRunnerUntilTheLastOneLosesTheRound) {
    constexpr float kSecondsToFall = 6;
    // Well off the course's side, and still above the sea that catches falls.
    const Vector3 kOffTheSide(30, 0, 0);
    TrialRun trial({.scene = "E1L33", .startIndex = kPlayerStartIndex});
    ASSERT_FALSE(trial.Play(1));
    GameObject& player = *GameRegister::Get<RaceLevelRunner>().Player();
    auto& behaviour = player.Get<CharacterBehaviour>();
    const Vector3 start = behaviour.RestorePosition;
    const int restorations = behaviour.restorations;
    ASSERT_GT(restorations, 0);

    for (int fall = 1; fall <= restorations; ++fall) {
        player.Get<CharacterActor>().Teleport(start + kOffTheSide);
        ASSERT_FALSE(trial.Play(kSecondsToFall)) << "fall " << fall << " ended the round";
        EXPECT_EQ(behaviour.restorations, restorations - fall);
        EXPECT_LT(Distance(player.Position(), start), 1) << "not restored after fall " << fall;
    }
    player.Get<CharacterActor>().Teleport(start + kOffTheSide);
    ASSERT_TRUE(trial.Play(kSecondsToFall)) << "the last fall did not end the round";
    EXPECT_FALSE(trial.GetResult()->isVictory);
    EXPECT_EQ(trial.GetResult()->place, 0);
    // Each restore is in the recording, so that a replay of the run is restored where the runner was.
    EXPECT_EQ(std::ssize(GameRegister::Get<RaceLevelRunner>().GetRecord()->Teleports), restorations);
}

/// One round of the tutorial's match, against the best `rivals` of those that ship with the course.
TrialRun::Result PlayRound(const std::string& course, int rivals, int qualificationCount, const AutopilotSkill& skill) {
    std::vector<RunRecordPtr> best = TrialRun::ShippedRivals(course);
    best.resize(rivals);
    TrialRun trial({.scene = course,
                    .skill = skill,
                    .startIndex = kPlayerStartIndex,
                    .rivals = best,
                    .qualificationCount = qualificationCount});
    EXPECT_TRUE(trial.Play(kLongestRace)) << course << ": the round never ended";
    return trial.GetResult().value_or(TrialRun::Result{});
}

// A match's rounds get harder as the slower rivals drop out: 8 of 12 go on, then 4 of 8, and the survival is won by
// the last one standing. A newcomer who keeps running and jumps now and then wins the tutorial's; one who also dawdles
// and stumbles still gets through its first round and its survival.
// The cannons by a course's side fire by themselves from the race's start, each a ball a period, the first within
// its first period, while the player stands at the start.
TEST_F(RaceScenes, ACoursesCannonsFireByThemselvesThroughTheRace) {
    constexpr float kRaced = 12, kStep = 0.1f;
    TrialRun trial({.scene = "E1L34", .startIndex = kPlayerStartIndex});
    const std::vector<MissileAutoShooter*> shooters = Scene::FindAllComponents<MissileAutoShooter>();
    ASSERT_GE(shooters.size(), 2u);
    std::vector<int> left, fired(shooters.size());
    for (const MissileAutoShooter* shooter : shooters) left.push_back(shooter->shots);
    // A ball flies from its barrel for longer than a step, so each is seen in flight.
    std::set<MissileAutoDestroy*> flying;
    int balls = 0;
    for (float raced = 0; raced < kRaced; raced += kStep) {
        ASSERT_FALSE(trial.Play(kStep)) << "the race ended";
        for (size_t i = 0; i < shooters.size(); ++i) {
            if (shooters[i]->shots != left[i]) ++fired[i];
            left[i] = shooters[i]->shots;
        }
        std::set<MissileAutoDestroy*> now;
        for (const MissileAutoShooter* shooter : shooters) {
            for (GameObject* ball : shooter->Node().Get<MissileSpawner>().BarrelPoint().Children()) {
                auto* flight = ball->Find<MissileAutoDestroy>();
                if (!flight) continue;
                now.insert(flight);
                if (!flying.contains(flight)) ++balls;
            }
        }
        flying = std::move(now);
    }
    int shots = 0;
    for (size_t i = 0; i < shooters.size(); ++i) {
        const float period = shooters[i]->spawnPeriod;
        // The first ball within the first period (two seconds at the least), then one a period.
        const int fewest = static_cast<int>((kRaced - std::max(2.f, period)) / period) + 1;
        const int most = static_cast<int>((kRaced - 1) / period) + 1;
        EXPECT_GE(fired[i], fewest) << "cannon " << i;
        EXPECT_LE(fired[i], most) << "cannon " << i;
        shots += fired[i];
    }
    // A cannon's last shot may still be in its firing animation.
    EXPECT_GE(balls, shots - std::ssize(shooters));
    EXPECT_LE(balls, shots);
}

TEST_F(RaceScenes, ANewcomerWinsTheTutorial) {
    struct Newcomer {
        const char* name;
        AutopilotSkill skill;
        bool winsTheSecondRound;
    };
    struct Round {
        int rivals;
        int qualificationCount;
    };
    constexpr Round kFirst{11, 8};
    constexpr Round kSecond{7, 4};
    constexpr Round kSurvival{3, 1};
    const Newcomer newcomers[] = {
        {"runs on without looking", {.pace = 1, .carelessness = 1, .hesitation = 0.2f}, true},
        {"dawdles and stumbles", {.pace = 0.7f, .carelessness = 0.55f, .hesitation = 0.25f}, false},
    };
    for (const Newcomer& newcomer : newcomers) {
        for (const uint64_t seed : {1, 2, 3}) {
            AutopilotSkill skill = newcomer.skill;
            skill.seed = seed;
            const auto play = [&](const std::string& course, Round round) {
                const TrialRun::Result result = PlayRound(course, round.rivals, round.qualificationCount, skill);
                EXPECT_TRUE(result.isVictory) << "a newcomer who " << newcomer.name << " (" << seed << ") came "
                                              << result.place << " of " << round.rivals + 1 << " in " << course;
            };
            for (const std::string& course : EpisodeDataLoader::TutorialRaces) {
                play(course, kFirst);
                if (newcomer.winsTheSecondRound) play(course, kSecond);
            }
            play(EpisodeDataLoader::TutorialSurvival, kSurvival);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, EveryCourseTest, testing::ValuesIn(content::Course::Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zarn::test
