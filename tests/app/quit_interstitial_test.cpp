#include <gtest/gtest.h>

#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "services/advertising/advertising_behaviour.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {
namespace {

/// What decides whether leaving a level through the pause menu shows an interstitial.
struct QuitCase {
    const char* name;
    bool onExitEnabled = true;
    bool enabled = true;
    int levelStart = 1;
    bool hasPaid = false;
    bool videoLately = true;
    /// The video came a whole interval before the level.
    bool videoLongAgo = false;
    /// The device's clock is moved so far after the video, which changes nothing.
    int clockHours = 0;
    bool shown = false;
};

class QuitInterstitialTest : public GameFixture, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitInterstitialTest, LeavingALevelShowsOneOnlyWhenTheSwitchesTheLevelAndThePaymentsAllow) {
    const QuitCase& with = GetParam();
    StartAtMenus();
    if (with.hasPaid) Server().Edit([](server::Player& player) { player.profile.lastPaymentTime = 1; });
    Run("restart\nuntil RunnerPage/Play 30\nwait 1");
    ASSERT_EQ(GameRegister::Get<model::UserProfile>().level, 1);

    GameSettings& settings = GameSettings::Current();
    settings.IsInterstitialOnExitEnabled = with.onExitEnabled;
    settings.IsInterstitialEnabled = with.enabled;
    settings.InterstitialLevelStart = with.levelStart;
    // As a video watched a moment ago does: only then does leaving a level offer one.
    if (with.videoLately) GameRegister::Get<services::AdvertisingBehaviour>().AdsDelayPassed(0);
    if (with.videoLongAgo) Run("wait " + std::to_string(settings.InterstitialInterval + 10));
    if (with.clockHours != 0) Run("clock " + std::to_string(with.clockHours * 3600));

    Run("allow \"CreatePet is disabled!\"");
    Run(drive::kEnterFirstFight);
    Run("key Escape\nuntil PauseMenu/Home 10\ntap PauseMenu/Home\nuntil MessageBox/Ok\ntap MessageBox/Ok");
    // The advertisement covers the menu that it leaves the player at.
    if (with.shown) Run("until AdScreen/AdClose 10\ngone AdScreen/AdClose 10");
    Run("until CampaignPage/Play 10\nabsent AdScreen/AdClose");
    Run(std::string("logged \"Try ShowInterstitial\" ") + (with.shown ? "1" : "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuitInterstitialTest,
    testing::Values(QuitCase{.name = "Due", .shown = true}, QuitCase{.name = "BelowTheStartingLevel", .levelStart = 2},
                    QuitCase{.name = "InterstitialsOff", .enabled = false},
                    QuitCase{.name = "OffOnExit", .onExitEnabled = false},
                    QuitCase{.name = "AfterAPayment", .hasPaid = true},
                    QuitCase{.name = "NoVideoLately", .videoLately = false},
                    QuitCase{.name = "DueAfterTheClockIsSetForward", .clockHours = 1, .shown = true},
                    QuitCase{.name = "VideoLongAgoAfterTheClockIsSetBack", .videoLongAgo = true, .clockHours = -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarn::test
