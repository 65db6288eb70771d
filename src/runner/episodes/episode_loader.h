#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "net/command/error_enum.h"
#include "runner/episodes/episode_load_controller.h"
#include "runner/race/race_match.h"

namespace zarn::battle {
class ILoadingScreen;
}

namespace zarn::runner {

/// Plays a match: asks for it, loads its courses round by round and reacts to each round's outcome. Get it from the
/// registry; the runner tab starts a match with `StartEpisode`.
class EpisodeLoader : public Object, public IRaceMatch {
public:
    using StartCallback = Callback<void(net::ErrorEnum)>;

    /// The main menu's; the registry's until then.
    void Init(battle::ILoadingScreen* loadingScreen) { loadingScreen_ = loadingScreen; }
    /// The callback hears once: OK when the first course is there, else why not. A failure to choose the courses
    /// throws out of it.
    void StartEpisode(int episodeId, bool isTutorial, StartCallback callback);
    static bool IsPvpEnabled();

    /// Loads the round's course. Past the last round, the match ends.
    void LoadNextLevel(StartCallback callback);
    int GetQualificationCount() const;
    /// Reports the round just raced. Its answer starts the next round or ends the match once the player has moved on
    /// from the round's end (`MoveOn`), so that nothing happens under the finish popup.
    void FinishRound(const RunRecordPtr& rec, int place);
    /// The player has done with the round's end: its answer, come or to come, goes ahead.
    void MoveOn();
    /// The rivals that qualified go on to the next round.
    void FilterQualifiedRivals(const std::vector<int>& qualifiedRivalIds);
    /// Races the round again, with the same rivals.
    void RestartLevel();
    /// Ends the match and shows its result.
    void FinishRun();
    /// Drops the match and goes home.
    void QuitToMainMenu();
    /// Drops the match, for a player who leaves it through the pause menu; whoever leaves takes the player home. A
    /// round report still on its way is settled without the player: no box comes of it.
    void LeaveMatch();

    /// Null outside a match.
    EpisodeRunInfo* RunInfo() { return runInfo_ ? &*runInfo_ : nullptr; }

    // IRaceMatch
    const EpisodeRunInfo* CurrentRunInfo() override { return RunInfo(); }
    /// Kept apart from the match's, so that a course opened after it is still played stand-alone.
    const EpisodeRunInfo& GetMockRunInfo() override;
    void StartLevel(RaceLevelRunner& runner) override;
    void ProcessFinishLevel(bool isVictory, bool isLastLevel, int place, int qualificationCount) override;

private:
    void OnRequestMatchResult(net::ErrorEnum error, std::optional<EpisodeRunInfo> runInfo, bool isTutorial,
                              StartCallback callback);
    void OnRoundAnswered(net::ErrorEnum error, const std::optional<protocol::FinishRoundResponse>& response);
    void OnFinishRoundResult(net::ErrorEnum error, const std::optional<protocol::FinishRoundResponse>& response);
    void HandleLoadingError(net::ErrorEnum error, bool isTutorial);
    /// Loads the current round's course, if the game has it; the completion hears whether it came.
    void LoadCurrentLevel(Callback<void(bool loaded)> completion);
    battle::ILoadingScreen* LoadingScreen() const;
    void HideLoadingScreen();

    std::optional<EpisodeRunInfo> runInfo_;
    std::optional<EpisodeRunInfo> mockRunInfo_;
    battle::ILoadingScreen* loadingScreen_ = nullptr;
    int maxPlayers_ = 0;  ///< Matches race the server's rivals only.
    struct RoundAnswer {
        net::ErrorEnum error;
        std::optional<protocol::FinishRoundResponse> response;
    };
    std::optional<RoundAnswer> roundAnswer_;  ///< In before the player moved on.
    bool movedOn_ = false;
};

}  // namespace zarn::runner
