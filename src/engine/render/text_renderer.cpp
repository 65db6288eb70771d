/*
 * Draws text as one quad per glyph, centred on the object. The layout is made in ems when first
 * asked for and kept until the text changes; `size` is applied afterwards, so changing it needs no
 * new layout.
 */
#include "engine/render/text_renderer.h"

#include "engine/widgets/fonts.h"

namespace zarn::inline engine {
namespace {

// Where a glyph's distance field is cut: the lower, the fatter.
constexpr float kLetterEdge = 0.44f;
constexpr float kOutlineEdge = 0.22f;

}  // namespace

void TextRenderer::SetText(std::string text) {
    if (text != text_) layout_.reset();
    text_ = std::move(text);
}

const TextLayout& TextRenderer::Layout() const {
    if (!layout_) layout_ = TextLayout::Of(PlainCharacters(text_), {.size = 1});
    return *layout_;
}

void TextRenderer::Submit(DrawList& list) const {
    const Vector2 topLeft = Layout().size * Vector2(-0.5f, 0.5f);
    const auto drawAll = [&](Color tint, float edge, bool withEmoji) {
        for (const PlacedCharacter& placed : Layout().characters) {
            const GlyphImage glyph = Fonts::Glyph(placed.character);
            if (!glyph.region.texture || (glyph.isEmoji && !withEmoji)) continue;
            const Vector2 pen = topLeft + placed.pen;
            Draw(list, Stack::Text, {(pen + glyph.bounds.min) * size, (pen + glyph.bounds.max) * size}, glyph.region,
                 glyph.isEmoji ? kWhite.WithAlpha(color.a) : tint, glyph.isEmoji ? 0 : edge);
        }
    };
    // The outline is the same glyphs cut fatter, submitted before the letters and without emoji.
    // Multiplying the alphas makes it fade along with the text.
    if (outlineColor.a > 0) drawAll(outlineColor.WithAlpha(outlineColor.a * color.a), kOutlineEdge, false);
    drawAll(color, kLetterEdge, true);
}

}  // namespace zarn::inline engine
