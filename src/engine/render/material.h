#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh's surface looks. Materials that differ only in colour, glow or texture placement still share a draw call.
struct Material {
    std::string name;
    Color color = kWhite;  ///< Multiplies the mesh's own colours.
    Blend blend = Blend::Opaque;
    float glow = 0;  ///< At 1 the light has no effect on it.
    std::shared_ptr<Texture> texture;
    Vector2 textureScale{1};  ///< Repeats per metre.
    Vector2 textureOffset;
    bool doubleSided = false;
    /// Shadows fall any distance, so switch this off for a sea or clouds far below. It also draws faster.
    bool receiveShadows = true;

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<const Material>;

inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<const Material>(std::move(material));
}

enum class Pattern { Checker, Stripes, Chevrons, Dots, Waves };

/// A repeating tile of white and a darker `shade` of grey, to be coloured by the mesh. Equal requests share a texture.
std::shared_ptr<Texture> PatternTexture(Pattern pattern, float shade = 0.9f);

}  // namespace zarn::inline engine
