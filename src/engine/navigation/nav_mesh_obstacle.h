#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

/// A box cut out of the navigation mesh while this is enabled, such as a closed gate. Every switch rebuilds the mesh,
/// so it is not for things that move.
class NavMeshObstacle final : public Component {
public:
    /// Along the world's axes, around the object's position.
    explicit NavMeshObstacle(Vector3 size = Vector3(1)) : size_(size) {}

    Bounds WorldBounds() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vector3 size_;
};

}  // namespace zarn::inline engine
