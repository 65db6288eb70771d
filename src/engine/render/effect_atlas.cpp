/*
 * Paints one row of square cells, one white shape for each particle look, and hands out the
 * stretch of u that belongs to a look. A look's enum value is its column both when painting and in
 * `Uv`, so the two must change together. The colour varies little; the shape lies in the alpha.
 */
#include "engine/render/effect_atlas.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace zarn::inline engine {
namespace {

constexpr int kCellSize = 64;
// Holds while Streak is the last look and the values run from 0 without gaps.
constexpr int kLookCount = static_cast<int>(ParticleLook::Streak) + 1;

/// 1 up to `from`, easing to 0 at `to`.
float FallOff(float from, float to, float value) {
    return 1 - glm::smoothstep(from, to, value);
}

/// `p` runs from -1 to 1 across the cell.
Color PixelOf(ParticleLook look, Vector2 p) {
    const float radius = Length(p);
    const Vector2 q = glm::abs(p);
    switch (look) {
        case ParticleLook::Glow: return kWhite.WithAlpha(FallOff(0, 0.97f, radius));
        case ParticleLook::Puff:
            return kWhite.Darker(0.14f * Clamp01(Length(p - Vector2(-0.3f, 0.4f)) - 0.4f))
                .WithAlpha(FallOff(0.8f, 0.95f, radius));
        case ParticleLook::Sparkle:
            // The power of 0.6 draws a four-pointed star: (0.3, 0.3) and (0.95, 0) both sum to
            // about 0.97, so the diagonals fade far sooner than the axes.
            return kWhite.WithAlpha(std::max(FallOff(0.88f, 1.02f, std::pow(q.x, 0.6f) + std::pow(q.y, 0.6f)),
                                             0.45f * FallOff(0, 0.7f, radius)));
        case ParticleLook::Square: return kWhite.WithAlpha(FallOff(0.8f, 0.92f, std::max(q.x, q.y * 1.5f)));
        case ParticleLook::Ring:
            return kWhite.WithAlpha(FallOff(0.9f, 0.97f, radius) * std::pow(InverseLerp(0.5f, 0.86f, radius), 3.f));
        case ParticleLook::Streak: return kWhite.WithAlpha(FallOff(0.45f, 0.97f, radius));
    }
    return kClear;
}

/// Keeps the texture, whose GL copy must not outlive the engine's window.
struct AtlasHolder : System {
    AtlasHolder() {
        texture.Fill([](Vector2 uv) {
            const float column = uv.x * kLookCount;
            // A column of 2.25 gives look 2 and x = 0.25 * 2 - 1 = -0.5.
            return PixelOf(static_cast<ParticleLook>(column), Vector2(Repeat(column, 1), uv.y) * 2.f - 1.f);
        });
    }

    Texture texture{kCellSize * kLookCount, kCellSize};
};

}  // namespace

Texture& EffectAtlas::GetTexture() {
    return Engine::Get<AtlasHolder>().texture;
}

Rect EffectAtlas::Uv(ParticleLook look) {
    const auto column = static_cast<float>(look);
    return {{column / kLookCount, 0}, {(column + 1) / kLookCount, 1}};
}

}  // namespace zarn::inline engine
