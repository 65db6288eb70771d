#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/combat/chapter_level.h"
#include "engine/core/callback.h"
#include "model/battle/dvector3.h"
#include "model/battle/spawn_utils.h"

namespace zarn::battle {

class AiCreature;
class DraskelGame;
class MonsterMaker;

/// What waves ask of the level they come into: the level runner in a scene, a test's stand-in without one.
class WaveScene {
public:
    virtual ~WaveScene() = default;

    /// Seconds of the level's scaled clock.
    virtual float GameTime() const = 0;
    /// A monster of the slot's kind where the slot says, in the battle at once but not yet to be seen. Null when the
    /// slot names no monster that there is.
    virtual AiCreature* CreateWaveMonster(const config::CreatureInfo& slot) = 0;
    /// The portal where a monster comes in; `done` runs once it has finished.
    virtual void OpenPortal(const DVector3& at, Callback<void()> done) = 0;
    /// The monster comes out of its portal: seen, fighting, and one of the hero's targets.
    virtual void Reveal(AiCreature& monster) = 0;
    /// Gives each monster its share of the items to drop when it dies.
    virtual void DistributeDrop(const LootItems& items, const std::vector<AiCreature*>& monsters) = 0;
};

/// Sends a level's monsters in waves. The fixed game step updates it.
class WaveSpawner {
public:
    virtual ~WaveSpawner() = default;

    virtual int CurWave() const = 0;
    virtual int WavesCount() const = 0;
    virtual bool IsWaveTimeLimited() const = 0;
    /// Below 0 once the time has come.
    virtual float SecondsToNextWave() const = 0;
    virtual void Update() = 0;
    virtual bool AllWavesSpawned() const = 0;
    /// Spreads the level's loot over the waves at random. False when it can't hold it.
    virtual bool DistributeDrop(const LootItems& items) = 0;
};

/// Waves that start when the field is clear, or when their timer runs out.
class BaseWaveSpawner : public WaveSpawner {
public:
    static constexpr const char* SpawnSound = "Spawn";

    int CurWave() const override { return curWave_; }
    int WavesCount() const override { return totalWaves_; }
    bool IsWaveTimeLimited() const override { return waveCooldownSec_ > 0; }
    float SecondsToNextWave() const override;
    void Update() override;
    bool AllWavesSpawned() const override { return curWave_ == totalWaves_ && pendingSpawns_ == 0; }
    bool DistributeDrop(const LootItems& items) override;
    int PendingSpawns() const { return pendingSpawns_; }

protected:
    BaseWaveSpawner(const DraskelGame& game, WaveScene& scene, int waveCooldownSec, int totalWaves);

    virtual void SpawnWave() = 0;
    /// Only a monster that has been made waits for its portal, so a wave's other slots don't hold the level up.
    void BringIn(AiCreature& monster, std::vector<AiCreature*>& wave);
    const LootItems& DropOf(int wave) const;

    const DraskelGame& game_;
    WaveScene& scene_;
    const int totalWaves_;
    const int waveCooldownSec_;
    float nextWaveTime_;
    int curWave_ = 0;
    int pendingSpawns_ = 0;
    /// Portals that finish after the level has gone find no spawner to tell.
    Lifetime life_;

private:
    bool CanSpawnWave() const;

    std::map<int, LootItems> dropByWave_;
};

/// Draws a level's random waves in shuffled rounds, so that none comes again before each has come once.
template <class Wave>
class ShuffledWaves {
public:
    ShuffledWaves() = default;
    explicit ShuffledWaves(std::vector<Wave> pool) : pool_(std::move(pool)) {}

    const std::vector<Wave>& Pool() const { return pool_; }
    /// The pool must not be empty. Each round is shuffled by a generator of its own.
    Wave Next() {
        if (order_.empty()) {
            order_ = pool_;
            RandomSource shuffler(RandomSource::FreshSeed());
            SpawnUtils::Shuffle(order_, shuffler);
            std::reverse(order_.begin(), order_.end());
        }
        Wave wave = std::move(order_.back());
        order_.pop_back();
        return wave;
    }

private:
    std::vector<Wave> pool_;
    std::vector<Wave> order_;  ///< What is left of the round, the next at the back.
};

/// Warns when a level's random pool cannot give `needed` different waves.
void CheckRandomWavePool(const std::string& levelName, int have, int needed);

/// A configured stage's waves in a shuffled order that uses each before any repeats.
class JsonWavesQueue {
public:
    explicit JsonWavesQueue(const config::JsonChapterStageLevel& level);

    /// Throws when the level has no waves.
    const config::JsonChapterStageLevelWave& GetWave();

private:
    const config::JsonChapterStageLevel& level_;
    ShuffledWaves<const config::JsonChapterStageLevelWave*> waves_;
};

/// The waves that a chapter's configuration lists for a stage.
class JsonWaveSpawner final : public BaseWaveSpawner {
public:
    /// `level` must outlive it.
    JsonWaveSpawner(const DraskelGame& game, WaveScene& scene, const config::JsonChapterStageLevel& level);

private:
    void SpawnWave() override;

    JsonWavesQueue wavesQueue_;
};

/// Waves given as kinds of monsters for fixed places.
struct WaveDef {
    std::vector<DVector3> positions;
    std::vector<std::vector<const config::CreatureDef*>> waves;  ///< One kind for each place.
    int waveCooldownSec = 15;
};

/// Brings in the waves of a `WaveDef` at once, without portals.
class ConfigWaveSpawner final : public WaveSpawner {
public:
    ConfigWaveSpawner(const DraskelGame& game, WaveScene& scene, MonsterMaker& maker, WaveDef def);

    int CurWave() const override { return curWave_; }
    int WavesCount() const override { return static_cast<int>(def_.waves.size()); }
    bool IsWaveTimeLimited() const override { return def_.waveCooldownSec > 0; }
    float SecondsToNextWave() const override;
    void Update() override;
    bool AllWavesSpawned() const override { return curWave_ >= WavesCount(); }
    bool DistributeDrop(const LootItems&) override { return false; }

private:
    bool CanSpawnWave() const;

    const DraskelGame& game_;
    WaveScene& scene_;
    MonsterMaker& maker_;
    const WaveDef def_;
    int curWave_ = 0;
    float nextWaveTime_;
};

}  // namespace zarn::battle
