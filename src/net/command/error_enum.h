/*
 * Names the numbers that arrive as a response's errCode and sorts out two groups of them,
 * shortages and network failures. AbstractResponse::ErrEnum casts the raw number without checking
 * it, so a value may match no enumerator; both group tests then return false. Names without a
 * number count on from the one before, so NOT_ENOUGH_SCROLLS is 18, and a name put inside a run
 * would shift those after it.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace zarn::net {

// clang-format off
/// The result of a request. The four `NET_` codes are the client's own; the server may send numbers without a name.
ZARN_ENUM(ErrorEnum,
    OK = 0, ERROR, UNAUTHORIZED, OUTDATED_VERSION, NOT_IMPLEMENTED, REQUEST_HEADER_MISSING, INVALID_ARGUMENT,
    NOT_ENOUGH_COINS = 14, NOT_ENOUGH_CREDITS, THERE_IS_NO_ITEM, NOT_ENOUGH_LEVEL, NOT_ENOUGH_SCROLLS,
    MAX_UPGRADE_REACHED = 20, NOT_ENOUGH_LIVES, NOT_ENOUGH_ENERGY,
    NOT_ENOUGH_GOLD_CHEST_KEYS = 24, NOT_ENOUGH_EPIC_CHEST_KEY, ALREADY_REWARDED, TIME_REWARDS_ERROR, ITEMS_MISMATCH,
    WRONG_FUSE_COUNT = 29, ADVERTISING_LIMIT_REACHED, LINK_EXISTS, OFFER_ALREADY_CONSUMED, OFFER_NOT_FOUND_OR_EXPIRED,
    REPEAT_AWARDS_ERROR = 37, FIRST_PAYMENT_REWARD_ERROR,
    DISASSEMBLE_EQUIPMENT_DISABLED = 42, DISASSEMBLE_EQUIPMENT_INVALID_RARITY, NO_SUCH_HERO,
    MERCHANT_NOT_FOUND = 45, MERCHANTS_SLOT_NOT_FOUND, MERCHANTS_SLOT_ALREADY_CONSUMED,
    INBOX_MESSAGE_NOT_FOUND = 48, INBOX_EMPTY_AWARD,
    NOT_ENOUGH_PROGRESS = 50, NOT_ENOUGH_ABILITY_TOKEN, NOT_ENOUGH_FAST_BATTLE_TOKEN,
    ITEM_PROPERTY_NOT_FOUND = 53, ADD_ITEM_PROPERTY_ERROR, NOT_ENOUGH_EQUIP_REROLL_RUNE,
    CHEST_NOT_FOUND = 56, CHEST_ANOTHER_OPENING, CHEST_ALREADY_OPEN, CHEST_CLOSED,
    NET_CONNECT_ERROR = 101, NET_NO_RESPONSE, NET_RUNTIME_ERROR, NET_CANCELED,
    RATE_APP_REWARD_ERROR = 105);
// clang-format on

struct ErrorEnumX {
    static constexpr bool IsOk(ErrorEnum error) { return error == ErrorEnum::OK; }

    /// The shortages that the shop can make up for.
    static constexpr bool IsNotEnoughError(ErrorEnum error) {
        using enum ErrorEnum;
        // Each code is listed by hand, as they are not contiguous; NOT_ENOUGH_LEVEL and
        // NOT_ENOUGH_PROGRESS, for example, yield false.
        return error == NOT_ENOUGH_COINS || error == NOT_ENOUGH_CREDITS || error == NOT_ENOUGH_SCROLLS ||
               error == NOT_ENOUGH_LIVES || error == NOT_ENOUGH_ENERGY || error == NOT_ENOUGH_GOLD_CHEST_KEYS ||
               error == NOT_ENOUGH_EPIC_CHEST_KEY || error == NOT_ENOUGH_EQUIP_REROLL_RUNE;
    }

    static constexpr bool IsNetworkError(ErrorEnum error) {
        // Relies on the four codes staying adjacent, 101 to 104; RATE_APP_REWARD_ERROR, at 105,
        // falls just outside.
        return error >= ErrorEnum::NET_CONNECT_ERROR && error <= ErrorEnum::NET_CANCELED;
    }
};

}  // namespace zarn::net
