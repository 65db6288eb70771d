/*
 * Picks one renderer at the start and shifts its texture offset every frame. A bad index or
 * texture name is logged and leaves `renderer_` empty, after which the offset still grows but is
 * applied to nothing.
 */
#include "scene/visuals/move_uvs.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace zarn::battle {

void MoveUVS::OnStarted() {
    const std::vector<ModelRenderer*> renderers = Node().FindAllInChildren<ModelRenderer>(Inactive::Include);
    if (materialIndex < 0 || materialIndex >= static_cast<int>(renderers.size())) {
        Console::LogWarning(fmt::format("MoveUVS on {} has no material {}", Node().Name(), materialIndex));
    } else if (textureName != kMainTexture) {
        Console::LogWarning(fmt::format("MoveUVS on {}: a material has no texture {}", Node().Name(), textureName));
    } else {
        renderer_ = Leased(*renderers[static_cast<size_t>(materialIndex)]);
    }
}

void MoveUVS::LateUpdate() {
    // Counted even while the renderer is disabled, so the texture reappears where it would have
    // drifted to.
    uvOffset_ += uvAnimationRate * Time::DeltaTime();
    if (renderer_ && renderer_->IsEnabled()) renderer_->OwnMaterial().textureOffset = uvOffset_;
}

}  // namespace zarn::battle
