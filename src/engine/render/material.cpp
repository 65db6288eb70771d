/*
 * Paints repeating grey tiles and shares them between equal requests. `PatternTexture` looks in
 * its cache first; otherwise it fills a tile, turning the signed depth from `DepthInShade` into a
 * soft edge between white and the shade.
 */
#include "engine/render/material.h"

#include <cmath>
#include <map>

#include "engine/render/texture.h"

namespace zarn::inline engine {
namespace {

constexpr int kTileSize = 128;
constexpr float kEdgeWidth = 1.5f / kTileSize;
constexpr float kPatternAnisotropy = 4;  // Samples: floors and courses are seen at a slant.

/// The distance into the shaded half of bands that repeat once a unit; negative outside it.
float Band(float value) {
    // The shaded half runs from 0.5 to 1: 0.75 gives 0.25, 0.25 gives -0.25 and 0.5 gives 0.
    return std::abs(Repeat(value + 0.25f, 1) - 0.5f) - 0.25f;
}

float DepthInShade(Pattern pattern, Vector2 p) {
    switch (pattern) {
        case Pattern::Checker: {
            const float x = Band(p.x), y = Band(p.y);
            // Shaded where both bands agree in sign: (0.25, 0.25) gives 0.25 and (0.75, 0.25)
            // gives -0.25.
            return std::copysign(std::min(std::abs(x), std::abs(y)), x * y);
        }
        case Pattern::Stripes: return Band(p.x + p.y);
        case Pattern::Chevrons: return Band(p.y + std::abs(p.x - 0.5f));
        case Pattern::Dots: return std::min(Length(p - 0.25f), Length(p - 0.75f)) - 0.16f;
        case Pattern::Waves: return Band(p.y + 0.1f * std::sin(p.x * 2 * kPi)) + 0.17f;
    }
    return 0;
}

}  // namespace

std::shared_ptr<Texture> PatternTexture(Pattern pattern, float shade) {
    // Weak, so the cache keeps no texture alive; an expired slot is filled anew.
    static std::map<std::pair<Pattern, float>, std::weak_ptr<Texture>> known;
    std::weak_ptr<Texture>& slot = known[{pattern, shade}];
    if (auto texture = slot.lock()) return texture;

    auto texture = std::make_shared<Texture>(
        kTileSize, kTileSize, Texture::Options{.repeat = true, .mipmaps = true, .anisotropy = kPatternAnisotropy});
    texture->Fill([&](Vector2 uv) {
        // A border lies halfway: with a shade of 0.9, depth 0 gives 0.95.
        const float grey = Lerp(1.f, shade, 0.5f + DepthInShade(pattern, uv) / kEdgeWidth);
        return Color{grey, grey, grey};
    });
    slot = texture;
    return texture;
}

}  // namespace zarn::inline engine
