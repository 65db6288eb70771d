/*
 * Plays matches through the episode loader with real courses and a connection whose answers are
 * written by the test. A test starts a match, answers its request by hand, waits for the run to
 * start, ends the round through the mode's HandlePlayerFinish and then answers the round's report.
 * What came of it is read from the sent commands, the screen spies, the console, the profile and
 * the registered records. An answer can be given once a request has left its callbacks in the
 * connection, so the order of these steps matters.
 */
#include "runner/episodes/episode_loader.h"

#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "content/figures/skins.h"
#include "content/race/course.h"
#include "content/race/race_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/files.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "net/connection/connection.h"
#include "net/connection/connection_factories.h"
#include "protocol/command_table.h"
#include "runner/episodes/race_screens.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/record_format.h"
#include "runner/recording/record_serializer.h"
#include "runner/recording/remote_record_register.h"
#include "scene/runner/scene_loader.h"
#include "tests/runner/episodes/race_doubles.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using net::ErrorEnum;

/// A race connection whose answers the test writes.
struct ScriptedConnection : net::IConnection {
    // A message without callbacks is recorded but leaves pending alone, so an earlier request can
    // still be answered.
    void SendMessage(net::CommandPtr cmd) override { sent.push_back(cmd); }
    // Keeps the callbacks of the latest request, replacing those of one not yet answered. The
    // matcher is not kept, so Answer delivers whatever it is given without checking that it fits
    // the request.
    void SendMessage(net::CommandPtr cmd, net::CommandCallback callback, net::ResponseMatcher,
                     net::ErrorCallback networkErrorCallback, net::ServiceHeaders) override {
        sent.push_back(cmd);
        pending = {std::move(callback), std::move(networkErrorCallback)};
    }
    // Dropped without being recorded, so that it can't become the last command sent, and its
    // callbacks are never called.
    void SendWhenDue(net::CommandPtr, Action, net::CommandCallback, net::ResponseMatcher, net::ErrorCallback) override {
    }
    Connection AddListener(std::type_index, net::CommandCallback) override { return {}; }
    bool IsInitialized() const override { return true; }
    bool IsAuthorized() const override { return true; }
    std::optional<std::string> GetSessionKey() const override { return {}; }
    void SetSessionKey(std::optional<std::string>) override {}

    // Empties pending before the callback runs: a callback that sends the next request stores new
    // callbacks there, and clearing afterwards would lose them. One request can thus be answered
    // once.
    void Answer(const net::BasicCommand& answer) { std::exchange(pending, {}).first(answer); }
    // Needs at least one command sent. The cast is to a reference, so a last command of another
    // type throws std::bad_cast and fails the test instead of giving a null.
    template <class Request>
    const Request& Last() const {
        return dynamic_cast<const Request&>(*sent.back());
    }

    // Never cleared, so the front is the first command of the whole test and the back is the
    // latest.
    std::vector<net::CommandPtr> sent;
    // The answer's callback comes first, the network error's second; a settled request uses one of
    // the two.
    std::pair<net::CommandCallback, net::ErrorCallback> pending;
};

// Makes a run of no states, just a stop at totalTime, and passes it through the real encoding.
// That is enough where a test looks at the start index, the time and whether the run finished.
protocol::RunStructure RunAt(int startIndex, float totalTime, bool finished = true) {
    RunRecord record({.serialVersion = 3, .startIndex = static_cast<uint8_t>(startIndex)}, {});
    record.AddStop(totalTime, finished);
    return EpisodeLoadController::RivalRunToStruct(record);
}

// Holds the scripted connection, the screen doubles and the registered profile for the loader's
// tests. The members are built before the constructor's body runs, so the connection exists when
// its address is handed to the controller.
class EpisodeLoaderTest : public ConfigFixture {
protected:
    EpisodeLoaderTest() {
        net::AddConnectionFactories(protocol::DraskModuleContext::INSTANCE);
        // The .invalid domain is reserved and never resolves, so this setting can't lead to a real
        // server.
        GameSettings::Current().PvpServerUrl = "https://race.invalid/";
        GameRegister::Get<EpisodeLoadController>().SetConnection(&connection);
        content::RegisterSkins();
        content::RegisterRaceScenes();
        // An empty scene stands for the main menu, so that going home has something to load
        // without building the menu.
        SceneManager::Register(battle::SceneLoader::MainMenuSceneName, [] {});
    }

