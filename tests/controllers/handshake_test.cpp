/*
 * Hands handshake notifications directly to the `HandshakeController`, without a start-up, and
 * checks what reaches the current game settings. The range tests walk through sent and expected
 * values, resetting the settings that a refused value would leave as they were. The last test also
 * follows the values through storage: it resets the settings in memory and restores them with a
 * new DAO, which shows what holds after a restart and what waits for the next handshake.
 */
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

    // Bound to the current settings object itself, so each applied handshake shows here at once.
    GameSettings& settings = GameSettings::Current();
};

TEST_F(Handshake, TimeOutsBelowThreeMinutesAreInSecondsAndStayWithinASoundRange) {
    struct Case {
        int sent;
        int milliseconds;
    };
    // Zero or less would reach the transfer as no time-out at all, so the game keeps the one it had.
    constexpr int kHad = 12000;
    // A sent 179 is below 180 and counts as seconds: 179 * 1000 = 179000. From 180 on the number
    // is taken as milliseconds, so 180 and 999 rise to the lower limit of 1000, 5000 stands, and
    // 300001 is cut to 300000. The result jumps down between 179 and 180 for this reason.
    const Case cases[] = {{15, 15000},   {30, 30000},      {179, 179000},    {5000, 5000},       {25000, 25000},
                          {180, 1000},   {999, 1000},      {0, kHad},        {-2, kHad},         {INT32_MIN, kHad},
                          {177, 177000}, {300000, 300000}, {300001, 300000}, {INT32_MAX, 300000}};
    for (const auto& [sent, milliseconds] : cases) {
        // Set anew for each case, so that a kept value reads 12000 and not the result of the case
        // before.
        settings.MainHttpConnectTimeout = settings.MainHttpTimeout = kHad;
        HandshakeNotification handshake;
        handshake.httpConnectTimeout = sent;
        handshake.httpTimeout = sent;
        Apply(handshake);
        EXPECT_EQ(std::pair(settings.MainHttpConnectTimeout, settings.MainHttpTimeout),
                  std::pair(milliseconds, milliseconds))
            << sent;
    }
    EXPECT_THAT(console.Text(), testing::HasSubstr("HandshakeController: httpTimeout=0 would never time out; keeping "
                                                   "12000"));
    EXPECT_THAT(console.Text(), testing::HasSubstr("HandshakeController: httpTimeout=2147483647 is out of range; "
                                                   "using 300000"));
}

TEST_F(Handshake, ThePingsTimeOutTheCooldownsAndTheForeignDropShareStaySound) {
    struct Case {
        // One number goes into all four fields, and each applies its own rule to it.
        int sent;
        // At most 60, so 61 becomes 60. Zero or less is refused and the former 10 stays.
        int pingSeconds;
        // Sent in hours and kept in seconds: 5 * 3600 = 18000 and -3 * 3600 = -10800. `INT32_MAX`
        // hours would overflow, so the result stops at `INT32_MAX`.
        int cooldownSeconds;
        // Held between 0 and 100: -3 becomes 0 and 101 becomes 100.
        int foreignPercent;
    };
    // A cool-down of 0 or less means never, so a negative one may stand; one past the range stops at its end.
    const Case cases[] = {{5, 5, 18000, 5},
                          {0, 10, 0, 0},
                          {-3, 10, -10800, 0},
                          {61, 60, 219600, 61},
                          {101, 60, 363600, 100},
                          {INT32_MAX, 60, INT32_MAX, 100},
                          {INT32_MIN, 10, INT32_MIN, 0}};
    for (const auto& [sent, pingSeconds, cooldownSeconds, foreignPercent] : cases) {
        // Only the ping's time-out can keep its former value, so it is the only one that needs a
        // reset here.
        settings.ServerPingTimeout = 10;
        HandshakeNotification handshake;
        handshake.serverPingTimeout = sent;
        handshake.battlePassPopupCooldownHours = sent;
        handshake.firstPaymentRewardPopupCooldownHours = sent;
        handshake.foreignHeroEquipDropChance = sent;
        Apply(handshake);
        EXPECT_EQ(std::tuple(settings.ServerPingTimeout, settings.AutoShowBattlePassPopupPeriodSeconds,
                             settings.AutoShowFirstPaymentRewardPopupPeriodSeconds,
                             settings.ForeignHeroEquipDropChancePercent),
                  std::tuple(pingSeconds, cooldownSeconds, cooldownSeconds, foreignPercent))
            << sent;
    }
}

TEST_F(Handshake, QualificationCountsThatCannotBeWonAreRefused) {
    const std::vector<int32_t> had = GameSettings().QualificationCountPerStage;
    const std::vector<int32_t> sound = {25, 12, 6, 2};
    // Refused are an empty list, one with three counts in place of four, and lists of four with a
    // zero or a negative count at the first, second or third place.
    const std::vector<int32_t> refused[] = {{}, {30, 20, 10}, {30, 20, 0, 3}, {30, -1, 10, 3}, {0, 20, 10, 3}};
    for (const std::vector<int32_t>& counts : refused) {
        settings.QualificationCountPerStage = had;
        HandshakeNotification handshake;
        handshake.qualificationCountPerStage = counts;
        Apply(handshake);
        EXPECT_EQ(settings.QualificationCountPerStage, had) << testing::PrintToString(counts);
    }
    EXPECT_THAT(console.Text(), testing::HasSubstr("refused qualificationCountPerStage [30, 20, 10]"));
    HandshakeNotification handshake;
    handshake.qualificationCountPerStage = sound;
    Apply(handshake);
    EXPECT_EQ(settings.QualificationCountPerStage, sound);
}

TEST_F(Handshake, TheServersSettingsHoldFromTheNextStartOn) {
    HandshakeNotification handshake;
    // Neither this 0 nor the text in the next line is usable, so the settings are expected to stay
    // at 500 and 0.65. The cool-downs are converted: 24 hours give 86400 seconds and 2 hours give
    // 7200.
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
    // The listener must hear the handshake exactly once, and gets it whole, with the rewards for
    // installed apps.
    ASSERT_EQ(sync.handshakes.size(), 1u);
    EXPECT_EQ(sync.handshakes[0].installAppsReward.at("puzzle"), true);

    // Puts the defaults back into the same object that `settings` refers to. What the new DAO
    // restores can then come only from storage.
    GameSettings::Current() = GameSettings();
    GameSettingsDao restarted;
    restarted.RestoreGameSettings();
    EXPECT_EQ(std::tuple(settings.AutoShowBattlePassPopupPeriodSeconds, settings.InterstitialLevelStart,
                         settings.MinUserLevelForPVP),
              std::tuple(86400, 4, 3));
    // The interval is back at 120, although the handshake had set it to 30.
    EXPECT_EQ(std::tuple(settings.InterstitialInterval, settings.PvpServerUrl), std::tuple(120, ""))
        << "these wait for the next handshake";
    ASSERT_TRUE(restarted.LastSessionHandshake);
    // Compared as JSON, field by field in text. The stored handshake is the one that was sent,
    // including the values that the settings did not take.
    EXPECT_EQ(ToJson(*restarted.LastSessionHandshake), ToJson(handshake));
}

}  // namespace
}  // namespace zarn::controllers
