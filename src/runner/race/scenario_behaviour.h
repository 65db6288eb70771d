#pragma once

#include "engine/core/component.h"
#include "foundation/random/random.h"

namespace zarn::runner {

/// Tells, once, that the race has started.
class SceneControllerWatcher {
public:
    bool SimulationStarted();

private:
    bool started_ = false;
};

/// An obstacle that sets off together with the race.
class AbstractScenarioBehaviour : public Component {
protected:
    virtual void StartScenario() = 0;

private:
    void Update() override;

    SceneControllerWatcher scWatcher_;
};

/// An obstacle's generator. A seed of 0 is first replaced by one that differs in every play.
Random SeededRandom(int& seed);

}  // namespace zarn::runner
