/*
 * Turns text into placed characters in two stages: markup becomes characters that carry their own
 * colour, size and boldness, then these are measured, broken into lines and given pen positions.
 * Fitting repeats the second stage at smaller scales until the result fits or the smallest allowed
 * size is reached. Lines are spans into the layout's own character vector, so placing a line
 * writes straight into the result.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/core/text.h"
#include "engine/widgets/fonts.h"

namespace zarn::inline engine {
namespace {

constexpr float kBoldSpacing = 0.04f;  // Ems.
constexpr float kShrinkStep = 0.94f;
// Without this, text in a rectangle of exactly its measured width could wrap through float error.
constexpr float kRoundingSlack = 0.05f;
constexpr float kMaxMarkupSize = 1000;
// Counts the closing ">" too, so a tag has at most 19 characters between the brackets;
// "color=#RRGGBBAA" takes 15.
constexpr size_t kLongestTag = 20;

/// The tags that are open at one place of a text.
class OpenTags {
public:
    /// False for something that is no tag of ours, or closes nothing.
    bool Apply(std::string_view tag) {
        // A depth rather than a flag, so that an inner "/b" leaves the outer bold open.
        if (tag == "b") return ++boldDepth_, true;
        if (tag == "/b") return boldDepth_ > 0 && (--boldDepth_, true);
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = Color::Parse(ValueOf(tag));
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (!tag.starts_with("size=")) return false;
        // A value that can't be parsed becomes 0, which the range check refuses, so the tag shows
        // as text.
        const float size = TryParse<float>(ValueOf(tag)).value_or(0);
        return size > 0 && size <= kMaxMarkupSize && (sizes_.push_back(size), true);
    }

    StyledCharacter Style(char32_t character) const {
        StyledCharacter styled{.character = character, .bold = boldDepth_ > 0};
        if (!colors_.empty()) styled.color = colors_.back();
        if (!sizes_.empty()) styled.size = sizes_.back();
        return styled;
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }
    static bool Pop(auto& stack) { return !stack.empty() && (stack.pop_back(), true); }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
};

using Line = std::span<PlacedCharacter>;

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\n';
}

// Returns the first line's length, including the space or newline that ends it. The break comes
// after the last space or hyphen that fitted; without one, the word is cut. With advances of 10
// and a maxWidth of 45, "ab cde" passes the limit at "d" and gives 3, while "abcdef" passes it at
// "e", gives 4 and sets brokeWord.
size_t FirstLineLength(Line text, std::optional<float> maxWidth, bool& brokeWord) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i].character;
        if (character == '\n') return i + 1;
        width += text[i].advance;
        // A line takes at least one character, however narrow the room, so the loop in
        // TextLayout::Of always moves on. A space doesn't start a new line itself, since WidthOf
        // ignores it at a line's end.
        if (i > 0 && character != ' ' && maxWidth && width > *maxWidth + kRoundingSlack) {
            brokeWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        // A hyphen that starts a word is a minus sign.
        if (character == ' ' || (character == '-' && i > 0 && text[i - 1].character != ' ')) lastBreak = i + 1;
    }
    return text.size();
}

float WidthOf(Line line) {
    while (!line.empty() && IsSpace(line.back().character)) line = line.first(line.size() - 1);
    float width = 0;
    for (const PlacedCharacter& character : line) width += character.advance;
    return width;
}

std::vector<PlacedCharacter> Measure(const StyledText& text, const TextStyle& style, float scale) {
    std::vector<PlacedCharacter> measured;
    measured.reserve(text.size());
    for (const StyledCharacter& character : text) {
        PlacedCharacter& placed = measured.emplace_back(PlacedCharacter{character});
        placed.bold |= style.bold;
        // A size from markup is scaled as well, so it shrinks with the rest: a size of 60 at scale
        // 0.5 gives an em of 30.
        placed.em = placed.size.value_or(style.size) * scale;
        float advance = Fonts::Advance(placed.character);
        if (advance > 0 && placed.bold) advance += kBoldSpacing;
        placed.advance = advance * placed.em;
    }
    return measured;
}

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    StyledText styled;
    OpenTags tags;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '<') {
            const std::u32string_view rest = std::u32string_view(characters).substr(i + 1, kLongestTag);
            const size_t length = rest.find('>');
            const std::string tag = length == rest.npos ? "" : EncodeUtf8(rest.substr(0, length));
            if (tag == "lt") styled.push_back(tags.Style('<'));
            // A "<" with no ">" within reach gives an empty tag, which Apply refuses, so the "<"
            // shows as an ordinary character.
            if (tag == "lt" || tags.Apply(tag)) {
                // Stops on the ">", and the loop's own step passes it. In "<b>x", length is 1, so
                // i goes from 0 to 2 and the loop continues with the "x" at 3.
                i += length + 1;
                continue;
            }
        }
        styled.push_back(tags.Style(characters[i]));
    }
    return styled;
}

StyledText PlainCharacters(std::string_view text) {
    StyledText styled;
    for (const char32_t character : DecodeUtf8(text)) styled.push_back({character});
    return styled;
}

std::string EscapeMarkup(std::string_view text) {
    // ParseMarkup turns each "<lt>" back into one "<". Nothing else needs replacing, as a tag can
    // start only there.
    return ReplaceAll(text, "<", "<lt>");
}

bool TextLayout::FitsIn(Vector2 room) const {
    // Measured on the first character only. Were kLineHeight 1.2, an em of 40 would let the block
    // be 8 units taller than the room.
    const float blank = characters.empty() ? 0 : characters.front().em * (Fonts::kLineHeight - 1);
    return characters.empty() || (size.x <= room.x + kRoundingSlack && size.y - blank <= room.y + kRoundingSlack);
}

TextLayout TextLayout::Of(const StyledText& text, const TextStyle& style, std::optional<float> maxWidth, float scale) {
    TextLayout layout{Measure(text, style, scale)};
    std::vector<Line> lines;
    for (Line rest = layout.characters; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(rest.first(FirstLineLength(rest, maxWidth, layout.brokeWord)));
        layout.size.x = std::max(layout.size.x, WidthOf(lines.back()));
    }

    float top = 0;
    for (const Line line : lines) {
        // The largest em sets the line's height and its one baseline, which mixed sizes share. The
        // line has at least one character, as max requires.
        const float em = std::ranges::max(line, {}, &PlacedCharacter::em).em;
        Vector2 pen((layout.size.x - WidthOf(line)) * style.align.x, -top - em * Fonts::kBaseline);
        for (PlacedCharacter& character : line) {
            character.pen = pen;
            pen.x += character.advance;
        }
        layout.size.y = top + em * Fonts::kLineHeight;
        top += em * Fonts::kLineHeight * style.lineSpacing;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

TextLayout TextLayout::Fitted(const StyledText& text, const TextStyle& style, Vector2 room) {
    const float minScale = style.minSize > 0 && style.minSize < style.size ? style.minSize / style.size : 1;
    // The max makes the last step land on minScale exactly, which ends the loop. Size 40 with
    // minSize 30 tries 1, 0.94, 0.884, 0.831, 0.781 and 0.75.
    for (float scale = 1;; scale = std::max(scale * kShrinkStep, minScale)) {
        TextLayout layout = Of(text, style, style.wrap ? std::optional(room.x) : std::nullopt, scale);
        // A cut word counts as not fitting, because smaller letters may keep it whole. At minScale
        // the layout is returned whether it fits or not.
        if (scale <= minScale || (layout.FitsIn(room) && !layout.brokeWord)) return layout;
    }
}

}  // namespace zarn::inline engine
