/*
 * Drives check-ins against a local server that the tests can stop, restart or make lose an answer,
 * and compares the local profile, the table of stored runs and the server's own profile. A run is
 * stored locally first, sent with a check-in and deleted once a success is received; after a lost
 * answer it is sent again, and the server credits it once. The first answer after a start is
 * treated differently from later ones, so a test that needs an ordinary check-in calls StartUp
 * first. The last fixture replaces the server with a listener that answers with a refusal.
 */
#include "protocol/profile/check_in.h"

#include <fstream>

#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "foundation/timing/server_time_synchronization.h"
#include "protocol/race/race_messages.h"
#include "server/transport/frames.h"
#include "tests/controllers/controllers_fixture.h"
#include "tests/support/http_listener.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using net::ErrorEnum;

class CheckIn : public test::ControllersFixture {
protected:
    /// Reports the stored runs, and says how it ended.
    ErrorEnum Sync() {
        // One of three callbacks fills this: an accepted answer gives OK, a refusal its own code
        // and a failed connection the connection's error.
        std::optional<ErrorEnum> outcome;
        CheckIns().SendRequest(
            false, {Owner::Forever(), [&](const CheckInResponse&) { outcome = ErrorEnum::OK; }},
            {Owner::Forever(), [&](const net::AbstractResponse& refusal) { outcome = refusal.ErrEnum(); }},
            {Owner::Forever(), [&](ErrorEnum error) { outcome = error; }}, true);
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 60));
        return outcome.value_or(ErrorEnum::ERROR);
    }

    int StoredRuns() { return Get<ChapterRunDao>().RowCount(); }

    void ExpectFailureLogged() {
        // Contains lets repeated failures pass. Taking the errors also empties the list, so a
        // later check sees new ones.
        EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("MAIN HTTP FAILED")));
    }
};

TEST_F(CheckIn, StartingUpTakesTheServersProfileAndItsSettings) {
    StartUp();
    const UserProfileStructure& lastSync = Get<UserProfileDao>().LastSyncStruct();
    EXPECT_GT(profile.id, 0);
    EXPECT_EQ(lastSync.id, profile.id);
    EXPECT_EQ(profile.coins, ServerCoins());
    EXPECT_EQ(sync.profilesStored, 1);
    ASSERT_EQ(sync.handshakes.size(), 1u);
    const HandshakeNotification& handshake = sync.handshakes[0];
    EXPECT_TRUE(handshake.battleSeason);
    EXPECT_FALSE(handshake.disassembleConfig.empty());
    EXPECT_FALSE(handshake.advertisingPerDayCountRestrictions.empty());
    EXPECT_EQ(handshake.currencyCategoryFactors, (OrderedMap<int32_t, float>{{1, 1.5f}, {5, 0.5f}}));

    const GameSettings& settings = GameSettings::Current();
    EXPECT_EQ(settings.PvpServerUrl, server.Origin() + "/zarn/race/0.2/");
    EXPECT_FALSE(settings.IsUnlimitedEnergy);
    EXPECT_EQ(settings.QualificationCountPerStage, (std::vector<int32_t>{12, 8, 4, 1}));
    EXPECT_EQ(Get<GameSettingsDao>().Item(0).appVersion, GameSettings::PROTOCOL_VERSION);
    EXPECT_NEAR(Get<ServerTimeSynchronization>().GetCurrentServerTime(), server.Controls().Now(), 1);
    EXPECT_EQ(startUps, 1);
}

TEST_F(CheckIn, ARunStoredWhileTheServerIsDownIsCreditedOnce) {
    StartUp();
    const int before = ServerCoins();
    server.Stop();
    StoreRun(40);
    EXPECT_EQ(Sync(), ErrorEnum::NET_CONNECT_ERROR);
    ExpectFailureLogged();
    EXPECT_EQ(StoredRuns(), 1);

    server.Start();
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(ServerCoins(), before + 40);
    EXPECT_EQ(profile.coins, before + 40);
    EXPECT_EQ(StoredRuns(), 0);
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(ServerCoins(), before + 40) << "the next check-in changes no balance";
}

