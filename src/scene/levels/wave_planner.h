#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "model/battle/wave_spawner.h"

namespace zarn::battle {

/// A wave bound to the number it comes as.
struct FixedWavePosition {
    int number = 0;
    Ref<GameObject> waveObject;
};

/// Chooses the waves of a level built in its template. It sits on the level's child "Waves", whose children are the
/// waves, each holding the monster objects that come in it.
class WavePlanner final : public Component {
public:
    static constexpr int DefaultWaveCooldownSec = 15;

    /// Reads the level's name and gathers the waves that no number is bound to.
    void Init();
    /// The fixed wave for the number, else the next random one. Throws when a random one is needed and there is none.
    GameObject& GetWave(int number);
    /// Null when no fixed wave serves the number.
    GameObject* GetFixedWave(int number) const;
    int CountFixedWaves() const;
    bool IsInFixedPool(const GameObject& wave) const;
    /// False for a wave without a monster. Other children are warned about and come along.
    bool CheckWave(const GameObject& wave) const;
    /// A monster object is one that names its monster.
    static bool IsMonster(const GameObject& object);

    int totalWaves = 1;
    int waveCooldownSec = DefaultWaveCooldownSec;
    std::vector<FixedWavePosition> fixedWaves;

private:
    void FillRandomPool();

    ShuffledWaves<Ref<GameObject>> randomWaves_;
    std::string levelName_;
};

}  // namespace zarn::battle
