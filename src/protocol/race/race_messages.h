#pragma once

#include "net/command/command.h"
#include "protocol/race/race_structures.h"

namespace zarn::protocol {

ZARN_ENUM(RoundOutcome, MoveToNextRound, WinMatch, LoseMatch);

/// Pays for a race. Unlike the others here, it travels on the main connection.
struct PvpPlayRequest : net::BasicCommand {
    ZARN_COMMAND(PvpPlayRequest, net::BasicCommand, kClient);
};

struct PvpPlayResponse : net::AbstractResponse {
    ZARN_COMMAND(PvpPlayResponse, net::AbstractResponse, kServer);
    /// The player's balance, in a refusal too.
    ZARN_FIELD(coins, int32_t);
    ZARN_FIELD(runnerPlayPrice, int32_t);
};

struct AbstractPvpRequest : net::AbstractRequest {
    ZARN_COMMAND(AbstractPvpRequest, net::AbstractRequest, kPvp);
    ZARN_FIELD(serialVersion, uint32_t);
    ZARN_ACCESSORS(getSerialVersion, setSerialVersion, serialVersion)
};

struct AbstractPvpResponse : net::AbstractResponse {
    ZARN_COMMAND(AbstractPvpResponse, net::AbstractResponse, kPvp);
    ZARN_FIELD(serialVersion, uint32_t);
    ZARN_ACCESSORS(getSerialVersion, setSerialVersion, serialVersion)
};

struct MatchmakeRequest : AbstractPvpRequest {
    ZARN_COMMAND(MatchmakeRequest, AbstractPvpRequest, kPvpClient);
    ZARN_FIELD(episodeId, int32_t, Wire<uint16_t>);
    /// The scenes that the client proposes, in round order, and the version of each.
    ZARN_FIELD(levels, std::vector<std::string>);
    ZARN_FIELD(levelVersions, std::vector<int16_t>);
};

/// The match, and what its first round needs.
struct MatchmakeResponse : AbstractPvpResponse {
    ZARN_COMMAND(MatchmakeResponse, AbstractPvpResponse, kPvpServer);
    ZARN_FIELD(matchId, int64_t);
    ZARN_FIELD(rivals, std::vector<RivalInfo>);
    ZARN_FIELD(levels, std::vector<std::string>);
    ZARN_FIELD(spawnPosition, uint8_t);
    ZARN_FIELD(rivalRuns, std::vector<RunStructure>);
    ZARN_FIELD(runLevelRewards, std::vector<RunLevelRewardStructure>, Since<3>);
    ZARN_ACCESSORS(getMatchId, setMatchId, matchId)
};

struct FinishRoundRequest : AbstractPvpRequest {
    ZARN_COMMAND(FinishRoundRequest, AbstractPvpRequest, kPvpClient);
    ZARN_FIELD(matchId, int64_t);
    /// Counted from 0.
    ZARN_FIELD(roundIndex, int32_t);
    ZARN_FIELD(levelName, std::string);
    ZARN_FIELD(levelVersion, int16_t);
    ZARN_FIELD(run, std::optional<RunStructure>);
    ZARN_FIELD(place, int32_t);
    ZARN_ACCESSORS(getMatchId, setMatchId, matchId)
};

/// The awards of the round just played, and what the next one needs.
struct FinishRoundResponse : AbstractPvpResponse {
    ZARN_COMMAND(FinishRoundResponse, AbstractPvpResponse, kPvpServer);
    ZARN_FIELD(roundOutcome, RoundOutcome);
    ZARN_FIELD(roundAwards, Awards);
    ZARN_FIELD(nextLevelName, std::string);
    ZARN_FIELD(nextLevelSpawnPosition, uint8_t);
    ZARN_FIELD(rivalRuns, std::vector<RunStructure>);
    ZARN_FIELD(profileRating, int32_t, Since<2>);
    ZARN_FIELD(profileMaxRating, int32_t, Since<2>);
    ZARN_FIELD(runLevelRewards, std::vector<RunLevelRewardStructure>, Since<3>);
};

}  // namespace zarn::protocol
