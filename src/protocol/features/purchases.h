#pragma once

#include "net/command/command.h"
#include "protocol/profile/user_profile_structure.h"

namespace zarn::protocol {

struct PurchaseRequest : net::AbstractRequest {
    ZARN_COMMAND(PurchaseRequest, net::AbstractRequest, kClient);
    /// A product's payment key, or "coin_exchange.N" to turn N credits into coins.
    ZARN_FIELD(purchaseKey, std::string);
    ZARN_FIELD(withdrawKind, WithdrawKindEnum);
    /// "yyyy-MM-dd HH:mm:ss"; daily limits count by the player's own date.
    ZARN_FIELD(clientLocalTime, std::string);
    ZARN_FIELD(currentHeroId, int16_t);
};

struct PurchaseResponse : net::AbstractResponse {
    ZARN_COMMAND(PurchaseResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(purchaseKey, std::string);
    ZARN_FIELD(awards, Awards);
    ZARN_FIELD(serverTime, int32_t);
    /// The client keeps its own counters and guarantees when these are absent.
    ZARN_FIELD(adsAndOffersStructure, std::optional<AdsAndOffersStructure>);
    ZARN_FIELD(guaranteedEpicAwardStatus, std::optional<std::vector<GuaranteedEpicAwardStatus>>);
};

struct MerchantPurchaseRequest : net::AbstractRequest {
    ZARN_COMMAND(MerchantPurchaseRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(merchantType, MerchantType);
    ZARN_FIELD(chapter, int16_t);
    ZARN_FIELD(heroId, int16_t);
    /// Counted from 1.
    ZARN_FIELD(slotNum, int32_t);
};

struct MerchantPurchaseResponse : net::AbstractResponse {
    ZARN_COMMAND(MerchantPurchaseResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(merchantType, MerchantType);
    ZARN_FIELD(slotNum, int32_t);
    ZARN_FIELD(awards, Awards);
};

/// What one fast battle yielded.
struct BattleLoot : net::BasicStructure {
    ZARN_STRUCTURE(BattleLoot, kStructures);
    ZARN_FIELD(loot, Awards);
};

/// Has the server play battles at once.
struct FastBattleRequest : net::AbstractRequest {
    ZARN_COMMAND(FastBattleRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(chapterNumber, int32_t);
    ZARN_FIELD(amount, int32_t);
    /// What pays besides energy: `FAST_BATTLE_TOKEN` or `CREDITS`.
    ZARN_FIELD(withdrawKind, WithdrawKindEnum);
};

struct FastBattleResponse : net::AbstractResponse {
    ZARN_COMMAND(FastBattleResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(chapterNumber, int32_t);
    ZARN_FIELD(loots, std::vector<BattleLoot>);
    ZARN_FIELD(userProfile, std::optional<UserProfileStructure>);
};

}  // namespace zarn::protocol
