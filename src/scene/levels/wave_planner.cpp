/*
 * Sorts the waves under its node into fixed ones, bound to a number, and a shuffled pool of the
 * rest, from which GetWave serves the spawner. Init must run first, as it fills the pool and the
 * level name used in messages.
 */
#include "scene/levels/wave_planner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/console.h"
#include "scene/agents/creature_behaviour.h"

namespace zarn::battle {

void WavePlanner::Init() {
    levelName_ = Node().Parent() ? Node().Parent()->Name() : std::string();
    FillRandomPool();
}

void WavePlanner::FillRandomPool() {
    std::vector<Ref<GameObject>> pool;
    for (GameObject* wave : Node().Children()) {
        // CheckWave stands first so that fixed waves are checked and logged too, though they never
        // enter the pool.
        if (CheckWave(*wave) && !IsInFixedPool(*wave)) pool.emplace_back(*wave);
    }
    // The random waves needed are those left over: 5 waves with 2 fixed need 3 from the pool.
    CheckRandomWavePool(levelName_, static_cast<int>(pool.size()), totalWaves - CountFixedWaves());
    randomWaves_ = ShuffledWaves<Ref<GameObject>>(std::move(pool));
}

bool WavePlanner::IsMonster(const GameObject& object) {
    return object.Find<CreatureData>() != nullptr;
}

bool WavePlanner::CheckWave(const GameObject& wave) const {
    bool hasMonster = false;
    for (const GameObject* child : wave.Children()) {
        if (IsMonster(*child)) {
            hasMonster = true;
        } else {
            Console::LogWarning(levelName_ + ": wave object " + wave.Name() + " has a child " + child->Name() +
                                " which is not AiCreatureBehaviour!");
        }
    }
    if (!hasMonster)
        Console::LogError(levelName_ + ": wave object " + wave.Name() + " doesn't have any creature objects!");
    return hasMonster;
}

GameObject* WavePlanner::GetFixedWave(int number) const {
    for (const FixedWavePosition& fixed : fixedWaves) {
        // The first entry with this number and an object wins; an entry without an object is
        // passed over.
        if (fixed.number == number && fixed.waveObject) return fixed.waveObject.Get();
    }
    return nullptr;
}

int WavePlanner::CountFixedWaves() const {
    return static_cast<int>(
        std::ranges::count_if(fixedWaves, [](const auto& fixed) { return bool(fixed.waveObject); }));
}

bool WavePlanner::IsInFixedPool(const GameObject& wave) const {
    return std::ranges::any_of(fixedWaves, [&](const auto& fixed) { return fixed.waveObject.Get() == &wave; });
}

GameObject& WavePlanner::GetWave(int number) {
    // A fixed wave takes nothing from the pool: if only wave 2 is fixed, waves 1 and 3 get the
    // first two random draws.
    if (GameObject* fixed = GetFixedWave(number)) return *fixed;
    if (randomWaves_.Pool().empty()) throw std::invalid_argument(levelName_ + ": no random waves in this level!");
    return *randomWaves_.Next();
}

}  // namespace zarn::battle
