/*
 * Declares the messages for opening, boosting and collecting a chest, each request paired with a
 * response. Requests name the chest by its index. The answers to opening and boosting return a
 * chest with a server time, while collecting returns awards.
 */
#pragma once

#include "net/command/command.h"
#include "protocol/profile/items.h"

namespace zarn::protocol {

/// Starts the chest's timer.
struct ChestOpenRequest : net::AbstractRequest {
    ZARN_COMMAND(ChestOpenRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(chestIndex, int32_t);
};

struct ChestOpenResponse : net::AbstractResponse {
    ZARN_COMMAND(ChestOpenResponse, net::AbstractResponse, kServer);
    // Can be absent, so test it before use.
    ZARN_FIELD(chest, std::optional<ChestItem>);
    ZARN_FIELD(serverTime, int32_t);
};

struct ChestCollectRequest : net::AbstractRequest {
    ZARN_COMMAND(ChestCollectRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(chestIndex, int32_t);
};

// Returns no chest, unlike the other two answers, so a client has to update its own record of the
// collected one.
struct ChestCollectResponse : net::AbstractResponse {
    ZARN_COMMAND(ChestCollectResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(awards, Awards);
};

/// Shortens the wait, for `CREDITS` or `ADVERTISING`.
struct ChestBoostRequest : net::AbstractRequest {
    ZARN_COMMAND(ChestBoostRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(chestIndex, int32_t);
    ZARN_FIELD(withdrawKind, WithdrawKindEnum);
    ZARN_ACCESSORS(getChestIndex, setChestIndex, chestIndex)
    ZARN_ACCESSORS(getWithdrawKind, setWithdrawKind, withdrawKind)
};

struct ChestBoostResponse : net::AbstractResponse {
    ZARN_COMMAND(ChestBoostResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(chest, std::optional<ChestItem>);
    ZARN_FIELD(serverTime, int32_t);
    /// What the player has left.
    ZARN_FIELD(credits, int32_t);
};

}  // namespace zarn::protocol
