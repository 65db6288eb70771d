/*
 * Starts an obstacle's scenario in the first update that finds the simulation running, and gives
 * it a random generator.
 */
#include "runner/race/scenario_behaviour.h"

#include "engine/character/scene_controller.h"
#include "engine/core/random_source.h"

namespace zarn::runner {

bool SceneControllerWatcher::SimulationStarted() {
    // The assignment latches the flag, so one call at most returns true.
    return !started_ && (started_ = SceneController::IsSimulating());
}

void AbstractScenarioBehaviour::Update() {
    if (scWatcher_.SimulationStarted()) StartScenario();
}

Random SeededRandom(int& seed) {
    // Written back to the caller's seed, which then repeats this play.
    if (seed == 0) seed = RandomSource::Shared().Range(1, std::numeric_limits<int>::max());
    return Random(seed);
}

}  // namespace zarn::runner
