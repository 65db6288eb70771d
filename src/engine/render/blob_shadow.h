#pragma once

#include "engine/render/renderer.h"

namespace zarn::inline engine {

/// The rough body that casts a shadow, in its object's space. It stands on the object's origin plus `offset`.
struct ShadowShape {
    Vector2 size{1};      ///< Along x and z.
    float height = 1;     ///< The taller, the further the shadow leans away from the sun.
    float roundness = 1;  ///< From 0, a rectangle, to 1, a disc or a pill.
    float strength = 1;
    Vector3 offset;
    /// Others may stand on it, so its shadow is kept apart from theirs.
    bool prop = false;

    /// The shadow of a box-like prop with these local bounds.
    static ShadowShape Under(const Bounds& bounds, float roundness = 0);
};

/// A soft shadow on whatever lies below its object. It stays straight underneath, so it shows where a jump will land.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(ShadowShape shape = {}) : shape(shape) {}

    Bounds WorldBounds() const override;

    ShadowShape shape;

private:
    void Submit(DrawList& list) const override;
};

}  // namespace zarn::inline engine