    static EpisodeLoader& Loader() { return GameRegister::Get<EpisodeLoader>(); }

    // A valid answer for the given courses, with one rival and one run, that tests then change in
    // the part they are about. The player starts at 3, apart from the run's start at 0.
    protocol::MatchmakeResponse Match(std::vector<std::string> levels) const {
        protocol::MatchmakeResponse answer;
        answer.serialVersion = 3;
        answer.matchId = 77;
        answer.levels = std::move(levels);
        answer.spawnPosition = 3;
        protocol::RivalInfo rival;
        rival.profileId = 5;
        rival.name = "Ada";
        // An id without a skin of its own, which makes the loader fall back to DefaultRivalSkin.
        rival.skin = 9999;
        answer.rivals = {rival};
        answer.rivalRuns = {RunAt(0, 20)};
        return answer;
    }

    /// Starts a match that the scripted server answers with `answer`.
    std::optional<ErrorEnum> Start(const protocol::MatchmakeResponse& answer) {
        std::optional<ErrorEnum> started;
        Loader().StartEpisode(1, false, {Owner::Forever(), [&](ErrorEnum code) {
                                             started = code;
                                             // Fresh scene data with each start, so coins paid
                                             // into an earlier match are not counted in the next.
                                             profile.sceneData = model::SceneData(1, model::GameState::runner);
                                         }});
        // Answers at once, which relies on StartEpisode having sent its request before it
        // returned. The callback may come frames later, hence the wait; if it doesn't come in
        // time, the check fails and the result is empty.
        connection.Answer(answer);
        EXPECT_TRUE(RunUntil([&] { return started.has_value(); }, 30));
        return started;
    }

    bool RunStarted() {
        // The qualification is needed: inside the class the plain name would find this method,
        // which takes no arguments. The free function has no fixture, so it is given this one's
        // RunUntil.
        return test::RunStarted(
            [this](const std::function<bool()>& done, double seconds) { return RunUntil(done, seconds); });
    }

    // Also the base for winning and refused answers, which change the outcome, awards or error
    // code of a copy.
    protocol::FinishRoundResponse MoveOn() const {
        protocol::FinishRoundResponse answer;
        answer.serialVersion = 3;
        answer.roundOutcome = protocol::RoundOutcome::MoveToNextRound;
        answer.nextLevelSpawnPosition = 4;
        return answer;
    }

    // A reference to the registered profile, not a copy, so what the loader pays in is seen here.
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    ScriptedConnection connection;
    QuietLoadingScreen loading;
    ScreensSpy screens;
};

TEST_F(EpisodeLoaderTest, TheMatchIsTheServersAndItsRivalsRunsAreCheckedOneByOne) {
    protocol::MatchmakeResponse answer = Match({"E1L34", "E1L33", "E1L37"});
    protocol::RunStructure damaged = RunAt(1, 30);
    // Half the data is gone, so this run can't be decoded. It stands between two good ones to show
    // that one bad run is dropped alone: the starts left are 0 and 2.
    damaged.recordData.resize(damaged.recordData.size() / 2);
    answer.rivalRuns = {RunAt(0, 20), damaged, RunAt(2, 25)};
    ASSERT_EQ(Start(answer), ErrorEnum::OK);
    EXPECT_EQ(console.TakeErrors().size(), 1u) << "the damaged run is reported";

    EXPECT_EQ(SceneManager::ActiveSceneName(), "E1L34");
    const EpisodeRunInfo& runInfo = *Loader().RunInfo();
    EXPECT_EQ(runInfo.MatchId, 77);
    ASSERT_EQ(runInfo.Rivals.size(), 1u);
    EXPECT_EQ(runInfo.Rivals[0].skinPrefab, EpisodeLoadController::DefaultRivalSkin);
    // The first round reads entry 1 of the table, not entry 0.
    EXPECT_EQ(runInfo.CurrentLevelQualificationCount, GameSettings::Current().QualificationCountPerStage[1]);
    auto& records = GameRegister::Get<RemoteRecordRegister>();
    EXPECT_EQ(records.GetPlayerIndex(), 3);
    std::vector<int> starts;
    for (const RunRecordPtr& record : records.GetRivalRecords()) starts.push_back(record->Meta.startIndex);
    EXPECT_EQ(starts, (std::vector{0, 2}));

    // Taken from the front, because later commands would be added behind the match request.
    const auto& request = dynamic_cast<const protocol::MatchmakeRequest&>(*connection.sent.front());
    EXPECT_EQ(request.serialVersion, 3u);
    EXPECT_EQ(request.levels.size(), 3u);
}

