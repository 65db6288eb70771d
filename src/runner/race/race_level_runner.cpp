/*
 * Sets up a race level once, starts the run and passes its result on. OnStarted reads the run
 * info, picks a record register and spawns the characters; then it either calls StartRun itself or
 * hands the runner to the match, which calls it after the countdown. The stand-alone flag is fixed
 * early in that sequence and decides which register is used, whether a run is saved here and
 * whether a finish is reported. The recording brain and the player, both found while spawning, are
 * what the later calls work on.
 */
#include "runner/race/race_level_runner.h"

#include "config/resources/resource_manager.h"
#include "engine/character/scene_controller.h"
#include "engine/core/console.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "runner/episodes/episode_loader.h"
#include "runner/race/ccp_player_input_handler.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/race_match.h"
#include "runner/recording/local_file_record_register.h"
#include "runner/recording/remote_record_register.h"

namespace zarn::runner {
namespace {

constexpr int kRaceFrameRate = 60;
constexpr int kLocalSceneVersion = 0;

}  // namespace

IRaceMatch& RaceLevelRunner::Match() {
    if (auto* match = GameRegister::Find<IRaceMatch>()) return *match;
    return GameRegister::Get<EpisodeLoader>();
}

void RaceLevelRunner::OnStarted() {
    GameRegister::Set<RaceLevelRunner>(*this);
    Time::SetTargetFrameRate(kRaceFrameRate);
    const auto* level = GameRegister::Get<config::ResourceManager>().GetEpisodeLevel(SceneManager::ActiveSceneName());
    if (level) gameMode_ = level->gameMode;
    charManager_ = Node().Get<CharacterManager>();

    IRaceMatch& match = Match();
    isStandalone_ = !match.CurrentRunInfo();
    if (isStandalone_) Console::LogWarning("Standalone run!");
    const EpisodeRunInfo& runInfo = isStandalone_ ? match.GetMockRunInfo() : *match.CurrentRunInfo();
    qualificationCount_ = runInfo.CurrentLevelQualificationCount;
    isLastLevel_ = runInfo.IsLastLevel();
    // The order matters: the choice of register depends on the stand-alone flag, and
    // CreateCharacters dereferences the chosen register.
    ChooseRecordRegister();
    CreateCharacters(runInfo);

    if (isStandalone_) return StartRun();
    // Set before the call, so that a StartRun made from inside StartLevel would still leave it
    // false. The characters exist by now, which StartRun relies on.
    isStartCountDown_ = true;
    match.StartLevel(*this);
}

void RaceLevelRunner::ChooseRecordRegister() {
    if (isStandalone_) {
        const int places = spawnSettings_->maxPlayers;
        localRegister_ = std::make_unique<LocalFileRecordRegister>(SceneManager::ActiveSceneName(), kLocalSceneVersion,
                                                                   places, places);
    }
    // This pointer does not own: it aims at what localRegister_ holds, or at the registered remote
    // register.
    recordRegister_ = isStandalone_ ? localRegister_.get() : &GameRegister::Get<RemoteRecordRegister>();
}

void RaceLevelRunner::CreateCharacters(const EpisodeRunInfo& runInfo) {
    const auto& profile = GameRegister::Get<model::UserProfile>();
    charManager_->SpawnCharacters(profile, *recordRegister_, runInfo, isStandalone_);
    // The player is added to the replays: 29 replays give a count of 30.
    playerCount_ = static_cast<int>(charManager_->Replays().size()) + 1;
    player_ = charManager_->Player();
    characterBrain_ = player_->FindInChildren<RecordingCharacterBrain>();
    cameraController_->SetTarget(player_.Get());
    characterBrain_->InitRecorder(charManager_->PlayerIndex(), profile.charParams, *player_);
}

void RaceLevelRunner::StartRun() {
    isStartCountDown_ = false;
    Node().Get<SceneController>().StartAutoSimulation();
    characterBrain_->StartRecord();
    for (const auto& replay : charManager_->Replays()) replay->StartReplay();
    // The mode comes last, so Mode() is null, and exit zones ignore whoever enters, until the
    // recording and the replays have started.
    mode_ = GameModeController::Create(*this, gameMode_);
}

void RaceLevelRunner::Update() {
    if (!characterBrain_) return;
    const Vector2 turn = characterBrain_->Handler().GetVector2(kCameraAction);
    cameraController_->AddRotationDelta(turn.x, turn.y);
}

bool RaceLevelRunner::TryRestorePlayer() {
    auto& behaviour = player_->Get<CharacterBehaviour>();
    if (behaviour.restorations <= 0) return false;
    --behaviour.restorations;
    player_->Get<CharacterActor>().Teleport(behaviour.RestorePosition);
    // The teleport goes into the record as well, so that a replay with teleports enabled makes the
    // same move.
    characterBrain_->RecordTeleport(behaviour.RestorePosition);
    return true;
}

void RaceLevelRunner::SaveRun(bool finished) {
    characterBrain_->StopRecord(finished);
    const RunRecordPtr record = GetRecord();
    if (!isStandalone_ || !record) return;
    recordRegister_->SaveRun(*record);
    Console::Log("Saved run: " + record->ToString());
}

void RaceLevelRunner::FinishRun(bool finished, int playerPlace) {
    if (isStandalone_) return;
    player_->Get<CharacterActor>().SetEnabled(false);
    // The last qualifying place still wins: with a count of 10, place 10 is a victory and 11 is
    // not. An unfinished run is no victory at any place.
    const bool isVictory = finished && playerPlace <= qualificationCount_;
    Match().ProcessFinishLevel(isVictory, isLastLevel_, playerPlace, qualificationCount_);
}

void RaceLevelRunner::StartReplay() {
    const RunRecordPtr record = GetRecord();
    if (!record) return;
    auto& replay = *charManager_->CreateReplayBot(record->Meta.startIndex).FindInChildren<CcpReplayInputHandler>();
    replay.SetRecord(record);
    replay.StartReplay();
}

void RaceLevelRunner::PrintActor() const {
    Console::Log(player_->Get<CharacterActor>().ToString());
}

}  // namespace zarn::runner
