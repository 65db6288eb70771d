#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/orbit_camera.h"
#include "runner/race/character_manager.h"
#include "runner/race/game_mode_controller.h"
#include "runner/race/race_match.h"
#include "runner/recording/recording_character_brain.h"

namespace zarn::runner {

/// Runs one race level: makes the characters, starts the run after the countdown and hands over at its end. It shares
/// its object with the `CharacterManager` and the `SceneController`, and is in the registry while the scene lives.
/// Outside a match the level is played stand-alone: no countdown, no result screens, and runs go to local files.
class RaceLevelRunner : public Component, public IRaceLevel {
public:
    RaceLevelRunner(SpawnSettings& spawnSettings, OrbitCamera& cameraController)
        : spawnSettings_(spawnSettings), cameraController_(cameraController) {}

    void StartRun();
    void LevelStartSequenceBreak() { isStartCountDown_ = false; }

    bool TryRestorePlayer() override;
    void SaveRun(bool finished) override;
    void AbortRecord() override { characterBrain_->AbortRecord(); }
    void FinishRun(bool finished, int playerPlace) override;

    /// Null after an abort.
    RunRecordPtr GetRecord() const { return characterBrain_ ? characterBrain_->GetRecord() : nullptr; }
    const std::vector<int>& GetQualifiedRivalIds() const { return charManager_->QalifiedRivalIds(); }

    /// Null until the runner has started.
    GameObject* Player() const { return player_.Get(); }
    int PlayerCount() const override { return playerCount_; }
    int QualificationCount() const override { return qualificationCount_; }
    config::GameMode GameMode() const { return gameMode_; }
    /// Null until the run starts.
    GameModeController* Mode() const { return mode_.get(); }
    bool isStartCountDown() const { return isStartCountDown_; }

    // For looking into a run.
    /// Adds a character that replays the player's own record from now.
    void StartReplay();
    void PrintActor() const;

private:
    /// A tool's stand-in, or else the match's.
    static IRaceMatch& Match();
    void OnStarted() override;
    void Update() override;
    void ChooseRecordRegister();
    void CreateCharacters(const EpisodeRunInfo& runInfo);

    Ref<SpawnSettings> spawnSettings_;
    Ref<OrbitCamera> cameraController_;
    Ref<CharacterManager> charManager_;
    Ref<RecordingCharacterBrain> characterBrain_;
    Ref<GameObject> player_;
    std::unique_ptr<IRecordRegister> localRegister_;
    IRecordRegister* recordRegister_ = nullptr;
    std::unique_ptr<GameModeController> mode_;
    config::GameMode gameMode_ = config::GameMode::Standalone;
    int playerCount_ = 0;
    int qualificationCount_ = 0;
    bool isLastLevel_ = false;
    bool isStandalone_ = false;
    bool isStartCountDown_ = false;
};

}  // namespace zarn::runner
