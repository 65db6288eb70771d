#pragma once

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace zarn::battle {

/// Scrolls the texture of the renderer beside it: water, lava.
class MoveUVS final : public Component {
public:
    explicit MoveUVS(Vector2 uvAnimationRate = {1, 0}) : uvAnimationRate(uvAnimationRate) {}

    Vector2 uvAnimationRate;  ///< Texture widths a second.

private:
    void LateUpdate() override {
        uvOffset_ += uvAnimationRate * Time::DeltaTime();
        auto& renderer = Node().Get<ModelRenderer>();
        if (renderer.IsEnabled()) renderer.OwnMaterial().textureOffset = uvOffset_;
    }

    Vector2 uvOffset_;
};

}  // namespace zarn::battle
