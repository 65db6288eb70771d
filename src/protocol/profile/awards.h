#pragma once

#include "engine/core/enum_names.h"
#include "net/command/structure.h"
#include "protocol/profile/equipment.h"

namespace zarn::protocol {

// The two kinds share their numbers only up to `EQUIPMENT`; convert with `WithdrawKindEnumX::AsAwardKind`.
ZARN_ENUM(AwardKindEnum, NONE, CREDITS, COINS, ENERGY, LIFE, GOLD_CHEST_KEY, EPIC_CHEST_KEY, SCROLL, EQUIPMENT,
          EXPERIENCE, TALENT_LEVEL, ABILITY_SPIN, SILVER_PASS, GOLD_PASS, ABILITY_TOKEN, FAST_BATTLE_TOKEN, ABILITY,
          EQUIP_REROLL_RUNE, RATING, SKIN, RUN_CHEST, CALCULATED = 99);
ZARN_ENUM(WithdrawKindEnum, NONE, CREDITS, COINS, ENERGY, LIFE, GOLD_CHEST_KEY, EPIC_CHEST_KEY, SCROLL, EQUIPMENT,
          ADVERTISING, ADS_PER_DAY, FREE, ABILITY_TOKEN, FAST_BATTLE_TOKEN, EQUIP_REROLL_RUNE, ROUND_CHEST);

struct AwardKindEnumX {
    /// `INDEFINITE` for what is not a bonus item.
    static BonusType AsBonusType(AwardKindEnum awardKind);
};

struct WithdrawKindEnumX {
    static bool IsChestKey(WithdrawKindEnum withdrawKind);
    /// `INDEFINITE` for what is not a bonus item.
    static BonusType AsBonusType(WithdrawKindEnum withdrawKind);
    /// `NONE` for what a player can't hold.
    static AwardKindEnum AsAwardKind(WithdrawKindEnum withdrawKind);
};

/// Something a player receives.
struct GenericAwardStructure : net::BasicStructure {
    ZARN_STRUCTURE(GenericAwardStructure, kStructures);
    ZARN_FIELD(awardKind, AwardKindEnum);
    /// The amount; for `EQUIPMENT`, the item's level.
    ZARN_FIELD(count, int32_t);
    /// The `CurrencyType` of a `SCROLL` or `EQUIPMENT`, the hero of a `SKIN`, the type of a `RUN_CHEST`.
    ZARN_FIELD(itemId, int16_t);
    ZARN_FIELD(props, std::vector<ItemProperty>);
};

using Awards = std::vector<GenericAwardStructure>;

/// Something a player pays.
struct GenericWithdrawStructure : net::BasicStructure {
    ZARN_STRUCTURE(GenericWithdrawStructure, kStructures);
    ZARN_FIELD(withdrawKind, WithdrawKindEnum);
    ZARN_FIELD(count, int32_t);
    ZARN_FIELD(itemId, int16_t);
};

}  // namespace zarn::protocol