TEST_F(CheckIn, ARunWhoseAnswerIsLostIsCreditedOnce) {
    StartUp();
    // Each fault loses the answer after the server has done its work. The late one delays it by
    // the timeout, turned from milliseconds into seconds, plus 5: a timeout of 20000 would give
    // 25.
    const struct {
        const char* what;
        std::function<void()> spoil;
    } faults[] = {
        {"dropped", [this] { server.Controls().DropNext<CheckInRequest>(); }},
        {"corrupted", [this] { server.Controls().CorruptNext<CheckInRequest>(); }},
        {"too late", [] { Http::SetVirtualDelay(GameSettings::Current().MainHttpTimeout / 1000.0 + 5); }},
    };
    for (const auto& [what, spoil] : faults) {
        const int before = ServerCoins();
        StoreRun(40);
        spoil();
        EXPECT_NE(Sync(), ErrorEnum::OK) << what;
        // The delay lasts until it is reset, unlike the other two faults, which hit one request;
        // without this the second Sync would time out too.
        Http::SetVirtualDelay(0);
        ExpectFailureLogged();
        // The server has credited the run, but the game can't know that, so the row stays and is
        // sent again. The server must recognise it: the balance is up by 40 after both attempts,
        // not by 80.
        EXPECT_EQ(ServerCoins(), before + 40) << what;
        EXPECT_EQ(StoredRuns(), 1) << what;

        EXPECT_EQ(Sync(), ErrorEnum::OK) << what;
        EXPECT_EQ(StoredRuns(), 0) << what;
        EXPECT_EQ(ServerCoins(), before + 40) << what;
        EXPECT_EQ(profile.coins, before + 40) << what;
    }
}

// The race's fee is taken as the server answers; the game learns of it however the answer is lost.
TEST_F(CheckIn, AnAnswerLostOnItsWayBackIsMadeGoodByTheNextCheckIn) {
    StartUp();
    const struct {
        const char* what;
        std::function<void()> spoil;
    } faults[] = {
        {"dropped", [this] { server.Controls().DropNext<PvpPlayRequest>(); }},
        {"corrupted", [this] { server.Controls().CorruptNext<PvpPlayRequest>(); }},
    };
    for (const auto& [what, spoil] : faults) {
        const int before = profile.coins;
        const int stored = sync.profilesStored;
        spoil();
        std::optional<ErrorEnum> failure;
        Main().SendMessage(std::make_shared<PvpPlayRequest>(), {}, net::MatchesType<PvpPlayResponse>,
                           {Owner::Forever(), [&](ErrorEnum error) { failure = error; }});
        ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }, 60)) << what;
        ExpectFailureLogged();
        EXPECT_EQ(ServerCoins(), before - 20) << what;
        EXPECT_EQ(profile.coins, before) << what;

        // One interval and a little more is enough for one automatic check-in, which stores one
        // profile and brings the fee into it.
        RunFor(CheckInController::REPEAT_INTERVAL + 1);
        Settle();
        EXPECT_EQ(sync.profilesStored, stored + 1) << what;
        EXPECT_EQ(profile.coins, before - 20) << what;
        RunFor(CheckInController::REPEAT_INTERVAL * 3);
        EXPECT_EQ(sync.profilesStored, stored + 1) << what << ": one check-in is enough";
    }

    // While the server can't be reached, the check-in waits for it.
    const int before = profile.coins;
    server.Controls().DropNext<PvpPlayRequest>();
    Main().SendMessage(std::make_shared<PvpPlayRequest>(), {}, net::MatchesType<PvpPlayResponse>, {});
    // The request has to reach the server before that stops, or no fee would be taken and there
    // would be nothing to catch up with.
    Settle();
    server.Stop();
    RunFor(CheckInController::REPEAT_INTERVAL * 4);
    ExpectFailureLogged();
    EXPECT_EQ(profile.coins, before);
    server.Start();
    EXPECT_TRUE(RunUntil([&] { return profile.coins == before - 20; }, 120));

    // Nor does a window that stops the game's clock, as a race's result does, hold it back.
    const int still = profile.coins;
    server.Controls().DropNext<PvpPlayRequest>();
    Time::SetScale(0);
    Main().SendMessage(std::make_shared<PvpPlayRequest>(), {}, net::MatchesType<PvpPlayResponse>, {});
    // The result is kept and checked after the clock runs again, so a failed wait can't leave it
    // standing still for the code that follows.
    const bool caughtUp = RunUntil([&] { return profile.coins == still - 20; }, 60);
    Time::SetScale(1);
    ExpectFailureLogged();
    EXPECT_TRUE(caughtUp);
}

TEST_F(CheckIn, TheServerKeepsTheProfileAndTheTokenWhenItStartsAgain) {
    StartUp();
    StoreRun(40);
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    const UserProfileStructure before = server.Controls().Profile();
    server.Stop();

    // Same folder, same port: to the game it is the old server back again, and the profile and
    // token it knows have to come from the folder. The first server must have stopped, as both use
    // one port.
    server::LocalServer again({.dataFolder = dataFolder / "server", .port = server.Port(), .seed = 2});
    again.Start();
    const std::optional<std::string> token = Main().GetSessionKey();
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(Main().GetSessionKey(), token);
    EXPECT_EQ(std::tuple(profile.id, profile.coins), std::tuple(before.id, before.coins));
    EXPECT_EQ(again.Controls().Profile().coins, before.coins);
}

