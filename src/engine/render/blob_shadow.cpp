#include "engine/render/blob_shadow.h"

#include "engine/render/draw_list.h"

namespace zarn::inline engine {
namespace {

/// Metres below a caster in which its shadow is still looked for when the caster itself is out of view.
constexpr float kDrop = 6;

}  // namespace

ShadowShape ShadowShape::Under(const Bounds& bounds, float roundness) {
    return {.size = {bounds.Size().x, bounds.Size().z},
            .height = bounds.Size().y,
            .roundness = roundness,
            .offset = {bounds.Center().x, bounds.min.y, bounds.Center().z},
            .prop = true};
}

Bounds BlobShadow::WorldBounds() const {
    const Vector3 reach(shape.size.x / 2 + shape.height, 0, shape.size.y / 2 + shape.height);
    Bounds bounds = TransformBounds({shape.offset - reach, shape.offset + reach}, Node().LocalToWorld());
    bounds.min.y -= kDrop;
    return bounds;
}

void BlobShadow::Submit(DrawList& list) const {
    ShadowShape faded = shape;
    faded.strength *= color.a;
    list.AddShadow(Node(), faded);
}

}  // namespace zarn::inline engine
