#include "controllers/handshake_controller.h"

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

int Milliseconds(int timeout) {
    return timeout < kLongestTimeoutInSeconds ? timeout * 1000 : timeout;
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
    settings.MainHttpConnectTimeout = Milliseconds(n.httpConnectTimeout);
    settings.MainHttpTimeout = Milliseconds(n.httpTimeout);
    settings.BonusCoinsOfferLimit = n.maxVictoryCoinsAllowingBonus;
    settings.ForeignHeroEquipDropChancePercent = n.foreignHeroEquipDropChance;
    settings.MaxRepeatAbilitySpinForCreditsPerChoice = n.maxRepeatAbilitySpinForCreditsPerChoice;
    settings.MaxRepeatAbilitySpinForAdsPerChoice = n.maxRepeatAbilitySpinForAdsPerChoice;
    settings.AutoShowFirstPaymentRewardPopupPeriodSeconds = n.firstPaymentRewardPopupCooldownHours * kSecondsInHour;
    settings.AutoShowBattlePassPopupPeriodSeconds = n.battlePassPopupCooldownHours * kSecondsInHour;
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
    settings.ServerPingTimeout = n.serverPingTimeout;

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
    // A message without the counts keeps those the game has.
    if (n.qualificationCountPerStage) settings.QualificationCountPerStage = *n.qualificationCountPerStage;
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
