#pragma once

#include <array>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

/// A colour as vertices and textures store it.
using ColorBytes = std::array<uint8_t, 4>;

constexpr uint8_t ToByte(float share) {
    return share > 0 ? static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f) : 0;
}

constexpr ColorBytes ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

constexpr Color FromBytes(ColorBytes bytes) {
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

/// An `additive` colour hides less of what is behind it, which lets paint and light share one blend mode.
constexpr Color Premultiplied(Color color, float additive = 0) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive)};
}

}  // namespace zarn::inline engine
