#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zarn::inline engine {
class BoxCollider;
}

namespace zarn::inline foundation {

/// The geometry of a level's floor, and the screen's rotation switch.
struct VorlaUtils {
    /// The box's extent in x and z, drawn in by `border` on every side.
    static Rect Footprint(const BoxCollider& surface, float border = 0);
    /// Edges count, and height is ignored.
    static bool IsPointInColliderBounds(const BoxCollider& surface, Vector3 p);
    /// The centres of the tiles that none of `colliders` touches at ground level, from the far right to the near left.
    /// They are 1 unit apart whatever `size` is.
    static std::vector<Vector3> GetFreeTilesOnColliderSurface(const BoxCollider& surface,
                                                              std::span<BoxCollider* const> colliders = {},
                                                              float size = 1);
    /// Sets the corners to those of the boxes' union, or leaves them when there are no boxes.
    static void GetBoundsSize(Vector3& min, Vector3& max, std::span<const Bounds> boundses);

    /// Off holds the screen in portrait.
    static void SetAutorotate(bool value);
};

}  // namespace zarn::inline foundation
