#pragma once

#include "net/command/structure.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::protocol {

// The changes to the resource tables that a handshake carries.

/// Added to a chapter's monsters once the player has got so far in it.
struct SandboxSettingsResource : net::BasicStructure {
    ZARN_STRUCTURE(SandboxSettingsResource, kResources);
    ZARN_FIELD(chapter, int32_t);
    ZARN_FIELD(sinceStageProgress, int32_t);
    ZARN_FIELD(enemyInitialHpDelta, int32_t);
    ZARN_FIELD(enemyInitialDamageDelta, int32_t);
    ZARN_FIELD(enemyInitialAttackSpeedDelta, int32_t);
    ZARN_FIELD(enemyInitialMissileSpeedDelta, int32_t);
};

/// What one place in one round of a race earns.
struct RunLevelRewardResource : net::BasicStructure {
    ZARN_STRUCTURE(RunLevelRewardResource, kResources);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(runLevel, int32_t);
    /// Negative for a defeat.
    ZARN_FIELD(place, int32_t);
    /// "least-most", or empty.
    ZARN_FIELD(coinsRangeStr, std::string);
    /// "KIND:count" items, separated by commas or semicolons.
    ZARN_FIELD(awardsStr, std::string);
    ZARN_FIELD(maxChestId, int32_t);
    /// `FortuneWheelType` names, separated by semicolons.
    ZARN_FIELD(displayedWheels, std::string);
    ZARN_FIELD(fortuneWheelType, FortuneWheelType);
    ZARN_FIELD(ab, std::string);
};

/// What taking an item apart yields, besides what its levels cost.
struct DisassemblingResource : net::BasicStructure {
    ZARN_STRUCTURE(DisassemblingResource, kResources);
    ZARN_FIELD(rarity, ResourceRarity);
    ZARN_FIELD(coins, int32_t);
    ZARN_FIELD(scrollsCount, int32_t);
};

/// Overwrites one product of the shop.
struct PaymentStructure : net::BasicStructure {
    ZARN_STRUCTURE(PaymentStructure, kStructures);
    ZARN_FIELD(paymentKey, std::string);
    ZARN_FIELD(priceString, std::string);
    ZARN_FIELD(paymentParams, std::string);
    ZARN_FIELD(isActive, bool);
    ZARN_ACCESSORS(isIsActive, setIsActive, isActive)
};

/// A chapter's income and difficulty. Each settings text is JSON, or empty for no scaling.
struct SceneStructure : net::BasicStructure {
    ZARN_STRUCTURE(SceneStructure, kStructures);
    ZARN_FIELD(chapterNumber, int32_t);
    ZARN_FIELD(coinsPerMinute, int32_t);
    ZARN_FIELD(expBonus, int32_t);
    ZARN_FIELD(timeRewardBonusAllowed, bool);
    ZARN_FIELD(enemyHpSettings, std::string);
    ZARN_FIELD(enemyDamageSettings, std::string);
    ZARN_FIELD(enemyAttackSpeedSettings, std::string);
    ZARN_FIELD(enemyMissileSpeedSettings, std::string);
    ZARN_FIELD(coinDropSettings, std::string);
    ZARN_ACCESSORS(getChapterNumber, setChapterNumber, chapterNumber)
    ZARN_ACCESSORS(isTimeRewardBonusAllowed, setTimeRewardBonusAllowed, timeRewardBonusAllowed)
    ZARN_ACCESSORS(getCoinDropSettings, setCoinDropSettings, coinDropSettings)
};

}  // namespace zarn::protocol
