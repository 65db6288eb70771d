#pragma once

#include "net/command/command.h"
#include "protocol/profile/awards.h"

namespace zarn::protocol {

/// The award columns of a tier.
ZARN_ENUM(BattlePassGrade, BASE, SILVER, GOLD);
ZARN_ENUM(BattleTaskType, KILL_BOSS = 1, KILL_ENEMY, CLEAR_STAGE, SPEND_ENERGY, DEAL_DAMAGE);

/// The player's pass in one season.
struct BattlePassStructure : net::BasicStructure {
    ZARN_STRUCTURE(BattlePassStructure, kBattlePass);
    ZARN_FIELD(seasonId, std::string);
    /// Server time in seconds.
    ZARN_FIELD(seasonEndTime, int32_t);
    /// The columns up to this one are the player's.
    ZARN_FIELD(grade, BattlePassGrade);
    ZARN_FIELD(taskProgress, int32_t);
    /// A byte for each tier, with a bit for each grade.
    ZARN_FIELD(awardsTaken, std::vector<uint8_t>);

    bool IsAwardTaken(int tierIx, int gradeId) const;
};

struct BattleTask : net::BasicStructure {
    ZARN_STRUCTURE(BattleTask, kBattlePass);
    ZARN_FIELD(type, BattleTaskType);
    ZARN_FIELD(amount, int32_t);
};

/// The awards are texts in the form of the shop's table.
struct BattlePassTier : net::BasicStructure {
    ZARN_STRUCTURE(BattlePassTier, kBattlePass);
    /// The progress it takes after all earlier tiers.
    ZARN_FIELD(amount, int32_t);
    ZARN_FIELD(baseAward, std::string);
    ZARN_FIELD(silverAward, std::string);
    ZARN_FIELD(goldAward, std::string);
};

/// Where a progress value lies in a season.
struct BattlePassTierInfo {
    int32_t tierIx = 0;
    /// The progress at which the tier begins.
    int32_t offset = 0;
    int32_t amount = 0;

    bool operator==(const BattlePassTierInfo&) const = default;
};

struct BattleSeason : net::BasicStructure {
    ZARN_STRUCTURE(BattleSeason, kBattlePass);
    ZARN_FIELD(id, std::string);
    ZARN_FIELD(task, std::optional<BattleTask>);
    ZARN_FIELD(tiers, std::vector<BattlePassTier>);

    /// The tier in progress; nothing once the last one is complete.
    std::optional<BattlePassTierInfo> GetTierByProgress(int32_t progress) const;
};

struct BattlePassReward : net::BasicStructure {
    ZARN_STRUCTURE(BattlePassReward, kBattlePass);
    ZARN_FIELD(tierIx, int32_t);
    ZARN_FIELD(grade, BattlePassGrade);
    ZARN_FIELD(awards, Awards);
};

struct BattlePassInfoRequest : net::AbstractRequest {
    ZARN_COMMAND(BattlePassInfoRequest, net::AbstractRequest, kClient);
};

struct BattlePassInfoResponse : net::AbstractResponse {
    ZARN_COMMAND(BattlePassInfoResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(pass, std::optional<BattlePassStructure>);
    ZARN_FIELD(season, std::optional<BattleSeason>);
};

struct BattlePassRewardRequest : net::AbstractRequest {
    ZARN_COMMAND(BattlePassRewardRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(tierIx, int32_t);
    ZARN_FIELD(gradeId, int32_t);

    /// In both fields, claims every award that is open to the player.
    static constexpr int32_t kAll = -1;
};

struct BattlePassRewardResponse : net::AbstractResponse {
    ZARN_COMMAND(BattlePassRewardResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(pass, std::optional<BattlePassStructure>);
    ZARN_FIELD(rewards, std::vector<BattlePassReward>);
};

/// Rewards that the server has granted on its own account.
struct BattlePassRewardNotification : net::AbstractNotification {
    ZARN_COMMAND(BattlePassRewardNotification, net::AbstractNotification, kServer);
    ZARN_FIELD(pass, std::optional<BattlePassStructure>);
    ZARN_FIELD(rewards, std::vector<BattlePassReward>);
};

}  // namespace zarn::protocol
