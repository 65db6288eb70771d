#pragma once

#include "engine/core/color.h"

/// The interface's colours. Text is white with an ink outline, so it reads on every one of them.
namespace zarn::ui::palette {

inline constexpr Color kInk = Color::Hex(0x221A4B);         ///< Outlines.
inline constexpr Color kDim = Color::Hex(0x120C2E, 0.78f);  ///< Behind a popup.

// Surfaces, from the deepest to the most raised.
inline constexpr Color kNight = Color::Hex(0x2A2466);
inline constexpr Color kWell = Color::Hex(0x35318F);
inline constexpr Color kPanelShade = Color::Hex(0x4B48C4);
inline constexpr Color kPanel = Color::Hex(0x6470F0);
inline constexpr Color kCard = Color::Hex(0x8496FF);

inline constexpr Color kYellow = Color::Hex(0xFFCB2E);
inline constexpr Color kOrange = Color::Hex(0xFF8F2B);
inline constexpr Color kRed = Color::Hex(0xFF4F62);
inline constexpr Color kPink = Color::Hex(0xFF5FB5);
inline constexpr Color kPurple = Color::Hex(0xB061FF);
inline constexpr Color kBlue = Color::Hex(0x35B6FF);
inline constexpr Color kTeal = Color::Hex(0x27DCC9);
inline constexpr Color kGreen = Color::Hex(0x5FD93E);
inline constexpr Color kGrey = Color::Hex(0xA3A9C9);

// Letters other than white.
inline constexpr Color kSoftText = Color::Hex(0xD3DAFF);
inline constexpr Color kGoldText = Color::Hex(0xFFE36B);
inline constexpr Color kGoodText = Color::Hex(0xA6FF7A);
inline constexpr Color kBadText = Color::Hex(0xFF8D96);

}  // namespace zarn::ui::palette
