/*
 * Constant colours, given either as 0xRRGGBB or as channels from 0 to 1: 0xFF8B00 is red 255,
 * green 139, blue 0.
 */
#pragma once

#include "engine/core/color.h"

namespace zarn::ui {

/// The colours of toasts.
struct MessageColor {
    static constexpr Color White = kWhite;
    static constexpr Color Red = Color::Hex(0xFF3C3D);
    static constexpr Color Yellow = Color::Hex(0xB09C51);
    static constexpr Color Orange = Color::Hex(0xFF8B00);
    static constexpr Color Green = Color::Hex(0x63D942);
    // The `f` matters: 37 / 255 in integers would be 0, not about 0.145.
    static constexpr Color Purple{0.78f, 37 / 255.f, 0.82f};
    static constexpr Color Blue{0, 1, 1};
    static constexpr Color Gray{0.5f, 0.5f, 0.5f};
    static constexpr Color YellowBright = Color::Hex(0xE3CF1E);
};

}  // namespace zarn::ui
