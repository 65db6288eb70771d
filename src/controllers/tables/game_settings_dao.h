#pragma once

#include <memory>
#include <string>

#include "controllers/tables/abstract_dao.h"

namespace zarn::protocol {
struct HandshakeNotification;
}

namespace zarn::controllers {

/// The settings that outlive a restart.
struct GameSettingsDataRecord {
    /// The monitor's three start as they are now, since a zero for them is not stored.
    GameSettingsDataRecord();

    ZARN_RECORD(GameSettingsDataRecord);
    ZARN_FIELD(appVersion, std::string);
    ZARN_FIELD(enableBinary, bool);
    ZARN_FIELD(httpConnectTimeout, int32_t);
    ZARN_FIELD(httpTimeout, int32_t);
    ZARN_FIELD(bonusCoinsOfferLimit, int32_t);
    ZARN_FIELD(maxRepeatAbilitySpinForCreditsPerChoice, int32_t);
    ZARN_FIELD(maxRepeatAbilitySpinForAdsPerChoice, int32_t);
    ZARN_FIELD(foreignHeroEquipDropChance, int32_t);
    ZARN_FIELD(fbTrackAllStatistic, bool);
    ZARN_FIELD(fbTrackRevenue, bool);
    ZARN_FIELD(firebaseTrackAllStatistic, bool);
    ZARN_FIELD(firebaseTrackRevenue, bool);
    ZARN_FIELD(netIncomeCoeff, std::string);
    ZARN_FIELD(autoShowFirstPaymentRewardPopupPeriodSeconds, int32_t);
    ZARN_FIELD(autoShowBattlePassPopupPeriodSeconds, int32_t);
    ZARN_FIELD(fbExtraTrackingFlags, int32_t);
    ZARN_FIELD(appsFlyerExtraTrackingFlags, int32_t);
    ZARN_FIELD(firebaseExtraTrackingFlags, int32_t);
    ZARN_FIELD(oneGameExp, int32_t);
    ZARN_FIELD(fastBattleEnabled, bool);
    ZARN_FIELD(uncompressedThresholdInBytes, int32_t);
    ZARN_FIELD(networkMonitorInterval, int32_t);
    ZARN_FIELD(serverPingEnabled, bool);
    ZARN_FIELD(serverPingTimeout, int32_t);
    ZARN_FIELD(interstitialOnExitEnabled, bool);
    ZARN_FIELD(interstitialEnabled, bool);
    ZARN_FIELD(interstitialLevelStart, int32_t);
    ZARN_FIELD(interstitialStagesCoeff, float);
    ZARN_FIELD(trainerNPCMinLevel, int32_t);
    /// The whole message as JSON text, so that one which no longer parses costs nothing else.
    ZARN_FIELD(lastSessionHandshake, std::string);
    ZARN_FIELD(connectionReportUrl, std::string);
    ZARN_FIELD(failedReplayUploadPercent, int32_t);
    ZARN_FIELD(unlimitedEnergy, bool);
    ZARN_FIELD(minUserLevelForPVP, int32_t);
    ZARN_FIELD(pvpAvailableForcibly, bool);
};

extern template class AbstractDao<EmptyHeader, GameSettingsDataRecord>;

/// Lets a start begin with the server's last settings, before the server is reached.
class GameSettingsDao final : public SingleRowDao<GameSettingsDataRecord> {
public:
    GameSettingsDao() : SingleRowDao("settings.db") {}

    /// What another protocol version stored is discarded.
    void RestoreGameSettings();
    void StoreGameSettings();

    /// The last handshake received, stored with the settings; none before the first.
    std::shared_ptr<const protocol::HandshakeNotification> LastSessionHandshake;
};

}  // namespace zarn::controllers
