#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "net/command/error_enum.h"
#include "runner/episodes/episode_run_info.h"
#include "runner/recording/run_record.h"

namespace zarn::net {
class IConnection;
}

namespace zarn::runner {

/// Asks the race server for matches and reports their rounds. Get it from the registry.
class EpisodeLoadController : public Object {
public:
    static constexpr const char* DefaultRivalSkin = "Chicken";
    /// Reports go again this many times, so far apart, while the server can't be reached.
    static constexpr int kRoundReportAttempts = 4;
    static constexpr float kRoundReportInterval = 10;

    using MatchResult = Callback<void(net::ErrorEnum, std::optional<EpisodeRunInfo>)>;
    using RoundResult = Callback<void(net::ErrorEnum, std::optional<protocol::FinishRoundResponse>)>;

    /// The answer comes once. The courses are chosen here; a failure to choose them throws out of it.
    void RequestMatch(int episodeId, bool isTutorial, MatchResult onRequestMatchResult);
    /// Sends the run along when it finished, or now and then when it did not.
    void FinishRoundRequest(const EpisodeRunInfo& runInfo, const RunRecordPtr& rec, int place,
                            RoundResult onFinishRoundResult);
    /// The player has left the match while its round report may still be on its way. Nobody hears of the report any
    /// more; whatever the server made of it reaches the profile through a check-in.
    void LeaveRound() { onFinishRoundResult_ = nullptr; }
    /// A left match whose end the server may have paid: a check-in brings what it paid.
    static void SettleLeftRound();

    /// The round that the server is owed once the game has shown the player its end, or has started on it after the
    /// round before was won: kept on the device until the server has answered it, so that a game killed in a match
    /// reports it at the next start. A round being raced is owed as lost.
    static void OweRound(const EpisodeRunInfo& runInfo, int round, int place);
    static void ForgetOwedRound();
    /// At start, for a match that the game was killed in: reports its owed round, and each round after it as lost,
    /// until the match ends; a check-in then brings what the server paid. A new match waits for it.
    void SettleInterruptedMatch();
    /// The version under which the server files a course's runs; -1 for a course the table lacks.
    static int16_t GetLevelVersion(std::string_view levelName);

    static RivalInfo RivalInfoFromStruct(const protocol::RivalInfo& rival);
    /// Skips, and reports, a run that can't be read; the others keep their order.
    static std::vector<RunRecordPtr> ReadRivalRuns(const std::vector<protocol::RunStructure>& runs);
    static RunRecordPtr RivalRunFromStruct(const protocol::RunStructure& run);
    /// Throws `Error` when the run cannot be encoded, or is too large to travel.
    static protocol::RunStructure RivalRunToStruct(const RunRecord& record);

    /// The race connection; the registry's by default.
    void SetConnection(net::IConnection* connection) { connection_ = connection; }

private:
    net::IConnection& Connection() const;
    void OnMatchMakeResponse(const protocol::MatchmakeResponse& response);
    void OnFinishRoundResponse(const protocol::FinishRoundResponse& response, int report);
    void OnFinishRoundFailed(net::ErrorEnum error, int report);
    /// True when the round's report is still awaited by the match that sent it.
    bool IsAwaited(int report) const { return report == lastReport_ && onFinishRoundResult_; }
    protocol::FinishRoundRequest MakeRoundRequest(const EpisodeRunInfo& runInfo, const RunRecordPtr& rec,
                                                  int place) const;
    void OnInterruptedRoundAnswered(const EpisodeRunInfo& runInfo, const protocol::FinishRoundResponse& answer);
    void EndSettling();

    MatchResult onRequestMatchResult_;
    RoundResult onFinishRoundResult_;
    int lastReport_ = 0;  ///< Counts the round reports sent, so that a late answer finds its own.
    bool settling_ = false;
    Action afterSettling_;  ///< A match asked for while an interrupted one was being reported.
    net::IConnection* connection_ = nullptr;
};

}  // namespace zarn::runner
