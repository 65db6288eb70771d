/*
 * Defines the one push through which the server sets the client's clock, switches, limits, prices
 * and whole tables; a client asks for it with `CheckInRequest::handshake`. Plain members can't
 * show whether they were sent, since a zero or an empty list looks the same either way. Where that
 * difference matters, the member is an optional, and it must be tested before it is read.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "net/command/command.h"
#include "protocol/features/battle_pass.h"
#include "protocol/features/chat.h"
#include "protocol/profile/server_config.h"

namespace zarn::protocol {

/// The settings that the server imposes on the client. A member it leaves out counts as zero.
struct HandshakeNotification : net::AbstractNotification {
    ZARN_COMMAND(HandshakeNotification, net::AbstractNotification, kServer);
    ZARN_FIELD(serverTime, int32_t);
    // As with the other plain switches here, leaving this out reads as off, so a feature that is
    // to stay on must be sent as true.
    ZARN_FIELD(enableBinary, bool);
    /// Both time-outs are seconds when below 180, else milliseconds.
    ZARN_FIELD(httpConnectTimeout, int32_t);
    // By the rule above, 30 and 30000 both mean half a minute. The value 180 already counts as
    // milliseconds, so three minutes must be sent as 180000.
    ZARN_FIELD(httpTimeout, int32_t);
    ZARN_FIELD(maxRewardedTime, int32_t);
    ZARN_FIELD(maxVictoryCoinsAllowingBonus, int32_t);
    /// Empty switches races off.
    ZARN_FIELD(pvpServerUrl, std::string);
    ZARN_FIELD(maxRepeatAbilitySpinForCreditsPerChoice, int32_t);
    ZARN_FIELD(maxRepeatAbilitySpinForAdsPerChoice, int32_t);
    ZARN_FIELD(retired1, int32_t, Nameless);
    /// In percent.
    ZARN_FIELD(foreignHeroEquipDropChance, int32_t);
    ZARN_FIELD(fbTrackAllStatistic, bool);
    ZARN_FIELD(fbTrackRevenue, bool);
    ZARN_FIELD(firebaseTrackAllStatistic, bool);
    ZARN_FIELD(firebaseTrackRevenue, bool);
    // Sent as text, unlike `interstitialStagesCoeff`, so it has to be parsed before it can be used
    // in a sum.
    ZARN_FIELD(netIncomeCoeff, std::string);
    /// By payment name.
    ZARN_FIELD(advertisingPerDayCountRestrictions, OrderedMap<std::string, int32_t>);
    ZARN_FIELD(retired2, bool, Nameless);
    ZARN_FIELD(fbExtraTrackingFlags, int32_t);
    ZARN_FIELD(appsFlyerExtraTrackingFlags, int32_t);
    ZARN_FIELD(firebaseExtraTrackingFlags, int32_t);
    ZARN_FIELD(retired3, int32_t, Nameless);
    ZARN_FIELD(firstPaymentRewardPopupCooldownHours, int32_t);
    ZARN_FIELD(battlePassPopupCooldownHours, int32_t);
    ZARN_FIELD(disassembleConfig, std::vector<DisassemblingResource>);
    ZARN_FIELD(oneGameExp, int32_t);
    ZARN_FIELD(fastBattleEnabled, bool);
    // Unset when the server sends no season, which a reader can thus tell from a season whose
    // members are all zero.
    ZARN_FIELD(battleSeason, std::optional<BattleSeason>);
    ZARN_FIELD(uncompressedThresholdInBytes, int32_t);
    ZARN_FIELD(networkMonitorInterval, int32_t);
    ZARN_FIELD(serverPingEnabled, bool);
    ZARN_FIELD(serverPingTimeout, int32_t);
    ZARN_FIELD(offerButtonInMapMenu, bool);
    ZARN_FIELD(retired4, bool, Nameless);
    ZARN_FIELD(interstitialOnExitEnabled, bool);
    ZARN_FIELD(interstitialEnabled, bool);
    ZARN_FIELD(interstitialLevelStart, int32_t);
    ZARN_FIELD(interstitialStagesCoeff, float);
    ZARN_FIELD(interstitialInterval, int32_t);
    ZARN_FIELD(trainerNPCMinLevel, int32_t);
    ZARN_FIELD(restorationsPerStage, int32_t);
    ZARN_FIELD(replaysForAdsPerRun, int32_t);
    ZARN_FIELD(fortuneWheelByAdsStartLevel, int32_t);
    ZARN_FIELD(autoLoseQualificationWhenOutrun, bool);
    ZARN_FIELD(restoreOnFall, bool);
    // In this list and the two after it, an empty table can't be told from one that was left out;
    // `currencyCategoryFactors` is an optional for that reason.
    ZARN_FIELD(paymentsDiff, std::vector<PaymentStructure>);
    ZARN_FIELD(chaptersConfig, std::vector<SceneStructure>);
    ZARN_FIELD(sandboxSettings, std::vector<SandboxSettingsResource>);
    /// By currency category. Even an empty map replaces the client's factors.
    ZARN_FIELD(currencyCategoryFactors, std::optional<OrderedMap<int32_t, float>>);
    ZARN_FIELD(roundRewardsConfig, std::vector<RunLevelRewardResource>);
    ZARN_FIELD(connectionReportUrl, std::string);
    ZARN_FIELD(failedReplayUploadPercent, int16_t);
    ZARN_FIELD(boostHourCreditsPrice, int32_t);
    ZARN_FIELD(unlimitedEnergy, bool);
    ZARN_FIELD(chatMessages, std::vector<ChatMessage>);
    ZARN_FIELD(rateAppButtonLevelStart, int16_t);
    // Unset, empty and filled are three different messages, so check that there is a list before
    // looking at its size.
    ZARN_FIELD(qualificationCountPerStage, std::optional<std::vector<int32_t>>);
    // Left out, this is zero, a minimum that holds no player back.
    ZARN_FIELD(minUserLevelForPVP, int32_t);
    ZARN_FIELD(pvpAvailableForcibly, bool);
    // A key that maps to false is not the same as an absent key, so read the value and don't test
    // for the key alone.
    ZARN_FIELD(installAppsReward, OrderedMap<std::string, bool>);
    ZARN_FIELD(campaignModePriority, bool);
};

}  // namespace zarn::protocol
