#pragma once

#include <limits>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace zarn::inline foundation {
class PooledObject;
}

namespace zarn::battle {

/// Times the particles next to it, calls back at a moment of theirs, and returns the object to its pool.
class EffectCallback final : public Component {
public:
    explicit EffectCallback(float duration = 5) : duration(duration) {}

    /// The callback comes after `delay` seconds, or sooner if the particles stop.
    void Play(Action callback, float delay, std::optional<float> totalDuration = {});
    void Play(std::optional<float> totalDuration = {}) {
        Play({}, std::numeric_limits<float>::infinity(), totalDuration);
    }

    float duration;  ///< Seconds.

private:
    void Update() override;
    void OnDisabled() override;
    void OnStopped();
    void OnCallback();
    void ReturnObject();

    Action callback_;
    ScopedConnection stopped_;
    Ref<PooledObject> pooled_;  ///< While it plays.
    float triggerTime_ = 0;
    std::optional<float> destroyTime_;
};

/// Stretches its object to another one. Model the beam in the xy plane, from the origin to x = 2.
class LinkEffect final : public Component {
public:
    Ref<GameObject> other;

private:
    void LateUpdate() override;
};

}  // namespace zarn::battle
