#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "foundation/numbers/rounding.h"

namespace zarn::inline foundation {

/// Tolerant comparison, packing and sums of doubles. Halves round away from zero.
struct DoubleUtils {
    static constexpr int16_t ShortNormalizer = 10000;
    static constexpr double Epsilon = 1e-7;
    /// What the 24-bit form drops: all but the top 12 bits of the mantissa.
    static constexpr int kDroppedBits = 40;

    static bool Equals(double a, double b, double epsilon = Epsilon) { return std::abs(a - b) < epsilon; }
    static bool EqualsZero(double value) { return Equals(value, 0); }
    static int64_t Round(double value) { return RoundSaturating<int64_t>(value); }
    static constexpr double Clamp(double v, double rangeMin, double rangeMax) {
        return v < rangeMin ? rangeMin : v > rangeMax ? rangeMax : v;
    }

    static constexpr int32_t PackToInt(double v) {
        return static_cast<int32_t>(std::bit_cast<uint64_t>(v) >> kDroppedBits);
    }
    static constexpr double UnpackFromInt(int32_t v) {
        return std::bit_cast<double>(static_cast<uint64_t>(v) << kDroppedBits);
    }
    /// The value as it survives `PackToInt`.
    static constexpr double Rough(double v) { return UnpackFromInt(PackToInt(v)); }

    /// Throws when the value doesn't fit.
    static int16_t PackToShort(double v);
    static constexpr double UnpackFromShort(int16_t v) { return static_cast<double>(v) / ShortNormalizer; }
    static double NormalizeToShort(double v) { return UnpackFromShort(PackToShort(v)); }

    template <class Extractor = std::identity>
    static double Sum(const auto& items, Extractor valueExtractor = {}) {
        double sum = 0;
        for (const auto& item : items) sum += std::invoke(valueExtractor, item);
        return sum;
    }

    /// 0 for no items.
    template <class Extractor = std::identity>
    static double Average(const auto& items, Extractor valueExtractor = {}) {
        return std::empty(items) ? 0 : Sum(items, valueExtractor) / static_cast<double>(std::size(items));
    }
};

}  // namespace zarn::inline foundation
