#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace zarn::inline engine {
class ModelRenderer;
}

namespace zarn::battle {

/// Scrolls a texture of a renderer on its object: water, lava. The renderers of a model made of parts are numbered in
/// the order of its hierarchy, its own first.
class MoveUVS final : public Component {
public:
    /// The only texture a material has.
    static constexpr const char* kMainTexture = "_MainTex";

    explicit MoveUVS(Vector2 uvAnimationRate = {1, 0}) : uvAnimationRate(uvAnimationRate) {}

    int materialIndex = 0;
    Vector2 uvAnimationRate;  ///< Texture widths a second.
    std::string textureName = kMainTexture;

    Vector2 Offset() const { return uvOffset_; }

private:
    void OnStarted() override;
    void LateUpdate() override;

    Ref<ModelRenderer> renderer_;
    Vector2 uvOffset_;
};

}  // namespace zarn::battle
