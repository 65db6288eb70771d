#include "controllers/handshake_controller.h"

#include <algorithm>

#include "controllers/roles/sync_listener.h"
#include "controllers/tables/game_settings_dao.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "engine/platform/application.h"
#include "foundation/game_settings.h"
#include "protocol/profile/handshake.h"

namespace zarn::controllers {
namespace {

/// Below this a time-out is in seconds, as older servers send it.
constexpr int kLongestTimeoutInSeconds = 180;
constexpr int kSecondsInHour = 3600;
/// A phone's round trip alone can take most of a second, so a shorter time-out would fail every exchange; a longer
/// one than this holds every request queued behind it with the loading overlay up.
constexpr int64_t kShortestTimeoutMs = 1000;
constexpr int64_t kLongestTimeoutMs = 300'000;
constexpr int64_t kShortestPingTimeoutSeconds = 1;
constexpr int64_t kLongestPingTimeoutSeconds = 60;

/// Takes a time-out within the range, or keeps the one the game has when the server's would mean none at all.
void TakeTimeout(std::string_view field, int64_t sent, int64_t asked, int64_t shortest, int64_t longest, int& setting) {
    if (sent <= 0) {
        return Console::LogWarning(
            Format("HandshakeController: {0}={1} would never time out; keeping {2}", field, sent, setting));
    }
    setting = static_cast<int>(std::clamp(asked, shortest, longest));
    if (setting != asked)
        Console::LogWarning(Format("HandshakeController: {0}={1} is out of range; using {2}", field, sent, setting));
}

void TakeHttpTimeout(std::string_view field, int sent, int& milliseconds) {
    const int64_t asked = sent < kLongestTimeoutInSeconds ? int64_t{sent} * 1000 : sent;
    TakeTimeout(field, sent, asked, kShortestTimeoutMs, kLongestTimeoutMs, milliseconds);
}

/// Hours as seconds; beyond the range of a setting they stop at its end, which is as good as never.
int CooldownSeconds(std::string_view field, int hours) {
    const int64_t seconds = int64_t{hours} * kSecondsInHour;
    const int kept = static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
    if (kept != seconds)
        Console::LogWarning(Format("HandshakeController: {0}={1} is out of range; using {2} s", field, hours, kept));
    return kept;
}

/// Every round of a match needs a count of its own, and a count of none could never be won.
bool IsSoundQualification(const std::vector<int32_t>& counts) {
    return std::ssize(counts) > GameSettings::LevelsInRun &&
           std::ranges::all_of(counts, [](int32_t n) { return n > 0; });
}

}  // namespace

void HandshakeController::Init() {
    connection_.Listen<protocol::HandshakeNotification>(
        {this, [this](const protocol::HandshakeNotification& handshake) { HandleNotification(handshake); }});
}

void HandshakeController::HandleNotification(const protocol::HandshakeNotification& n) {
    GameSettings& settings = GameSettings::Current();
    const std::string name = TypeName(typeid(*this));
    settings.MainHttpEnableBinary = n.enableBinary;
    TakeHttpTimeout("httpConnectTimeout", n.httpConnectTimeout, settings.MainHttpConnectTimeout);
    TakeHttpTimeout("httpTimeout", n.httpTimeout, settings.MainHttpTimeout);
    settings.BonusCoinsOfferLimit = n.maxVictoryCoinsAllowingBonus;
    // The two shares of a drop are this and the rest of a hundred: outside, one of them would weigh less than nothing.
    settings.ForeignHeroEquipDropChancePercent = std::clamp(n.foreignHeroEquipDropChance, 0, 100);
    if (settings.ForeignHeroEquipDropChancePercent != n.foreignHeroEquipDropChance)
        Console::LogWarning(Format("{0} HandleNotification: foreignHeroEquipDropChance={1} is out of range; using {2}",
                                   name, n.foreignHeroEquipDropChance, settings.ForeignHeroEquipDropChancePercent));
    settings.MaxRepeatAbilitySpinForCreditsPerChoice = n.maxRepeatAbilitySpinForCreditsPerChoice;
    settings.MaxRepeatAbilitySpinForAdsPerChoice = n.maxRepeatAbilitySpinForAdsPerChoice;
    settings.AutoShowFirstPaymentRewardPopupPeriodSeconds =
        CooldownSeconds("firstPaymentRewardPopupCooldownHours", n.firstPaymentRewardPopupCooldownHours);
    settings.AutoShowBattlePassPopupPeriodSeconds =
        CooldownSeconds("battlePassPopupCooldownHours", n.battlePassPopupCooldownHours);
    settings.FbTrackAllStatistic = n.fbTrackAllStatistic;
    settings.FbTrackRevenue = n.fbTrackRevenue;
    settings.FirebaseTrackAllStatistic = n.firebaseTrackAllStatistic;
    settings.FirebaseTrackRevenue = n.firebaseTrackRevenue;
    settings.SetNetIncomeCoeffAsString(n.netIncomeCoeff);
    settings.FbExtraTrackingFlags = n.fbExtraTrackingFlags;
    settings.AppsFlyerExtraTrackingFlags = n.appsFlyerExtraTrackingFlags;
    settings.FirebaseExtraTrackingFlags = n.firebaseExtraTrackingFlags;
    if (n.oneGameExp > 0) settings.OneGameExp = n.oneGameExp;
    settings.FastBattleEnabled = n.fastBattleEnabled;
    settings.OfferButtonInMapMenu = n.offerButtonInMapMenu;
    settings.UncompressedThresholdInBytes = n.uncompressedThresholdInBytes;
    settings.NetworkMonitorInterval = n.networkMonitorInterval;
    settings.ServerPingEnabled = n.serverPingEnabled;
    TakeTimeout("serverPingTimeout", n.serverPingTimeout, n.serverPingTimeout, kShortestPingTimeoutSeconds,
                kLongestPingTimeoutSeconds, settings.ServerPingTimeout);

    Console::Log(Format("{0} HandleNotification: interstitialLevelStart={1}", name, n.interstitialLevelStart));
    Console::Log(Format("{0} HandleNotification: interstitialOnExitEnabled={1}", name, n.interstitialOnExitEnabled));
    Console::Log(Format("{0} HandleNotification: interstitialEnabled={1}", name, n.interstitialEnabled));
    settings.IsInterstitialOnExitEnabled = n.interstitialOnExitEnabled;
    settings.IsInterstitialEnabled = n.interstitialEnabled;
    settings.InterstitialLevelStart = n.interstitialLevelStart;
    settings.InterstitialStagesCoeff = n.interstitialStagesCoeff;
    settings.InterstitialInterval = n.interstitialInterval;
    settings.MinProfileLevelToSpawnTrainerNPC = n.trainerNPCMinLevel;
    settings.MinUserLevelForPVP = n.minUserLevelForPVP;
    Console::Log(Format("{0} HandleNotification: MinUserLevelForPVP={1}", name, settings.MinUserLevelForPVP));
    settings.PvpAvailableForcibly = n.pvpAvailableForcibly;
    settings.FortuneWheelByAdsStartLevel = n.fortuneWheelByAdsStartLevel;
    settings.AutoLoseQualificationWhenOutrun = n.autoLoseQualificationWhenOutrun;
    settings.RestoreOnFall = n.restoreOnFall;
    settings.RestorationsPerStage = n.restorationsPerStage;
    settings.ReplaysForAdsPerRun = n.replaysForAdsPerRun;
    settings.IsUnlimitedEnergy = n.unlimitedEnergy;
    // A message without the counts keeps those the game has, and so does one whose counts no match could be won by.
    if (n.qualificationCountPerStage && IsSoundQualification(*n.qualificationCountPerStage)) {
        settings.QualificationCountPerStage = *n.qualificationCountPerStage;
    } else if (n.qualificationCountPerStage) {
        Console::LogWarning(
            Format("{0} HandleNotification: refused qualificationCountPerStage [{1}]: {2} rounds need "
                   "a count above 0 each",
                   name, Join(*n.qualificationCountPerStage, ", "), GameSettings::LevelsInRun));
    }
    Console::Log(Format("{0} HandleNotification: GameSettings.QualificationCountPerStage.Length={1}", name,
                        settings.QualificationCountPerStage.size()));
    settings.ConnectionReportUrl = n.connectionReportUrl;
    settings.PvpServerUrl = n.pvpServerUrl;
    settings.FailedReplayUploadPercent = n.failedReplayUploadPercent;

    auto& table = Get<GameSettingsDao>();
    table.LastSessionHandshake = std::make_shared<const protocol::HandshakeNotification>(n);
    table.StoreGameSettings();
    Get<ISyncListener>().OnConfigurationReceived(n);
    if (Application::IsDevelopmentBuild()) Console::Log(Format("HANDSHAKE COMPLETED: {0}", n.ToString()));
}

}  // namespace zarn::controllers
