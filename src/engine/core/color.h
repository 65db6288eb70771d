/*
 * Holds a colour as four floats with channelwise arithmetic, mostly usable in constant
 * expressions. The operators don't clamp, so sums and differences may leave the range 0 to 1 until
 * ToHex clamps them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarn::inline engine {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0xFF8800)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBBAA"
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The target white carries this colour's own alpha, so opacity stays as it is. Red at 0.2
    // lightened by 0.25 becomes 0.2 + 0.8 * 0.25 = 0.4.
    constexpr Color Lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }
    constexpr Color Darker(float amount) const { return *this + (Color{0, 0, 0, a} - *this) * amount; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales opacity too; use WithAlpha afterwards to keep it.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace zarn::inline engine
