/*
 * Pairs the client's requests to raise talents and to upgrade, fuse, disassemble and reroll
 * equipment with the server's answers. A request names an item by an `EquipmentRef`, which matches
 * by kind, level and property hash, and the answer returns whole items. A reference made before an
 * item's level or properties changed no longer matches it, so the next request needs one made from
 * the answer.
 */
#pragma once

#include "net/command/command.h"
#include "protocol/profile/hero_structure.h"
#include "protocol/profile/items.h"

namespace zarn::protocol {

// The answers here carry the server's state even when they refuse, so that the client can fall back on it.

/// The server chooses which talent rises.
struct UpgradeTalentRequest : net::AbstractRequest {
    ZARN_COMMAND(UpgradeTalentRequest, net::AbstractRequest, kClient);
};

// The request names no talent, so `resultTalent` is how the client learns which one rose.
struct UpgradeTalentResponse : net::AbstractResponse {
    ZARN_COMMAND(UpgradeTalentResponse, net::AbstractResponse, kServer);
    /// A `TalentType`.
    ZARN_FIELD(resultTalent, int16_t);
    ZARN_FIELD(talents, std::vector<TalentItem>);
    ZARN_FIELD(talentUpgradeCount, int32_t);
    ZARN_FIELD(coins, int32_t);
    ZARN_ACCESSORS(getResultTalent, setResultTalent, resultTalent)
};

struct UpgradeEquipRequest : net::AbstractRequest {
    ZARN_COMMAND(UpgradeEquipRequest, net::AbstractRequest, kClient);
    // Unset differs from a blank reference, whose `equippedAt` is `POTION` and which therefore
    // counts as worn.
    ZARN_FIELD(item, std::optional<EquipmentRef>);
};

// The item may lie in the worn slots, on a hero or in the backpack, so the answer carries all
// three places along with what the upgrade costs.
struct UpgradeEquipResponse : net::AbstractResponse {
    ZARN_COMMAND(UpgradeEquipResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(coins, int32_t);
    ZARN_FIELD(scrolls, std::vector<ScrollItem>);
    ZARN_FIELD(equipment, EquipmentSlots);
    ZARN_FIELD(heroes, std::vector<HeroStructure>);
    ZARN_FIELD(backpack, std::vector<EquipmentItem>);
};

struct FuseEquipRequest : net::AbstractRequest {
    ZARN_COMMAND(FuseEquipRequest, net::AbstractRequest, kClient);
    /// The result takes this item's place.
    ZARN_FIELD(mainItem, std::optional<EquipmentRef>);
    // Equal items are interchangeable and give equal references, so the same entry may rightly
    // stand here twice; don't strip duplicates.
    ZARN_FIELD(extraItems, std::vector<EquipmentRef>);
};

struct FuseEquipResponse : net::AbstractResponse {
    ZARN_COMMAND(FuseEquipResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(refund, Awards);
    ZARN_FIELD(resultItem, std::optional<EquipmentItem>);
    ZARN_FIELD(equipment, EquipmentSlots);
    ZARN_FIELD(heroes, std::vector<HeroStructure>);
    ZARN_FIELD(backpack, std::vector<EquipmentItem>);
    ZARN_ACCESSORS(getRefund, setRefund, refund)
};

struct DisassembleEquipRequest : net::AbstractRequest {
    ZARN_COMMAND(DisassembleEquipRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(item, std::optional<EquipmentRef>);
};

// Has the members of a fusion's answer and adds none, so a change to `FuseEquipResponse` changes
// this message too, and code that takes the base by reference accepts both.
struct DisassembleEquipResponse : FuseEquipResponse {
    ZARN_COMMAND(DisassembleEquipResponse, FuseEquipResponse, kServer);
};

struct RerollItemPropertiesRequest : net::AbstractRequest {
    ZARN_COMMAND(RerollItemPropertiesRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(item, std::optional<EquipmentRef>);
    ZARN_FIELD(propertyId, int16_t);
};

struct RerollItemPropertiesResponse : net::AbstractResponse {
    ZARN_COMMAND(RerollItemPropertiesResponse, net::AbstractResponse, kServer);
    // `rollCount` feeds the property hash as well, so after a reroll the reference differs even if
    // the same property and value came up again.
    ZARN_FIELD(item, std::optional<EquipmentItem>);
    /// What the player has left.
    ZARN_FIELD(runeCount, int32_t);
};

}  // namespace zarn::protocol
