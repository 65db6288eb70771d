#pragma once

#include "scene/runner/scene_objects.h"

namespace zarn::battle {

/// Moves the scene's near border up to each level's walk area. The far border, with the gate, never moves.
class BorderAligner {
public:
    explicit BorderAligner(const SceneObjectContainer& container);

    void Align(const BoxCollider& walkSurface) const;

private:
    Ref<GameObject> bottomCollider_;
    Ref<GameObject> bottomBackground_;
    float fullGroundLength_ = 0;
    float initialColliderZ_ = 0;
    float initialBackgroundZ_ = 0;
    bool enabled_ = true;
};

}  // namespace zarn::battle