TEST_F(CheckIn, ASuccessDeletesOnlyTheRunsThatItReported) {
    StartUp();
    const int before = ServerCoins();
    StoreRun(40);
    CheckIns().BackgroundSyncProgress();
    // The second call makes another check-in follow the first, and that one picks up the run of 7
    // stored after both calls. Below, a single call is made and the later run of 3 stays behind.
    CheckIns().BackgroundSyncProgress();
    StoreRun(7);
    Settle();
    EXPECT_EQ(ServerCoins(), before + 47);
    EXPECT_EQ(profile.coins, before + 47);
    EXPECT_EQ(StoredRuns(), 0);

    StoreRun(5);
    CheckIns().BackgroundSyncProgress();
    StoreRun(3);
    Settle();
    ASSERT_EQ(StoredRuns(), 1) << "the run stored while the check-in was under way waits for the next";
    EXPECT_EQ(Get<ChapterRunDao>().Item(0).coins, std::vector<int16_t>{3});
    // A table object built here reads from the disk, so the shared one's memory can't hide a row
    // that wasn't saved.
    EXPECT_EQ(ChapterRunDao().RowCount(), 1) << "and outlives a restart";
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(ServerCoins(), before + 55);
}

TEST_F(CheckIn, TheInitialCheckInTriesAgainEveryTenSecondsUntilItSucceeds) {
    server.Stop();
    int others = 0;
    CheckIns().SendInitialCheckIn({Owner::Forever(), [this](const CheckInResponse&) { ++startUps; }});
    // The second request is logged and dropped: its callback doesn't run even when the first
    // succeeds.
    CheckIns().SendInitialCheckIn({Owner::Forever(), [&](const CheckInResponse&) { ++others; }});
    EXPECT_THAT(console.Text(), testing::HasSubstr("Repeated call of DoInitialCheckIn"));
    RunFor(25);
    ExpectFailureLogged();
    EXPECT_EQ(startUps, 0);
    EXPECT_FALSE(Main().ErrorPopupEnabled) << "after the first repeat, failures are nobody's business";

    server.Start();
    // One interval with a little slack, so the very next repeat has to succeed.
    EXPECT_TRUE(RunUntil([this] { return startUps > 0; }, 10.5));
    Settle();
    EXPECT_EQ(std::tuple(startUps, others), std::tuple(1, 0));
    EXPECT_EQ(sync.handshakes.size(), 1u);
    RunFor(30);
    EXPECT_EQ(sync.profilesStored, 1) << "no more tries once it has succeeded";
}

TEST_F(CheckIn, AnotherCheckInTakesThePlaceOfAnInitialOneThatWaits) {
    Main().SetSessionKey("a token the server never issued");
    StoreRun(40, 2);
    CheckIns().SendInitialCheckIn({Owner::Forever(), [this](const CheckInResponse&) { ++startUps; }});
    Settle();
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("Got error code: UNAUTHORIZED(")));
    EXPECT_EQ(startUps, 0);
    EXPECT_EQ(StoredRuns(), 1);

    int synced = 0;
    CheckIns().BackgroundSyncProgress({Owner::Forever(), [&] { ++synced; }});
    Settle();
    // One answer serves both callers: the waiting initial callback and the background one run once
    // each.
    EXPECT_EQ(std::tuple(startUps, synced), std::tuple(1, 1));
    EXPECT_EQ(sync.handshakes.size(), 1u) << "it asked for the handshake";
    EXPECT_EQ(sync.syncs, 0);
    EXPECT_THAT(console.Text(), testing::Not(testing::HasSubstr("Successfully synced progress")));
    EXPECT_EQ(StoredRuns(), 0);
    EXPECT_TRUE(profile.chests[0]);
    EXPECT_THAT(sync.chestsWon, testing::IsEmpty()) << "it is still the first answer after the start";
    // Longer than the ten seconds between tries, so a repeat still pending would store a second
    // profile.
    RunFor(15);
    EXPECT_EQ(sync.profilesStored, 1) << "the initial check-in does not try again";

    CheckIns().BackgroundSyncProgress();
    Settle();
    EXPECT_EQ(sync.syncs, 1);
    EXPECT_THAT(console.Text(), testing::HasSubstr("Successfully synced progress"));
}

