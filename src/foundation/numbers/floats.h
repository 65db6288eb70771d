#pragma once

#include <cmath>
#include <cstdint>

namespace zarn::inline foundation {

/// Tolerant comparison and fixed-point packing of floats. Halves round away from zero, and packing throws when the
/// value doesn't fit.
struct Floats {
    static constexpr int16_t ShortNormalizer = 10000;
    static constexpr uint8_t ByteNormalizer = 100;
    static constexpr float Epsilon = 1e-5f;

    static bool EqualsZero(float value, float epsilon = Epsilon) { return std::abs(value) < epsilon; }
    static bool Equals(float a, float b, float epsilon = Epsilon) { return EqualsZero(a - b, epsilon); }
    /// Saturates.
    static int32_t Round(float value);

    static int16_t PackToShort(float v, int16_t normalizer = ShortNormalizer);
    static int16_t PackToShortSafe(float v, int16_t fallbackValue, int16_t normalizer = ShortNormalizer);
    static float UnpackFromShort(int16_t v, int16_t normalizer = ShortNormalizer) {
        return static_cast<float>(v) / normalizer;
    }
    /// The value as it survives packing.
    static float NormalizeVWithShort(float v) { return UnpackFromShort(PackToShort(v)); }

    static int8_t PackUnitToByte(float v);
    static float UnpackUnitFromByte(int8_t v) { return static_cast<float>(v) / ByteNormalizer; }
    static float NormalizeUnit(float v) { return UnpackUnitFromByte(PackUnitToByte(v)); }
};

}  // namespace zarn::inline foundation