// The runs start at 0, 2, 5 and 6 with times 30, 10, 20 and 25. Start 2 is the player's, so rivals
// 5 and 6 get starts 0 and 5, and the run at 6 keeps rival id 0. By time the first two are 6 (20)
// and 0 (25); if the run of 20 did not finish, they are 0 (25) and 5 (30). The time of 10 never
// counts, or it would lead both lists.
TEST_F(EpisodeLoaderTest, RivalsTakeTheRunsInTurnAndTheFastestFinishersQualify) {
    // The first level lets three through: the player and the two fastest rivals.
    GameSettings::Current().QualificationCountPerStage = {30, 3, 2, 1};
    struct Case {
        bool fastestFinished;
        // Rival ids in order of time; 0 is a run that was given to no rival.
        std::vector<int> qualified;
    };
    for (const auto& [fastestFinished, qualified] : {Case{true, {6, 0}}, Case{false, {0, 5}}}) {
        protocol::MatchmakeResponse answer = Match({"E1L33"});
        answer.spawnPosition = 2;
        protocol::RivalInfo second = answer.rivals[0];
        second.profileId = 6;
        second.name = "Bea";
        answer.rivals.push_back(second);
        // The player's own start place is passed over, and a run beyond the rivals gets no runner.
        answer.rivalRuns = {RunAt(0, 30), RunAt(2, 10), RunAt(5, 20, fastestFinished), RunAt(6, 25)};
        ASSERT_EQ(Start(answer), ErrorEnum::OK);
        ASSERT_TRUE(RunStarted());

        const auto& runner = GameRegister::Get<RaceLevelRunner>();
        // The player and two rivals: the fourth run adds no one to the race, though its time still
        // counts in the qualification below.
        EXPECT_EQ(runner.PlayerCount(), 3);
        EXPECT_EQ(runner.QualificationCount(), 3);
        std::vector<std::pair<int, int>> paired;
        for (const RunRecordPtr& record : GameRegister::Get<RemoteRecordRegister>().GetRivalRecords())
            paired.emplace_back(record->Meta.startIndex, record->rivalId);
        EXPECT_EQ(paired, (std::vector<std::pair<int, int>>{{0, 5}, {2, 0}, {5, 6}, {6, 0}}));
        EXPECT_EQ(runner.GetQualifiedRivalIds(), qualified);
        EXPECT_NE(console.Text().find("Rivals to qualify: 2/3"), std::string::npos);

        // The next case starts a match of its own, so this one must be left and the menu active
        // first.
        Loader().QuitToMainMenu();
        ASSERT_TRUE(
            RunUntil([&] { return SceneManager::ActiveSceneName() == battle::SceneLoader::MainMenuSceneName; }));
    }
}

TEST_F(EpisodeLoaderTest, AnErrorAnswerReachesTheStartOnce) {
    protocol::MatchmakeResponse refused;
    refused.errCode = 5;
    int calls = 0;
    // Calls StartEpisode directly, since Start keeps the last code and would not show a second
    // call.
    Loader().StartEpisode(1, false, {Owner::Forever(), [&](ErrorEnum code) {
                                         ++calls;
                                         EXPECT_EQ(code, ErrorEnum::REQUEST_HEADER_MISSING);
                                     }});
    connection.Answer(refused);
    // A few more frames give a repeated call the chance to show up before the count is checked.
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Loader().RunInfo(), nullptr);
}

