#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace zarn::battle {

class ClientEventKeeper;
class DraskelGame;
class WaveSpawner;
class World;

ZARN_ENUM(GameStatus, Active, Win, Lose, Inactive);

/// Steps a level at a fixed rate: the players' actions, the waves, and the test for its end.
class GameMaster final : public Object {
public:
    GameMaster(std::shared_ptr<DraskelGame> game, std::shared_ptr<ClientEventKeeper> eventKeeper, int fps);

    /// At most one step, and none to catch up after a stall. A level that is won goes on stepping.
    bool TryStep();

    GameStatus Status() const { return status_; }
    bool IsGameWon() const { return status_ == GameStatus::Win; }
    void ChangeStatus(GameStatus status);

    /// Null for a level without waves.
    WaveSpawner* GetWaveSpawner() const { return waveSpawner_.get(); }
    void SetWaveSpawner(std::shared_ptr<WaveSpawner> spawner) { waveSpawner_ = std::move(spawner); }
    World& GetWorld() const;
    /// Milliseconds of the steady clock: a device clock set back or forward neither stalls nor rushes a level.
    static int64_t GetCurrentTime();

    Event<GameStatus> StatusChanged;

private:
    void CheckEnd();

    std::shared_ptr<DraskelGame> game_;
    std::shared_ptr<ClientEventKeeper> eventKeeper_;
    std::shared_ptr<WaveSpawner> waveSpawner_;
    int64_t lastStepTime_;
    int stepTime_;  // Milliseconds.
    GameStatus status_ = GameStatus::Active;
};

}  // namespace zarn::battle
