#pragma once

#include <set>

#include "net/command/command.h"
#include "protocol/profile/awards.h"

namespace zarn::protocol {

struct StageRewardRequest : net::AbstractRequest {
    ZARN_COMMAND(StageRewardRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(stageId, int32_t);
    ZARN_FIELD(advertisingBonus, bool);
    ZARN_ACCESSORS(getStageId, setStageId, stageId)
    ZARN_ACCESSORS(isAdvertisingBonus, setAdvertisingBonus, advertisingBonus)
};

struct StageRewardResponse : net::AbstractResponse {
    ZARN_COMMAND(StageRewardResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(stageId, int32_t);
    ZARN_FIELD(awards, Awards);
    /// The ids of all those taken so far.
    ZARN_FIELD(stageRewards, std::set<int32_t>);
    ZARN_ACCESSORS(getStageRewards, setStageRewards, stageRewards)
};

struct TimeRewardStateRequest : net::AbstractRequest {
    ZARN_COMMAND(TimeRewardStateRequest, net::AbstractRequest, kClient);
};

/// What the idle reward has gathered so far.
struct TimeRewardStateResponse : net::AbstractResponse {
    ZARN_COMMAND(TimeRewardStateResponse, net::AbstractResponse, kServer);
    /// In seconds.
    ZARN_FIELD(rewardedTime, int32_t);
    ZARN_ACCESSORS(getRewardedTime, setRewardedTime, rewardedTime)
    ZARN_FIELD(awards, Awards);
};

struct TakeTimeRewardRequest : net::AbstractRequest {
    ZARN_COMMAND(TakeTimeRewardRequest, net::AbstractRequest, kClient);
    /// Always false: the choice travels in `bonus`.
    ZARN_FIELD(advertisingBonus, bool);
    /// `NONE`, or what pays for doubled coins: `CREDITS` or `ADVERTISING`.
    ZARN_FIELD(bonus, WithdrawKindEnum);
    ZARN_ACCESSORS(getBonus, setBonus, bonus)
};

struct TakeTimeRewardResponse : net::AbstractResponse {
    ZARN_COMMAND(TakeTimeRewardResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(awards, Awards);
};

/// Asks for the awards of the levels just reached once more, after a video.
struct RepeatLevelUpAwardRequest : net::AbstractRequest {
    ZARN_COMMAND(RepeatLevelUpAwardRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(levels, std::vector<int32_t>);
    ZARN_ACCESSORS(getLevels, setLevels, levels)
};

struct RepeatAwardResponse : net::AbstractResponse {
    ZARN_COMMAND(RepeatAwardResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(awards, Awards);
};

}  // namespace zarn::protocol
