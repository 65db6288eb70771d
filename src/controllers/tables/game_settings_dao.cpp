/*
 * Carries the game settings between the live `GameSettings` object and a single stored row.
 * `RestoreGameSettings` copies the row into the live settings and `StoreGameSettings` copies them
 * back and saves the file. Fields that need no conversion share one list for both directions, and
 * the rest are handled in each method. The last handshake travels along as JSON text inside the
 * row.
 */
#include "controllers/tables/game_settings_dao.h"

#include "controllers/tables/abstract_dao_internal.h"
#include "engine/core/console.h"
#include "foundation/game_settings.h"
#include "protocol/profile/handshake.h"

namespace zarn::controllers {

template class AbstractDao<EmptyHeader, GameSettingsDataRecord>;

namespace {

/// The fields that mean the same in the record and in the settings, whichever way they are copied.
template <class Record, class Settings>
void CopyAlike(Record& record, Settings& settings, bool toSettings) {
    // Both arguments are references, so one list of pairs serves loading and saving. A field added
    // to the record needs a line here, or it is neither saved nor restored, unless both methods
    // treat it by hand.
    const auto copy = [toSettings](auto& stored, auto& setting) {
        if (toSettings) {
            setting = stored;
        } else {
            stored = setting;
        }
    };
    copy(record.enableBinary, settings.MainHttpEnableBinary);
    copy(record.httpConnectTimeout, settings.MainHttpConnectTimeout);
    copy(record.httpTimeout, settings.MainHttpTimeout);
    copy(record.bonusCoinsOfferLimit, settings.BonusCoinsOfferLimit);
    copy(record.maxRepeatAbilitySpinForCreditsPerChoice, settings.MaxRepeatAbilitySpinForCreditsPerChoice);
    copy(record.maxRepeatAbilitySpinForAdsPerChoice, settings.MaxRepeatAbilitySpinForAdsPerChoice);
    copy(record.foreignHeroEquipDropChance, settings.ForeignHeroEquipDropChancePercent);
    copy(record.fbTrackAllStatistic, settings.FbTrackAllStatistic);
    copy(record.fbTrackRevenue, settings.FbTrackRevenue);
    copy(record.firebaseTrackAllStatistic, settings.FirebaseTrackAllStatistic);
    copy(record.firebaseTrackRevenue, settings.FirebaseTrackRevenue);
    copy(record.autoShowFirstPaymentRewardPopupPeriodSeconds, settings.AutoShowFirstPaymentRewardPopupPeriodSeconds);
    copy(record.autoShowBattlePassPopupPeriodSeconds, settings.AutoShowBattlePassPopupPeriodSeconds);
    copy(record.fbExtraTrackingFlags, settings.FbExtraTrackingFlags);
    copy(record.appsFlyerExtraTrackingFlags, settings.AppsFlyerExtraTrackingFlags);
    copy(record.firebaseExtraTrackingFlags, settings.FirebaseExtraTrackingFlags);
    copy(record.fastBattleEnabled, settings.FastBattleEnabled);
    copy(record.uncompressedThresholdInBytes, settings.UncompressedThresholdInBytes);
    copy(record.networkMonitorInterval, settings.NetworkMonitorInterval);
    copy(record.serverPingEnabled, settings.ServerPingEnabled);
    copy(record.serverPingTimeout, settings.ServerPingTimeout);
    copy(record.interstitialOnExitEnabled, settings.IsInterstitialOnExitEnabled);
    copy(record.interstitialEnabled, settings.IsInterstitialEnabled);
    copy(record.interstitialLevelStart, settings.InterstitialLevelStart);
    copy(record.interstitialStagesCoeff, settings.InterstitialStagesCoeff);
    copy(record.trainerNPCMinLevel, settings.MinProfileLevelToSpawnTrainerNPC);
    copy(record.connectionReportUrl, settings.ConnectionReportUrl);
    copy(record.failedReplayUploadPercent, settings.FailedReplayUploadPercent);
    copy(record.unlimitedEnergy, settings.IsUnlimitedEnergy);
    copy(record.minUserLevelForPVP, settings.MinUserLevelForPVP);
    copy(record.pvpAvailableForcibly, settings.PvpAvailableForcibly);
}

}  // namespace

GameSettingsDataRecord::GameSettingsDataRecord() {
    const GameSettings& settings = GameSettings::Current();
    // A field that the file lacks keeps this value, so restoring it leaves the live setting as it
    // was.
    networkMonitorInterval = settings.NetworkMonitorInterval;
    serverPingEnabled = settings.ServerPingEnabled;
    serverPingTimeout = settings.ServerPingTimeout;
}

void GameSettingsDao::RestoreGameSettings() {
    // This reads the file again even if the table is already open, and replaces the rows in
    // memory. A file with several rows is wiped during the load and then counts as empty below.
    Load();
    if (RowCount() == 0) return;
    GameSettingsDataRecord& record = Item(0);
    // The version is compared before anything is copied, so no value from another version reaches
    // the live settings.
    if (record.appVersion != GameSettings::PROTOCOL_VERSION) return Wipe(true);

    GameSettings& settings = GameSettings::Current();
    CopyAlike(record, settings, true);
    // Kept out of the shared list because a stored 0 or less must not overwrite the current value.
    if (record.oneGameExp > 0) settings.OneGameExp = record.oneGameExp;
    settings.SetNetIncomeCoeffAsString(record.netIncomeCoeff);

    // An empty text leaves `LastSessionHandshake` untouched, whereas the text "null" parses to an
    // empty optional and clears it.
    if (record.lastSessionHandshake.empty()) return;
    try {
        auto handshake = FromJson<std::optional<protocol::HandshakeNotification>>(record.lastSessionHandshake);
        LastSessionHandshake =
            handshake ? std::make_shared<const protocol::HandshakeNotification>(std::move(*handshake)) : nullptr;
    } catch (const std::exception& error) {
        // The settings were copied before the parse, so a handshake that fails to parse costs only
        // itself.
        Console::LogError(
            std::string("Failed to deserialize last session handshake, maybe format changed between versions: ") +
            error.what());
    }
}

void GameSettingsDao::StoreGameSettings() {
    // The row is made once and then reused, which keeps the table within the one row that
    // `SingleRowDao` accepts.
    if (RowCount() == 0) {
        GameSettingsDataRecord created;
        created.appVersion = GameSettings::PROTOCOL_VERSION;
        Append(std::move(created));
    }
    // The reference is taken after `Append`, because growing the vector may move its rows.
    GameSettingsDataRecord& record = Item(0);
    GameSettings& settings = GameSettings::Current();
    CopyAlike(record, settings, false);
    record.oneGameExp = settings.OneGameExp;
    record.netIncomeCoeff = settings.NetIncomeCoeffAsString();
    try {
        // "null" stands for no handshake and is read back as none. If `ToJson` throws, the
        // assignment does not happen, so the row keeps its earlier text and the other settings are
        // still saved below.
        record.lastSessionHandshake =
            LastSessionHandshake ? ToJson(*LastSessionHandshake, TableFile::JsonSettings()) : "null";
    } catch (const std::exception& error) {
        Console::LogError(std::string("Failed to serialize last session handshake: ") + error.what());
    }
    Persist();
}

}  // namespace zarn::controllers
