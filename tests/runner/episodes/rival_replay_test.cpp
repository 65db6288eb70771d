/*
 * Follows one recorded run from the player who made it to a second player who races against it.
 * The first half matches a player, records a bot's run on the course and sends it with the round
 * report; the second half matches another player, decodes the run from the answer and replays it
 * as a rival. The order matters, since the second matchmaking can offer the run only after the
 * report was accepted. In the end the time of the replay is compared with the time of the
 * recording.
 */
#include "content/figures/skins.h"
#include "content/race/race_scene.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "foundation/game_settings.h"
#include "runner/autopilot/trial_run.h"
#include "runner/episodes/episode_load_controller.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/ccp_run_recorder.h"
#include "tests/server/server_fixture.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using namespace protocol;

constexpr const char* kCourse = "E1L33";
// Added to the course's version from the tables before it is sent: version 3 would go out as 103.
constexpr int kRestoreOnFallModifier = 100;

class RivalReplayTest : public PlayerFixture {
protected:
    RivalReplayTest() {
        // The course's version comes from the shipped tables, so they are loaded before any
        // matchmaking.
        LoadShippedConfig();
        content::RegisterSkins();
        content::RegisterRaceScenes();
    }

    // The two lists run in parallel, one version for each course named. The check is an EXPECT
    // because ASSERT macros can't be used in a function that returns a value.
    MatchmakeResponse Matchmake(Device& from) {
        MatchmakeRequest request;
        request.serialVersion = GameSettings::PvpSerializerVersion;
        request.episodeId = 1;
        request.levels = {kCourse};
        request.levelVersions = {
            static_cast<int16_t>(tables->GetEpisodeLevel(kCourse)->version + kRestoreOnFallModifier)};
        const auto answer = Ask<MatchmakeResponse>(request, &from);
        EXPECT_TRUE(answer.IsOk()) << answer.ToString();
        return answer;
    }
};

TEST_F(RivalReplayTest, ARunUploadedByOnePlayerFinishesOnTimeAsAnothersRival) {
    // The first player races the course through the real recorder, and the round report takes the run along.
    const MatchmakeResponse first = Matchmake(device);
    RunRecordPtr run;
    {
        // The inner scope ends this trial before the second one is built further down, while the
        // shared record outlives it. The run starts from the grid place the server gave out.
        TrialRun trial({.scene = kCourse, .skill = AutopilotSkill{}, .startIndex = first.spawnPosition});
        ASSERT_TRUE(trial.Play(120));
        run = GameRegister::Get<RaceLevelRunner>().GetRecord();
    }
    ASSERT_TRUE(run && run->Meta.finished);
    FinishRoundRequest report;
    report.serialVersion = GameSettings::PvpSerializerVersion;
    // Ties the report to the first player's matchmaking.
    report.matchId = first.matchId;
    report.levelName = kCourse;
    report.place = 1;
    report.run = EpisodeLoadController::RivalRunToStruct(*run);
    ASSERT_TRUE(Ask<FinishRoundResponse>(report).IsOk());

    // Another player is matched with it, and races while that rival replays it.
    Device other = Guest("second");
    other.profile = Ask<CheckInResponse>(CheckInFrom(other), &other).userProfile.value();
    const MatchmakeResponse second = Matchmake(other);
    ASSERT_FALSE(second.rivals.empty());
    EXPECT_EQ(second.rivals[0].profileId, device.profile.id);
    // Only the first rival's run is decoded, so the race below has a single rival, and that one is
    // the first player's recording.
    const std::vector<RunRecordPtr> rivals = EpisodeLoadController::ReadRivalRuns({second.rivalRuns[0]});
    ASSERT_EQ(rivals.size(), 1u);
    // The run has been turned into its network form, stored by the server and read back, and its
    // length must come through unchanged.
    EXPECT_EQ(rivals[0]->Meta.totalTime, run->Meta.totalTime);

    // A race is lost once rivals have taken every qualifying place. With 30 places and one rival
    // that can't happen, so the race isn't cut short when the rival arrives.
    TrialRun trial({.scene = kCourse, .startIndex = second.spawnPosition, .rivals = rivals, .qualificationCount = 30});
    std::optional<double> start, finish;
    // Plays in slices of a sixtieth of a second to catch the frame in which the rival is out, for
    // at most 120 seconds. The clock starts when the mode first exists, not when the trial was
    // built, so loading isn't counted.
    for (double waited = 0; !finish && waited < 120; waited += 1 / 60.) {
        trial.Play(1 / 60.f);
        auto* runner = GameRegister::Find<RaceLevelRunner>();
        if (!start && runner && runner->Mode()) start = Time::PreciseGameTime();
        const GameObject* rival = Scene::Find("Rival 1");
        if (start && rival && rival->Get<CharacterBehaviour>().isOut) finish = Time::PreciseGameTime() - *start;
    }
    ASSERT_TRUE(finish.has_value()) << "the rival never finished";
    // A recording goes on for StopDelay after the finish, so that much is taken off. With a total
    // of 40 seconds and a delay of 2, the rival would have to be out between 37.75 and 38.25
    // seconds.
    EXPECT_NEAR(*finish, run->Meta.totalTime - CcpRunRecorder::StopDelay, 0.25);
}

}  // namespace
}  // namespace zarn::test
