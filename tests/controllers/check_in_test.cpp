#include "protocol/profile/check_in.h"

#include "foundation/timing/server_time_synchronization.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using net::ErrorEnum;

class CheckIn : public test::ControllersFixture {
protected:
    /// Reports the stored runs, and says how it ended.
    ErrorEnum Sync() {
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
    const int before = ServerCoins();
    StoreRun(40);
    server.Controls().DropNext<CheckInRequest>();
    EXPECT_NE(Sync(), ErrorEnum::OK);
    ExpectFailureLogged();
    EXPECT_EQ(ServerCoins(), before + 40);
    EXPECT_EQ(StoredRuns(), 1);

    EXPECT_EQ(Sync(), ErrorEnum::OK);
    EXPECT_EQ(StoredRuns(), 0);
    EXPECT_EQ(ServerCoins(), before + 40);
    EXPECT_EQ(profile.coins, before + 40);
}

}  // namespace
}  // namespace zarn::controllers