// A fifth of the first chapter's stages earns its first chest.
TEST_F(CheckIn, AChestThatAnAnswerBringsIntoAnEmptySlotIsWonUnlessTheAnswerIsTheFirstAfterAStart) {
    StartUp();
    server.Controls().Grant("run_chest", 3);
    // A second initial check-in counts as a new start, so the chest granted before it fills slot 0
    // without being announced.
    CheckIns().SendInitialCheckIn({Owner::Forever(), [this](const CheckInResponse&) { ++startUps; }});
    ASSERT_TRUE(RunUntil([this] { return startUps == 2; }, 60));
    ASSERT_TRUE(profile.chests[0]);
    EXPECT_THAT(sync.chestsWon, testing::IsEmpty()) << "a start only learns what the player had";

    StoreRun(40, 2);
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    ASSERT_EQ(sync.chestsWon.size(), 1u);
    EXPECT_EQ(sync.chestsWon[0].index, 1);
    EXPECT_EQ(sync.chestsWon[0].chestTypeId, 1);
    EXPECT_EQ(profile.chests[1], sync.chestsWon[0]);

    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(sync.chestsWon.size(), 1u) << "slots that keep their chests bring nothing new";
}

TEST_F(CheckIn, ASyncBeforeSpendingIsSentOnlyWhenTheServersCopyIsOutOfDate) {
    StartUp();
    int done = 0;
    std::vector<ErrorEnum> errors;
    const auto syncIfNeeded = [&](bool equipmentMatters, bool heroMatters) {
        CheckIns().SyncIfNeedAndThen({Owner::Forever(), [&] { ++done; }},
                                     {Owner::Forever(), [&](ErrorEnum error) { errors.push_back(error); }},
                                     equipmentMatters, heroMatters);
        // Read before Settle: a busy connection means a request went out, and after Settle it
        // would be idle either way.
        const bool sent = !Main().IsIdle();
        Settle();
        return sent;
    };
    EXPECT_FALSE(syncIfNeeded(true, true));
    EXPECT_EQ(done, 1);

    // Changes the ring on the local side alone. That calls for a sync when equipment matters, and
    // the answer's profile then removes the ring.
    profile.SetEquipmentItem(EquipmentType::RING, EquipmentItem(CurrencyType::RING_EYE, 1));
    EXPECT_FALSE(syncIfNeeded(false, true));
    EXPECT_TRUE(syncIfNeeded(true, false));
    EXPECT_EQ(profile.GetEquipmentItem(EquipmentType::RING), nullptr) << "the server knows of no such ring";

    // Picks whichever of heroes 1 and 2 isn't current, so the choice is a real change.
    profile.SetCurrentHero(profile.currentHeroId == 1 ? 2 : 1);
    EXPECT_FALSE(syncIfNeeded(true, false));
    EXPECT_TRUE(syncIfNeeded(false, true));
    StoreRun(1);
    EXPECT_TRUE(syncIfNeeded(false, false));
    // Six calls so far, three that sent a check-in and three that didn't; the callback runs in
    // both cases.
    EXPECT_EQ(done, 6);

    server.Stop();
    StoreRun(1);
    EXPECT_TRUE(syncIfNeeded(false, false));
    ExpectFailureLogged();
    EXPECT_EQ(errors, std::vector{ErrorEnum::NET_CONNECT_ERROR});
    EXPECT_EQ(feedback.toasts.size(), 1u) << "the player was waiting";
}

TEST_F(CheckIn, AFullTableOfRunsIsCreditedOnce) {
    StartUp();
    TestDataGenerator::generateData(Get<ChapterRunDao>(), 20);
    // Copied first, because a successful check-in empties the table.
    const ChapterRun last = Get<ChapterRunDao>().Body().back();
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(StoredRuns(), 0);
    const UserProfileStructure credited = server.Controls().Profile();
    EXPECT_EQ(credited.level, last.level) << "both sides count levels alike";
    EXPECT_GT(credited.backpack.size(), 0u);

    EXPECT_EQ(Sync(), ErrorEnum::OK);
    const UserProfileStructure after = server.Controls().Profile();
    EXPECT_EQ(std::tuple(after.coins, after.exp, after.backpack.size()),
              std::tuple(credited.coins, credited.exp, credited.backpack.size()));
    EXPECT_EQ(std::tuple(profile.coins, profile.level), std::tuple(after.coins, static_cast<int16_t>(after.level)));
}

