#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "model/battle/wave_spawner.h"

namespace zarn::battle {

class WavePlanner;

/// What waves placed in a level's template ask of the level beyond what configured waves do. The level runner
/// implements it over its maker and the hero's scanner.
class SceneWaveHost : public WaveScene {
public:
    /// The object has come out of its portal: it becomes a monster of the battle, one of the hero's targets, and
    /// waits a moment before it acts.
    virtual void BringToLife(GameObject& monster) = 0;
    /// Gives each monster object its share of the items to drop when it dies.
    virtual void DistributeSceneDrop(const LootItems& items, const std::vector<GameObject*>& monsters) = 0;
};

/// Brings in the waves that a level's template holds, as its `WavePlanner` chooses them.
class SceneWaveSpawner final : public BaseWaveSpawner {
public:
    /// `planner` must have been initialised.
    SceneWaveSpawner(const DraskelGame& game, SceneWaveHost& host, WavePlanner& planner);

    /// Null before the first wave.
    GameObject* CurWaveRoot() const { return curWaveRoot_.Get(); }

private:
    void SpawnWave() override;

    SceneWaveHost& host_;
    Ref<WavePlanner> wavePlanner_;
    Ref<GameObject> curWaveRoot_;
};

}  // namespace zarn::battle
