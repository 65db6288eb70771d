/*
 * Keeps a label's text as parsed characters and turns them into a layout only when something asks
 * for one. Changes to the text or style go through Invalidate, which drops the cached layout and
 * width and reports the change to the widget's layout; measuring and painting then rebuild what
 * they need. A new widget size drops only the layout, since the preferred width doesn't depend on
 * it.
 */
#include "engine/widgets/text.h"

#include "engine/core/localization.h"
#include "engine/core/text.h"
#include "engine/widgets/widget_painter.h"

namespace zarn::inline engine {

Text::Text(std::string text, const TextStyle& style) : Graphic(style.color, false), style_(style) {
    Show(std::move(text), false);
}

void Text::SetText(std::string text) {
    // Comes first, so that a later change of language can't replace this text with the former
    // term's translation.
    languageChanged_.Disconnect();
    Show(std::move(text), false);
}

void Text::SetLiteralText(std::string text) {
    languageChanged_.Disconnect();
    Show(std::move(text), true);
}

void Text::SetTerm(std::string term) {
    const auto translate = [this, term = std::move(term)] { Show(Localization::Translate(term), false); };
    translate();
    languageChanged_ = Localization::LanguageChanged().Subscribe(this, translate);
}

std::string Text::VisibleText() const {
    std::u32string visible;
    for (const StyledCharacter& styled : characters_) visible += styled.character;
    return EncodeUtf8(visible);
}

TextStyle Text::Style() const {
    TextStyle style = style_;
    // Graphic holds the current colour; the one in style_ may be out of date.
    style.color = GetColor();
    return style;
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style;
    SetColor(style.color);
    Invalidate();
}

void Text::SetFontSize(float size) {
    style_.size = size;
    Invalidate();
}

void Text::SetAlignment(Vector2 align) {
    style_.align = align;
    Invalidate();
}

const TextLayout& Text::Layout() const {
    if (!layout_) layout_ = TextLayout::Fitted(characters_, style_, GetWidget().Size());
    return *layout_;
}

float Text::PreferredWidth() const {
    if (!preferredWidth_) preferredWidth_ = TextLayout::Of(characters_, style_).size.x;
    return *preferredWidth_;
}

float Text::PreferredHeight() const {
    // Without a minSize the fitted layout is at full size already, so the cached one serves.
    // Otherwise it may have been shrunk, and the text is measured afresh.
    if (style_.minSize <= 0) return Layout().size.y;
    return TextLayout::Of(characters_, style_, style_.wrap ? std::optional(GetWidget().Width()) : std::nullopt).size.y;
}

bool Text::Overflows() const {
    return !Layout().FitsIn(GetWidget().Size());
}

void Text::Paint(WidgetPainter& painter) const {
    if (Alpha() <= 0 || characters_.empty()) return;
    const TextLayout& layout = Layout();
    const Rect rect = GetWidget().LocalRect();
    // Pens count down from the block's top, so the origin is its top-left corner. A block 40 high
    // in a rectangle 100 high, with align.y 0.5, has its bottom at 30 and its origin at 70.
    painter.Draw(layout, Style(), rect.min + (rect.Size() - layout.size) * style_.align + Vector2(0, layout.size.y));
}

std::optional<float> Text::ContentSize(UiAxis axis) const {
    return axis == kHorizontal ? PreferredWidth() : PreferredHeight();
}

void Text::Show(std::string text, bool literal) {
    // Setting the same text again keeps the cached layout. The literal flag counts too, because
    // one string can parse differently with and without markup.
    if (text == text_ && literal == literal_) return;
    text_ = std::move(text);
    literal_ = literal;
    characters_ = literal ? PlainCharacters(text_) : ParseMarkup(text_);
    Invalidate();
}

void Text::Invalidate() {
    layout_.reset();
    preferredWidth_.reset();
    GetWidget().MarkLayoutDirty();
}

}  // namespace zarn::inline engine
