/*
 * Drives the model at a fixed step and decides when a level is won or lost. Each step handles
 * queued events, advances the game, updates the waves and only then tests for the end, so the test
 * sees this step's results.
 */
#include "scene/runner/game_master.h"

#include "engine/core/clock.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/wave_spawner.h"
#include "scene/runner/client_event_keeper.h"

namespace zarn::battle {

// The division truncates: 60 fps gives a step of 16 ms, which the game receives as 0.016 s.
GameMaster::GameMaster(std::shared_ptr<DraskelGame> game, std::shared_ptr<ClientEventKeeper> eventKeeper, int fps)
    : game_(std::move(game)),
      eventKeeper_(std::move(eventKeeper)),
      lastStepTime_(GetCurrentTime()),
      stepTime_(static_cast<int>(1000.0f / static_cast<float>(fps))) {}

bool GameMaster::TryStep() {
    if (status_ == GameStatus::Lose || status_ == GameStatus::Inactive) return false;
    const int64_t now = GetCurrentTime();
    if (now - lastStepTime_ < stepTime_) return false;
    // What is left over beyond one step is dropped, so a stall never brings a burst of steps.
    lastStepTime_ = now;
    eventKeeper_->ProcessEvents(*game_);
    game_->Step(static_cast<float>(stepTime_) * 0.001f);
    eventKeeper_->ClearExpiredEvents();
    if (waveSpawner_) waveSpawner_->Update();
    CheckEnd();
    return true;
}

void GameMaster::CheckEnd() {
    // The hero is tested first, so dying together with the last monster loses. Since a won level
    // keeps stepping, a later death still turns Win into Lose.
    const Hero* player = game_->mainPlayer;
    if (player == nullptr || !player->active) {
        ChangeStatus(GameStatus::Lose);
    } else if ((!waveSpawner_ || waveSpawner_->AllWavesSpawned()) && game_->ActiveCreaturesCount() == 0) {
        ChangeStatus(GameStatus::Win);
    }
}

void GameMaster::ChangeStatus(GameStatus status) {
    if (status == status_) return;
    status_ = status;
    StatusChanged.Emit(status);
}

World& GameMaster::GetWorld() const {
    return game_->GetWorld();
}

int64_t GameMaster::GetCurrentTime() {
    return Clock::Current().MonotonicMilliseconds();
}

}  // namespace zarn::battle