TEST_F(EpisodeLoaderTest, AMatchOfNoRoundsOrMoreThanCanBeQualifiedForIsRefused) {
    // No rounds at all, and four, which is one above the limit of 3 named in the message.
    const std::vector<std::string> refused[] = {{}, {"E1L33", "E1L34", "E1L37", "E1L33"}};
    for (const std::vector<std::string>& levels : refused) {
        SCOPED_TRACE(levels.size());
        EXPECT_EQ(Start(Match(levels)), ErrorEnum::ERROR);
        EXPECT_EQ(Loader().RunInfo(), nullptr);
        EXPECT_TRUE(screens.results.empty()) << "no result of a match that never was";
        EXPECT_FALSE(loading.shown);
    }
    EXPECT_THAT(console.Text(), testing::HasSubstr("A match of 0 rounds is refused: one to 3 can be raced"));
    // A refusal must leave nothing behind that stops the next good match from starting.
    ASSERT_EQ(Start(Match({"E1L33"})), ErrorEnum::OK);
    EXPECT_TRUE(RunStarted());
}

TEST_F(EpisodeLoaderTest, AMatchEndsWhenItCanGoNoFurther) {
    struct Case {
        std::vector<std::string> levels;
        int roundsRaced;
        int results;  ///< The match's result shown, or else straight home.
    };
    // After the last course a "move on" ends the match; a next course that can't be loaded goes home.
    for (const Case& c : {Case{{"E1L33"}, 1, 1}, Case{{"E1L33", "E1L99"}, 1, 0}}) {
        // Both cases share the fixture's spies, so what the first one showed must not count for
        // the second.
        screens.results.clear();
        screens.homes.clear();
        ASSERT_EQ(Start(Match(c.levels)), ErrorEnum::OK);
        for (int round = 0; round < c.roundsRaced; ++round) {
            ASSERT_TRUE(RunStarted());
            // Ends the round for the player at once, without driving the course. The report is
            // read on the next line, so it has to be sent within this call.
            GameRegister::Get<RaceLevelRunner>().Mode()->HandlePlayerFinish();
            const auto& report = connection.Last<protocol::FinishRoundRequest>();
            EXPECT_EQ(report.roundIndex, round);
            EXPECT_TRUE(report.run.has_value());
            connection.Answer(MoveOn());
        }
        // Both cases end at home; whether a result was shown on the way is what tells them apart.
        EXPECT_TRUE(RunUntil([&] { return !screens.homes.empty(); }, 30));
        EXPECT_EQ(std::ssize(screens.results), c.results);
        EXPECT_EQ(Loader().RunInfo(), nullptr);
        console.TakeErrors();
    }
}

