#include "runner/episodes/episode_loader.h"

#include "config/resources/resource_manager.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/tutorial_controller.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "runner/episodes/episode_data_loader.h"
#include "runner/episodes/level_sequences.h"
#include "runner/episodes/race_screens.h"
#include "scene/runner/scene_loader.h"
#include "services/analytics/statistic_events_utils.h"

namespace zarn::runner {

battle::ILoadingScreen* EpisodeLoader::LoadingScreen() const {
    return loadingScreen_ ? loadingScreen_ : GameRegister::Find<battle::ILoadingScreen>();
}

void EpisodeLoader::StartEpisode(int episodeId, bool isTutorial, StartCallback callback) {
    if (auto* screen = LoadingScreen()) {
        screen->Show();
        screen->Progress(0);
    }
    GameRegister::Get<EpisodeLoadController>().RequestMatch(
        episodeId, isTutorial,
        {this, [this, isTutorial, callback](net::ErrorEnum error, std::optional<EpisodeRunInfo> runInfo) {
             OnRequestMatchResult(error, std::move(runInfo), isTutorial, callback);
         }});
}

bool EpisodeLoader::IsPvpEnabled() {
    return !GameSettings::Current().PvpServerUrl.empty();
}

void EpisodeLoader::OnRequestMatchResult(net::ErrorEnum error, std::optional<EpisodeRunInfo> runInfo, bool isTutorial,
                                         StartCallback callback) {
    if (error == net::ErrorEnum::OK && runInfo) {
        // The server has dropped any match before this one.
        EpisodeLoadController::ForgetOwedRound();
        runInfo_ = std::move(runInfo);
        runInfo_->CurrentLevelQualificationCount = GetQualificationCount();
        runInfo_->IsTutorial = isTutorial;
        if (isTutorial) services::StatisticEventsUtils::SendTutorialBeginEvent();
        return LoadNextLevel(callback);
    }
    HideLoadingScreen();
    if (callback) callback(error);
    if (error == net::ErrorEnum::OK) return;
    // Even a network failure is named here, since the player tapped Play and waits; any other refusal says that the
    // race could not be reached.
    if (auto* bank = GameRegister::Find<controllers::IBankMessages>())
        bank->ShowError(error, {}, {}, kConnectionLostKey, true);
}

int EpisodeLoader::GetQualificationCount() const {
    const std::vector<int32_t>& counts = GameSettings::Current().QualificationCountPerStage;
    const int index = (runInfo_ ? runInfo_->CurrentLevel : 0) + 1;
    return index < std::ssize(counts) ? counts[index] : 0;
}

void EpisodeLoader::LoadCurrentLevel(Callback<void(bool loaded)> completion) {
    // The names come from the server: only a course that the game ships is ever loaded.
    const std::string name = runInfo_->CurrentLevelName();
    if (!GameRegister::Get<config::ResourceManager>().GetEpisodeLevel(name)) {
        Console::LogError(Format("The match's course '{0}' is not one of ours", name));
        return completion(false);
    }
    GameRegister::Get<battle::SceneLoader>().LoadScene(name, std::move(completion));
}

void EpisodeLoader::LoadNextLevel(StartCallback callback) {
    if (!runInfo_) return Console::LogError("Can't load next episode, RunInfo is null!");
    if (runInfo_->CurrentLevel >= std::ssize(runInfo_->Levels)) return FinishRun();
    LoadCurrentLevel({this, [this, callback](bool loaded) {
                          if (loaded) {
                              // The tutorial has been played once its first course is up, and not before.
                              if (runInfo_ && runInfo_->IsTutorial && runInfo_->CurrentLevel == 0)
                                  GameRegister::Get<controllers::TutorialController>().MarkTutorialSessionComplete();
                              if (callback) callback(net::ErrorEnum::OK);
                          } else if (callback) {
                              // The first round: the runner tab is still there to tell the player.
                              runInfo_.reset();
                              HideLoadingScreen();
                              callback(net::ErrorEnum::ERROR);
                          } else {
                              // A later round that can't be raced ends the match rather than leave the player waiting.
                              QuitToMainMenu();
                          }
                      }});
}

void EpisodeLoader::FinishRound(const RunRecordPtr& rec, int place) {
    if (!runInfo_) return Console::LogError("Can't report a round outside a match");
    roundAnswer_.reset();
    movedOn_ = false;
    GameRegister::Get<EpisodeLoadController>().FinishRoundRequest(
        *runInfo_, rec, place,
        {this, [this](net::ErrorEnum error, const std::optional<protocol::FinishRoundResponse>& response) {
             OnRoundAnswered(error, response);
         }});
}

void EpisodeLoader::OnRoundAnswered(net::ErrorEnum error,
                                    const std::optional<protocol::FinishRoundResponse>& response) {
    // What the device owes the server follows the server's answer at once, whatever the player is looking at.
    if (runInfo_ && error == net::ErrorEnum::OK && response &&
        response->roundOutcome == protocol::RoundOutcome::MoveToNextRound && !runInfo_->IsLastLevel()) {
        EpisodeLoadController::OweRound(*runInfo_, runInfo_->CurrentLevel + 1, 0);
    } else if (!net::ErrorEnumX::IsNetworkError(error)) {
        EpisodeLoadController::ForgetOwedRound();
    }
    roundAnswer_ = RoundAnswer{error, response};
    if (movedOn_) MoveOn();
}

void EpisodeLoader::MoveOn() {
    movedOn_ = true;
    if (!roundAnswer_) return;
    const RoundAnswer answer = *std::exchange(roundAnswer_, std::nullopt);
    movedOn_ = false;
    OnFinishRoundResult(answer.error, answer.response);
}

void EpisodeLoader::OnFinishRoundResult(net::ErrorEnum error,
                                        const std::optional<protocol::FinishRoundResponse>& response) {
    const bool isTutorial = runInfo_ && runInfo_->IsTutorial;
    if (error != net::ErrorEnum::OK || !runInfo_) return HandleLoadingError(error, isTutorial);

    // After the last round there is no next one, whatever the answer says.
    const bool movesOn =
        response && response->roundOutcome == protocol::RoundOutcome::MoveToNextRound && !runInfo_->IsLastLevel();
    if (!movesOn) {
        FinishRun();
        if (isTutorial) services::StatisticEventsUtils::SendTutorialCompleteEvent();
        return;
    }
    ++runInfo_->CurrentLevel;
    runInfo_->CurrentLevelQualificationCount = GetQualificationCount();
    runInfo_->CurrentLevelRewards = response->runLevelRewards;
    LoadNextLevel(nullptr);
}

void EpisodeLoader::HandleLoadingError(net::ErrorEnum error, bool isTutorial) {
    if (isTutorial) services::StatisticEventsUtils::SendTutorialCompleteEvent();
    auto* screens = GameRegister::Find<IRaceScreens>();
    if (!screens) return QuitToMainMenu();
    try {
        screens->ShowRoundError(error, {this, [this] { QuitToMainMenu(); }});
    } catch (const std::exception& failure) {
        DebugUtils::reportBug(failure);
        QuitToMainMenu();
    }
}

void EpisodeLoader::LeaveMatch() {
    runInfo_.reset();
    movedOn_ = false;
    // An answer already in that ended the match, or refused it, has been paid or settled by the server all the same.
    if (const std::optional<RoundAnswer> answer = std::exchange(roundAnswer_, std::nullopt);
        answer && (answer->error != net::ErrorEnum::OK || !answer->response ||
                   answer->response->roundOutcome != protocol::RoundOutcome::MoveToNextRound))
        EpisodeLoadController::SettleLeftRound();
    // A left match is the player's to give up: nothing of it is owed.
    EpisodeLoadController::ForgetOwedRound();
    GameRegister::Get<EpisodeLoadController>().LeaveRound();
}

void EpisodeLoader::FilterQualifiedRivals(const std::vector<int>& qualifiedRivalIds) {
    if (!runInfo_) return;
    runInfo_->UpdateRivals(qualifiedRivalIds);
    Console::LogWarning(Format("{0} rivals left", runInfo_->Rivals.size()));
}

void EpisodeLoader::RestartLevel() {
    if (!runInfo_) return QuitToMainMenu();
    LoadCurrentLevel({this, [this](bool loaded) {
                          if (!loaded) QuitToMainMenu();
                      }});
}

void EpisodeLoader::FinishRun() {
    runInfo_.reset();
    GameRegister::Get<LevelFinishSequence>().ProcessFinishRun();
}

void EpisodeLoader::QuitToMainMenu() {
    runInfo_.reset();
    GameRegister::Get<LevelFinishSequence>().LoadMainMenu();
}

const EpisodeRunInfo& EpisodeLoader::GetMockRunInfo() {
    mockRunInfo_.emplace(std::vector<std::string>{}, EpisodeDataLoader::GetMockRivalsForRun(maxPlayers_ - 1));
    mockRunInfo_->CurrentLevelQualificationCount = GetQualificationCount();
    return *mockRunInfo_;
}

void EpisodeLoader::StartLevel(RaceLevelRunner& runner) {
    LevelStartSequence::Start(runner);
}

void EpisodeLoader::ProcessFinishLevel(bool isVictory, bool isLastLevel, int place, int qualificationCount) {
    // Shown its end, the player has it: were the game killed now, the next start reports it.
    if (runInfo_) EpisodeLoadController::OweRound(*runInfo_, runInfo_->CurrentLevel, place);
    GameRegister::Get<LevelFinishSequence>().ProcessFinishLevel(isVictory, isLastLevel, place, qualificationCount);
}

void EpisodeLoader::HideLoadingScreen() {
    if (auto* screen = LoadingScreen()) screen->Hide();
}

}  // namespace zarn::runner
