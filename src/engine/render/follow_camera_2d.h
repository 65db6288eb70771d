#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace zarn::inline engine {

/// Slides its object over the ground plane after the mean of some targets: horizontal is x, vertical is z.
class FollowCamera2D : public Component {
public:
    explicit FollowCamera2D(bool enabled = true) : Component(enabled) {}

    /// The target's pull grows to its full influence over `transitionTime` seconds.
    void AddTarget(GameObject& target, float horizontalInfluence = 1, float verticalInfluence = 1,
                   float transitionTime = 0, Vector2 offset = {});

    float sharpness = 7;  ///< Per second; see `DampFactor`.

private:
    struct Target {
        Ref<GameObject> object;
        Vector2 influence;
        Vector2 offset;
        float transitionTime;
        float age = 0;
    };

    void LateUpdate() override;

    std::vector<Target> targets_;
};

}  // namespace zarn::inline engine