// The round is reported and the match left before the report is settled. Whichever way it then
// settles, no error, result or home screen may appear and no coins may be paid.
TEST_F(EpisodeLoaderTest, ARoundReportSettlesQuietlyOnceItsMatchIsLeft) {
    protocol::FinishRoundResponse won = MoveOn();
    won.roundOutcome = protocol::RoundOutcome::WinMatch;
    won.roundAwards = {{.awardKind = protocol::AwardKindEnum::COINS, .count = 30}};
    // Copied after the awards were set, so the refused answer carries 30 coins too, and they must
    // not be paid either.
    protocol::FinishRoundResponse refused = won;
    refused.errCode = static_cast<int>(ErrorEnum::INVALID_ARGUMENT);
    using Settle = std::function<void()>;
    // The functions refer to the answers above and to the connection, and run later, after the
    // match is left. Each one uses up the pending report.
    const std::vector<std::pair<std::string, Settle>> settles = {
        {"the match won", [&] { connection.Answer(won); }},
        {"moved on", [&] { connection.Answer(MoveOn()); }},
        {"refused", [&] { connection.Answer(refused); }},
        {"no answer", [&] { std::exchange(connection.pending, {}).second(ErrorEnum::NET_NO_RESPONSE); }},
    };
    for (const auto& [settle, make] : settles) {
        SCOPED_TRACE(settle);
        ASSERT_EQ(Start(Match({"E1L33", "E1L34"})), ErrorEnum::OK);
        ASSERT_TRUE(RunStarted());
        GameRegister::Get<RaceLevelRunner>().Mode()->HandlePlayerFinish();
        // Makes sure that the round's report is the last command sent; otherwise the settling
        // below could answer some other request.
        ASSERT_NE(dynamic_cast<const protocol::FinishRoundRequest*>(connection.sent.back().get()), nullptr);
        Loader().LeaveMatch();
        make();
        // Frames for a late reaction to surface; checking at once could miss one that comes with
        // the next update.
        RunFrames(3);
        EXPECT_TRUE(screens.roundErrors.empty());
        EXPECT_TRUE(screens.results.empty());
        EXPECT_TRUE(screens.homes.empty());
        EXPECT_EQ(profile.sceneData.coins, 0) << "paid into a run that is over";
        console.TakeErrors();
    }
}

TEST_F(EpisodeLoaderTest, ARunTooLargeToTravelLeavesTheRoundReportedWithoutIt) {
    ASSERT_EQ(Start(Match({"E1L33", "E1L34"})), ErrorEnum::OK);
    ASSERT_TRUE(RunStarted());
    // A long wander at random, each state within what one step can encode of the last, hardly compresses.
    RunRecord& record = *GameRegister::Get<RaceLevelRunner>().GetRecord();
    // Carries on from the last recorded state, if there is one, so that time keeps rising and the
    // first step is as small as the others.
    StateRec state = record.States.empty() ? StateRec{} : record.States.back();
    // The fixed seed gives the same wander on each run of the test, and so the same packed size.
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> step(-30, 30);
    for (int i = 0; i < 8000; ++i) {
        state.time += 0.25f;
        state.pos += Vector3(step(noise), step(noise), step(noise));
        state.velocity = {step(noise), step(noise), step(noise)};
        record.AddState(state);
    }
    // Checks the premise: 8000 states must pack to more than 65535 bytes, a little over 8 bytes
    // each, or the run would not be too large and the rest would prove nothing.
    ASSERT_GT(PackRecord(record).size(), 65535u);

    GameRegister::Get<RaceLevelRunner>().Mode()->HandlePlayerFinish();
    const auto& report = connection.Last<protocol::FinishRoundRequest>();
    EXPECT_EQ(report.roundIndex, 0);
    // The run is left out but the report is still sent with its round index, so the server learns
    // that the round ended.
    EXPECT_FALSE(report.run.has_value());
    EXPECT_THAT(console.TakeErrors(), testing::Contains("Failed to create optimized run record structure!"));
}

