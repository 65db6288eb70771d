/*
 * Translates between three numberings of the same goods: what a player receives, what a player
 * pays, and bonus items. A withdraw kind reaches its bonus type by way of its award kind, so a new
 * payable bonus item needs an entry in both switches.
 */
#include "protocol/profile/awards.h"

namespace zarn::protocol {

BonusType AwardKindEnumX::AsBonusType(AwardKindEnum awardKind) {
    switch (awardKind) {
        case AwardKindEnum::LIFE: return BonusType::LIFE;
        case AwardKindEnum::GOLD_CHEST_KEY: return BonusType::GOLD_CHEST_KEY;
        case AwardKindEnum::EPIC_CHEST_KEY: return BonusType::EPIC_CHEST_KEY;
        case AwardKindEnum::ABILITY_TOKEN: return BonusType::ABILITY_TOKEN;
        case AwardKindEnum::FAST_BATTLE_TOKEN: return BonusType::FAST_BATTLE_TOKEN;
        case AwardKindEnum::EQUIP_REROLL_RUNE: return BonusType::EQUIP_REROLL_RUNE;
        default: return BonusType::INDEFINITE;
    }
}

bool WithdrawKindEnumX::IsChestKey(WithdrawKindEnum withdrawKind) {
    return withdrawKind == WithdrawKindEnum::GOLD_CHEST_KEY || withdrawKind == WithdrawKindEnum::EPIC_CHEST_KEY;
}

BonusType WithdrawKindEnumX::AsBonusType(WithdrawKindEnum withdrawKind) {
    // `GOLD_CHEST_KEY` is 5 in both kinds and comes out as bonus type 2; `ADVERTISING` becomes
    // `NONE` and from there `INDEFINITE`.
    return AwardKindEnumX::AsBonusType(AsAwardKind(withdrawKind));
}

AwardKindEnum WithdrawKindEnumX::AsAwardKind(WithdrawKindEnum withdrawKind) {
    // The cast holds only for 1 to 8, where the numbers agree. The next one, 9, is `ADVERTISING`
    // here but `EXPERIENCE` among the awards.
    if (withdrawKind >= WithdrawKindEnum::CREDITS && withdrawKind <= WithdrawKindEnum::EQUIPMENT) {
        return static_cast<AwardKindEnum>(withdrawKind);
    }
    // From here the numbers part: `ABILITY_TOKEN` is 12 here and 14 as an award, where 12 is
    // `SILVER_PASS`.
    switch (withdrawKind) {
        case WithdrawKindEnum::ABILITY_TOKEN: return AwardKindEnum::ABILITY_TOKEN;
        case WithdrawKindEnum::FAST_BATTLE_TOKEN: return AwardKindEnum::FAST_BATTLE_TOKEN;
        case WithdrawKindEnum::EQUIP_REROLL_RUNE: return AwardKindEnum::EQUIP_REROLL_RUNE;
        default: return AwardKindEnum::NONE;
    }
}

}  // namespace zarn::protocol