TEST_F(CheckIn, DamagedTablesAreReportedAndTheGameGoesOn) {
    const char* names[] = {"settings.db", "runs.db", "profile.db", "savepoint.db"};
    for (const char* name : names) std::ofstream(TablePath(name), std::ios::binary) << "\x01\x00 half a file";
    Get<GameSettingsDao>().RestoreGameSettings();
    Get<ChapterRunDao>().Load();
    Get<UserProfileDao>().Load();
    Get<SavePointDao>().Load();
    const std::vector<std::string> errors = console.TakeErrors();
    for (const char* name : names) {
        EXPECT_THAT(errors, testing::Contains("Error loading table " + std::string(name) + ":"));
        // The unreadable file is kept under a new name, settings.db.damaged for the first, which
        // leaves the old name for a new table.
        EXPECT_TRUE(std::filesystem::exists(TablePath(std::string(name) + ".damaged")));
    }

    StartUp();
    EXPECT_GT(profile.id, 0);
    // New table objects are read here, so this shows that the start-up wrote usable files where
    // the damaged ones were.
    EXPECT_EQ(UserProfileDao().LastSyncStruct().id, profile.id);
    EXPECT_EQ(GameSettingsDao().RowCount(), 1);
}

TEST_F(CheckIn, TheChosenNameReachesTheServerAndComesBack) {
    StartUp();
    Preferences::SetString(CheckInController::kNicknameKey, "Ann");
    CheckIns().OnPlayerPrefsChange();
    Settle();
    EXPECT_EQ(server.Controls().Profile().playerPrefs->name, "Ann");

    // This time no change is announced, so an ordinary check-in has to pick the new name up by
    // itself.
    Preferences::SetString(CheckInController::kNicknameKey, "Bea");
    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(profile.nickname, "Bea");
}

/// A server that refuses every check-in, and sends its profile all the same.
class RefusedCheckIn : public test::TablesFixture {
protected:
    // Lies ahead of the game's clock; taking it over from the refusal would break the last check
    // of the test.
    static constexpr int32_t kServerTime = 2'000'000'000;

    // Members are built before this body runs, so the listener already has an origin for the
    // services to connect to.
    RefusedCheckIn() {
        services::RegisterServices(listener.Origin());
        net::AddConnectionFactories(protocol::DraskModuleContext::INSTANCE);
        Get<net::MainConnection>().Initialize();
    }

    static void Answer(const httplib::Request& request, httplib::Response& response) {
        const server::Frames frames(0);
        const server::Frames::Incoming asked = frames.Read(request.body).at(0);
        CheckInResponse refusal;
        // The answer must carry the id of its request to be matched with it. The cast to a
        // reference throws if the first command is of another class.
        refusal.requestId = dynamic_cast<const CheckInRequest&>(*asked.command).id;
        refusal.errCode = static_cast<int32_t>(ErrorEnum::ERROR);
        refusal.userProfile = UserProfileStructure{.id = 5, .coins = 999};
        refusal.serverTime = kServerTime;
        net::ChannelBuffer body;
        frames.Write(refusal, asked.form, body);
        response.set_content(body.readUtf8(body.readableBytes()), "application/octet-stream");
    }

    test::HttpListener listener{Answer};
    test::FeedbackSpy feedback;
};

TEST_F(RefusedCheckIn, TakesTheProfileButKeepsTheRunsAndTheClock) {
    auto& runs = Get<ChapterRunDao>();
    runs.Append({.chapter = 1, .coins = {40}});
    // Saved to disk, because the end of the test reads the table through a new object.
    runs.Persist();
    std::optional<ErrorEnum> refused;
    // Only the refusal has a callback; a success or a connection failure would leave the value
    // empty and end the wait with a failed assertion.
    Get<CheckInController>().SendRequest(
        false, {}, {Owner::Forever(), [&](const net::AbstractResponse& answer) { refused = answer.ErrEnum(); }}, {},
        true);
    ASSERT_TRUE(RunUntil([&] { return refused.has_value(); }, 60));

    EXPECT_EQ(refused, ErrorEnum::ERROR);
    EXPECT_THAT(console.TakeErrors(),
                testing::Contains(testing::StartsWith("Got error code: ERROR(1) in response to")));
    EXPECT_EQ(std::tuple(profile.id, profile.coins), std::tuple(5, 999));
    EXPECT_EQ(Get<UserProfileDao>().LastSyncStruct().coins, 999);
    // The refusal gives no proof that the run was credited, so the row must survive.
    EXPECT_EQ(ChapterRunDao().RowCount(), 1);
    EXPECT_LT(Get<ServerTimeSynchronization>().GetCurrentServerTime(), kServerTime);
}

}  // namespace
}  // namespace zarn::controllers