TEST_F(EpisodeLoaderTest, AMatchsSumsStopAtTheEndsOfAnIntAndANegativeKeyCountIsRefused) {
    using protocol::AwardKindEnum;
    constexpr int kMost = INT32_MAX;
    protocol::MatchmakeResponse answer = Match({"E1L33"});
    protocol::RunLevelRewardStructure row;
    // The player finishes right after the start, ahead of the rival's 20, and so takes first place
    // and this row.
    row.place = 1;
    // INT32_MAX + 5 does not fit an int. The popup's sum must stop at INT32_MAX instead of
    // wrapping to a negative amount.
    row.rewards = {{.awardKind = AwardKindEnum::COINS, .count = kMost},
                   {.awardKind = AwardKindEnum::COINS, .count = 5}};
    answer.runLevelRewards = {row};
    // Read before the match, so that the refused award can be compared with the count the profile
    // had.
    const int keys = profile.GetBonusCount(protocol::BonusType::GOLD_CHEST_KEY);
    ASSERT_EQ(Start(answer), ErrorEnum::OK);
    ASSERT_TRUE(RunStarted());
    GameRegister::Get<RaceLevelRunner>().Mode()->HandlePlayerFinish();
    ASSERT_EQ(screens.finishes.size(), 1u);
    EXPECT_EQ(screens.finishes[0].gold, kMost) << "the popup's sum of the row";

    protocol::FinishRoundResponse won = MoveOn();
    won.roundOutcome = protocol::RoundOutcome::WinMatch;
    // The two ratings would add up to 4294967294, so the second must stop at INT32_MAX. The
    // negative key count is refused by itself: coins and rating of the same answer are still paid.
    won.roundAwards = {{.awardKind = AwardKindEnum::COINS, .count = kMost},
                       {.awardKind = AwardKindEnum::RATING, .count = kMost},
                       {.awardKind = AwardKindEnum::RATING, .count = kMost},
                       {.awardKind = AwardKindEnum::GOLD_CHEST_KEY, .count = -2}};
    connection.Answer(won);
    ASSERT_TRUE(RunUntil([&] { return !screens.homes.empty(); }, 30));
    EXPECT_EQ(profile.coins, kMost);
    EXPECT_EQ(profile.rating, kMost);
    EXPECT_EQ(profile.GetBonusCount(protocol::BonusType::GOLD_CHEST_KEY), keys);
    EXPECT_THAT(console.Text(), testing::HasSubstr("A round's award of -2 gold chest keys is refused"));
}

// Match sets no reward rows, so cups and gold must be zero in the popup, while the victory still
// stands.
TEST_F(EpisodeLoaderTest, ALevelWithoutRewardRowsShowsNothingEarned) {
    ASSERT_EQ(Start(Match({"E1L33"})), ErrorEnum::OK);
    ASSERT_TRUE(RunStarted());
    GameRegister::Get<RaceLevelRunner>().Mode()->HandlePlayerFinish();
    ASSERT_EQ(screens.finishes.size(), 1u);
    EXPECT_EQ(screens.finishes[0].cups, 0);
    EXPECT_EQ(screens.finishes[0].gold, 0);
    EXPECT_TRUE(screens.finishes[0].isVictory);
}

TEST_F(EpisodeLoaderTest, ACourseOutsideTheTablePlaysStandAloneAndKeepsItsRun) {
    // The runs kept before, the last of them torn in its meta by a crash, as a real file is.
    const RecordSerializer files("Sandbox", 0);
    for (const float time : {20.f, 25.f}) {
        RunRecord run({.serialVersion = 3, .startIndex = 0}, {});
        run.AddStop(time, true);
        files.AppendRecord(run);
    }
    // Cutting three bytes off the end damages the last meta, of the run of 25, and leaves the one
    // of 20 whole.
    TruncateFile(files.MetaFile(), std::filesystem::file_size(files.MetaFile()) - 3);

    // A known course under a scene name of its own, loaded directly and not through the episode
    // loader. It therefore runs in Standalone mode, with no match, no popup and its run saved to
    // file.
    SceneManager::Register("Sandbox", [] { content::BuildRaceScene(content::Course::Load("E1L33")); });
    ASSERT_TRUE(SceneManager::Load("Sandbox"));
    ASSERT_TRUE(RunStarted());
    auto& runner = GameRegister::Get<RaceLevelRunner>();
    EXPECT_EQ(runner.GameMode(), config::GameMode::Standalone);
    runner.Mode()->HandlePlayerFinish();
    EXPECT_NE(console.Text().find("Saved run: Run[Meta_v3["), std::string::npos);
    const std::vector<RunRecordMeta> kept = files.ReadMetas();
    // The two are the run of 20 and the one just raced. The new meta must be readable after the
    // torn one, so the leftover bytes may not run into it.
    ASSERT_EQ(kept.size(), 2u) << "the torn run alone is lost";
    EXPECT_EQ(kept[0].totalTime, 20);
    EXPECT_TRUE(screens.finishes.empty());
    EXPECT_EQ(Loader().RunInfo(), nullptr);
}

}  // namespace
}  // namespace zarn::test
