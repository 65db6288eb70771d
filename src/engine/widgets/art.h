#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// What images and sprites are made of. Boxes and glows stretch; the rest take the largest square that fits.

namespace zarn::inline engine {

/// A rounded box, crisp at any size. Lengths are canvas units; all but the shadow lies inside the rectangle.
struct BoxStyle {
    /// A radius that makes a pill or a circle.
    static constexpr float kRound = 1e4f;

    float radius = 0;
    Color color = kWhite;
    std::optional<Color> bottomColor;  ///< Makes a vertical gradient.
    float outline = 0;
    Color outlineColor = kBlack;
    float lip = 0;                  ///< A darker edge under the face, which makes it look thick.
    std::optional<Color> lipColor;  ///< A shade of the face when absent.
    float gloss = 0;                ///< The opacity of a highlight on the upper half.
    float shadow = 0;               ///< How far it blurs.
    Vector2 shadowOffset{0, -8};
    Color shadowColor = kBlack.WithAlpha(0.3f);
};

/// A circle, a ring, or a slice of either. Angles are degrees clockwise from the top.
struct DiscArt {
    float hole = 0;  ///< The inner radius as a share of the outer.
    float from = 0;
    float to = 360;
};

/// A light that fades from the middle to the edge.
struct GlowArt {};

/// A sunburst.
struct RaysArt {
    int count = 12;
};

/// One colour emoji character.
struct EmojiArt {
    char32_t character = 0;
};

/// A white symbol made of lines with round ends and filled polygons, between -1 and 1 with y up.
struct IconArt {
    std::vector<std::vector<Vector2>> strokes;
    std::vector<std::vector<Vector2>> polygons;
    float width = 0.4f;      ///< Of the strokes.
    float rounding = 0.12f;  ///< Grows the polygons and rounds their corners.
    std::optional<Color> outlineColor;
};

/// A few white characters, as large as fit.
struct CaptionArt {
    std::string text;
    std::optional<Color> outlineColor;
};

/// Another entry of the sprite table.
struct SpriteArt {
    std::string name;
};

using Art = std::variant<BoxStyle, DiscArt, GlowArt, RaysArt, EmojiArt, IconArt, CaptionArt, SpriteArt>;

}  // namespace zarn::inline engine
