/*
 * Keeps the render system's list of enabled renderers, where slot_ remembers each one's index so
 * that leaving takes constant time, and computes boxes around transformed boxes.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"

namespace zarn::inline engine {

void Renderer::OnEnabled() {
    std::vector<Renderer*>& all = RenderSystem::Get().renderers_;
    slot_ = all.size();
    all.push_back(this);
}

void Renderer::OnDisabled() {
    std::vector<Renderer*>& all = RenderSystem::Get().renderers_;
    // The last entry fills the gap and learns its new index, so the list keeps no order.
    all[slot_] = all.back();
    all[slot_]->slot_ = slot_;
    all.pop_back();
}

Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix) {
    Vector3 size;
    // Absolute values let each turned edge add its full extent: a 2 by 1 box turned 45 degrees
    // becomes 2.1 wide.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vector3(matrix[axis])) * bounds.Size()[axis];
    return Bounds::Around(matrix * Vector4(bounds.Center(), 1), size);
}

}  // namespace zarn::inline engine
