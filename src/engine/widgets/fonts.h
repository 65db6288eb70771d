#pragma once

#include <memory>

#include "engine/core/system.h"
#include "engine/widgets/atlas.h"

namespace zarn::inline engine {

/// How a character is drawn.
struct GlyphImage {
    AtlasRegion region;  ///< Without a texture for a blank.
    Rect bounds;         ///< In ems from the pen, y up from the baseline.
    /// A colour picture. Otherwise every channel holds a distance: 0.5 on the edge, and 0 at `kFieldReach` outside it.
    bool isEmoji = false;
};

/// The game's typeface, with fallbacks for other scripts and for emoji. Measuring makes no pictures.
class Fonts final : public System {
public:
    // In ems.
    static constexpr float kFieldReach = 0.22f;
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kBaseline = 0.98f;  ///< Below the top of the line; it centres capitals.

    /// Throws when a font is not installed.
    Fonts();
    ~Fonts() override;

    static float Advance(char32_t character);
    /// `pixelsPerEm` picks among the sizes of an emoji.
    static GlyphImage Glyph(char32_t character, float pixelsPerEm = 64);

    static bool HasEmoji(char32_t character);
    /// A square picture that is sharp at about this size.
    static AtlasRegion Emoji(char32_t character, float pixels);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace zarn::inline engine
