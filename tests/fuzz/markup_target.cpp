/*
 * Feeds label markup to the parser and the layout, and checks what comes out. An input is one
 * shape byte, which sets the style and the room, followed by the text. The text is first parsed as
 * markup and laid out, then escaped and parsed again, which must give its plain characters. The
 * seeds use the same form, so the shape byte varies from word to word.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/widgets/text_layout.h"
#include "tests/fuzz/fuzz_target.h"

namespace zarn::fuzz {
namespace {

// Texts of different length compare unequal too, so a lost or added character is caught as well as
// a changed style.
bool SameCharacters(const StyledText& a, const StyledText& b) {
    return std::ranges::equal(a, b, [](const StyledCharacter& x, const StyledCharacter& y) {
        return x.character == y.character && x.color == y.color && x.size == y.size && x.bold == y.bold;
    });
}

bool IsFinite(Vector2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y);
}

/// A label lays out any text, in any room its style allows, with finite figures.
void CheckLayout(const StyledText& text, uint8_t shape) {
    // One byte sets every figure here, and its bits are shared. For 193 (0xC1) the size is 10 + 13
    // = 23, bold and wrap are on, there is no minimum size as 193 % 3 is 1, and the room is 57 by
    // 140.
    const TextStyle style{.size = 10.0f + shape % 60,
                          .bold = (shape & 0x40) != 0,
                          .wrap = (shape & 0x80) != 0,
                          .minSize = shape % 3 == 0 ? 8.0f : 0.0f};
    const Vector2 room{20.0f + 37.0f * (shape % 16), 40.0f + 25.0f * (shape % 7)};
    const TextLayout fitted = TextLayout::Fitted(text, style, room);
    if (!IsFinite(fitted.size)) Fault("a layout has no finite size");
    // Wrapping and shrinking may move characters but must keep their number, as each placed
    // character stands for one of the text.
    if (fitted.characters.size() != text.size()) Fault("a layout lost characters");
    for (const PlacedCharacter& character : fitted.characters)
        if (!std::isfinite(character.pen.x) || !std::isfinite(character.pen.y)) Fault("a character has no place");
}

void Run(ByteSpan input) {
    if (input.empty()) return;
    const std::string text = TextOf(input.subspan(1));
    const StyledText styled = ParseMarkup(text);
    CheckLayout(styled, input[0]);
    // Text from outside, escaped, shows exactly as it came.
    if (!SameCharacters(ParseMarkup(EscapeMarkup(text)), PlainCharacters(text)))
        Fault("escaped text does not show as it came");
}

/// Every word of the game, as the labels receive them.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds = {Tagged(0, BytesOf("<color=#FFD54AFF>x<size=60><b>2</b></size></color> <lt>b>"))};
    for (const auto& file : FilesUnder(Assets::Root() / "terms")) {
        const auto terms =
            nlohmann::json::parse(Assets::Read(std::filesystem::relative(file, Assets::Root()).string()));
        // Counts up before each word, so a file's first word gets shape 1; past 255 it wraps to 0.
        uint8_t shape = 0;
        for (const auto& languages : terms) {
            for (const auto& word : languages)
                if (word.is_string()) seeds.push_back(Tagged(++shape, BytesOf(word.get<std::string>())));
        }
    }
    return seeds;
}

}  // namespace

Target MarkupTarget() {
    return {
        .name = "markup",
        .about = "the markup in labels: colours, sizes and bold, laid out in a rectangle",
        .prepare = [] {},
        .seeds = Seeds,
        .run = Run,
    };
}

}  // namespace zarn::fuzz
