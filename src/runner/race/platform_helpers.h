#pragma once

#include <string>

#include "runner/race/action_based_platform.h"
#include "runner/race/scenario_behaviour.h"

namespace zarn::runner {

/// Brings the platform on its object up to speed, and then makes it ever faster.
class ActionBasedPlatformSpeedModifier : public AbstractScenarioBehaviour {
public:
    float initialDelay = 0;  ///< Seconds from standing still to the platform's own speed.
    float period = 1;
    float speedDelta = 0;  ///< Added every period.
    int iterations = 100;

private:
    void StartScenario() override { StartRoutine(ChangeSpeed()); }
    Routine ChangeSpeed();
    Routine InitialSpeedUp(float delay);
};

/// Sends the platform on its object back and forth: to a target or, without one, to the far end of its rail.
class MovingCylinderAutoSetup : public Component {
public:
    MovingCylinderAutoSetup(const GameObject& rail, const GameObject* target, float speed);
};

class PlaySoundOnDestroy : public Component {
public:
    explicit PlaySoundOnDestroy(std::string soundKey) : soundKey_(std::move(soundKey)) {}

private:
    void OnDestroyed() override;

    std::string soundKey_;
};

/// Keeps its object on another one.
class ObjectFollower : public Component {
public:
    void SetTarget(GameObject* target) { target_ = target; }

    bool disableIfNoTarget = false;

private:
    void LateUpdate() override;

    Ref<GameObject> target_;
};

}  // namespace zarn::runner
