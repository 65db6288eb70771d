#pragma once

#include "engine/core/game_object.h"

namespace zarn::inline foundation {

/// An aid for building props: it shows the boxes around what the object holds, and centres that on the object's pivot.
class PivotByBoundsAligner final : public Component {
public:
    // Each moves the object to the world's origin, and then its children in x and z.
    void AlignChildsByCollidersCenter();
    void AlignChildsBySpriteRendersCenter();
    void AlignChildsByMeshRendersCenter();

    /// A new root object that shows the chosen boxes as they stand now. The caller destroys it.
    GameObject& DrawBounds() const;

    bool drawCollidersBounds = true;      ///< Red.
    bool drawSpriteRendersBounds = true;  ///< Cyan.
    bool drawMeshRendersBounds = true;    ///< Magenta.
};

}  // namespace zarn::inline foundation
