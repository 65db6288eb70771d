#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/anchoring.h"

namespace zarn::inline engine {

struct TextStyle {
    float size = 40;  ///< An em, in canvas units.
    Color color = kWhite;
    Vector2 align = Align::kCenter;
    bool bold = false;
    float outline = 0;  ///< In ems, up to 0.17; 0.1 looks thick.
    Color outlineColor = Color::Hex(0x2B2350);
    float shadow = 0;                  ///< How far it drops, in ems.
    std::optional<Color> shadowColor;  ///< The outline's when absent.
    bool wrap = true;
    float minSize = 0;  ///< Above 0, the text shrinks down to this size to fit its rectangle.
    float lineSpacing = 1;
};

/// A character with what the markup around it says.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

using StyledText = std::vector<StyledCharacter>;

/// Reads nested `<color=#RRGGBB[AA]>`, `<size=N>` and `<b>`, and `<lt>` for a "<". Anything else shows as it stands.
StyledText ParseMarkup(std::string_view text);
StyledText PlainCharacters(std::string_view text);
/// Makes text from outside, such as a nickname, safe to put into markup.
std::string EscapeMarkup(std::string_view text);

struct PlacedCharacter : StyledCharacter {
    Vector2 pen;  ///< On the baseline, from the block's top-left corner; y is negative.
    float em = 0;
    float advance = 0;
};

/// Text broken into lines, which are aligned within the widest.
struct TextLayout {
    std::vector<PlacedCharacter> characters;
    Vector2 size{0};
    int lineCount = 0;
    bool brokeWord = false;  ///< A word was wider than a line.

    /// Allows for the blank above and below the letters.
    bool FitsIn(Vector2 room) const;

    /// Lines wrap at `maxWidth` when there is one; `scale` multiplies every size.
    static TextLayout Of(const StyledText& text, const TextStyle& style, std::optional<float> maxWidth = std::nullopt,
                         float scale = 1);
    /// Wrapped and shrunk for a rectangle, as far as the style allows.
    static TextLayout Fitted(const StyledText& text, const TextStyle& style, Vector2 room);
};

}  // namespace zarn::inline engine
