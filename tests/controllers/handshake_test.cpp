#include "foundation/record/json_codec.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;

class Handshake : public test::ControllersFixture {
protected:
    static void Apply(const HandshakeNotification& handshake) {
        Get<HandshakeController>().HandleNotification(handshake);
    }

    GameSettings& settings = GameSettings::Current();
};

TEST_F(Handshake, TimeOutsBelowThreeMinutesAreInSeconds) {
    const std::pair<int, int> cases[] = {{15, 15000},  {30, 30000},    {179, 179000}, {180, 180},
                                         {5000, 5000}, {25000, 25000}, {0, 0},        {-2, -2000}};
    for (const auto& [sent, milliseconds] : cases) {
        HandshakeNotification handshake;
        handshake.httpConnectTimeout = sent;
        handshake.httpTimeout = sent;
        Apply(handshake);
        EXPECT_EQ(std::pair(settings.MainHttpConnectTimeout, settings.MainHttpTimeout),
                  std::pair(milliseconds, milliseconds))
            << sent;
    }
}

TEST_F(Handshake, TheServersSettingsHoldFromTheNextStartOn) {
    HandshakeNotification handshake;
    handshake.oneGameExp = 0;
    handshake.netIncomeCoeff = "plenty";
    handshake.battlePassPopupCooldownHours = 24;
    handshake.firstPaymentRewardPopupCooldownHours = 2;
    handshake.interstitialLevelStart = 4;
    handshake.interstitialInterval = 30;
    handshake.pvpServerUrl = "https://here/race";
    handshake.minUserLevelForPVP = 3;
    handshake.installAppsReward = {{"puzzle", true}};
    Apply(handshake);

    EXPECT_EQ(std::tuple(settings.OneGameExp, settings.NetIncomeCoeff, settings.AutoShowBattlePassPopupPeriodSeconds,
                         settings.AutoShowFirstPaymentRewardPopupPeriodSeconds, settings.InterstitialLevelStart,
                         settings.InterstitialInterval, settings.PvpServerUrl, settings.MinUserLevelForPVP),
              std::tuple(500, 0.65, 86400, 7200, 4, 30, "https://here/race", 3));
    EXPECT_EQ(settings.QualificationCountPerStage, GameSettings().QualificationCountPerStage)
        << "a handshake without counts keeps the game's";
    EXPECT_THAT(
        console.Text(),
        testing::HasSubstr("HandshakeController HandleNotification: GameSettings.QualificationCountPerStage.Length=4"));
    ASSERT_EQ(sync.handshakes.size(), 1u);
    EXPECT_EQ(sync.handshakes[0].installAppsReward.at("puzzle"), true);

    GameSettings::Current() = GameSettings();
    GameSettingsDao restarted;
    restarted.RestoreGameSettings();
    EXPECT_EQ(std::tuple(settings.AutoShowBattlePassPopupPeriodSeconds, settings.InterstitialLevelStart,
                         settings.MinUserLevelForPVP),
              std::tuple(86400, 4, 3));
    EXPECT_EQ(std::tuple(settings.InterstitialInterval, settings.PvpServerUrl), std::tuple(120, ""))
        << "these wait for the next handshake";
    ASSERT_TRUE(restarted.LastSessionHandshake);
    EXPECT_EQ(ToJson(*restarted.LastSessionHandshake), ToJson(handshake));
}

}  // namespace
}  // namespace zarn::controllers
