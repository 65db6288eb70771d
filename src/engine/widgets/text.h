#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text_layout.h"

namespace zarn::inline engine {

/// A label. Its colour is that of the letters, and its alpha fades the outline and shadow too. It can be measured at
/// any time, without a window.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return text_; }
    /// With markup: see `ParseMarkup`, and `EscapeMarkup` for pieces that come from outside.
    void SetText(std::string text);
    /// Shown as it stands, for text from outside.
    void SetLiteralText(std::string text);
    /// Shows a term's translation, and follows the language until another text is set.
    void SetTerm(std::string term);
    /// What a player reads.
    std::string VisibleText() const;

    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(Vector2 align);

    /// As it shows in the present rectangle.
    const TextLayout& Layout() const;
    int LineCount() const { return Layout().lineCount; }
    /// At full size and without wrapping.
    float PreferredWidth() const;
    /// At full size and the present width.
    float PreferredHeight() const;
    /// Some of it lies outside the rectangle.
    bool Overflows() const;

    void Paint(WidgetPainter& painter) const override;
    std::optional<float> ContentSize(UiAxis axis) const override;

private:
    void OnResized() override { layout_.reset(); }
    void Show(std::string text, bool literal);
    void Invalidate();

    std::string text_;
    bool literal_ = false;
    StyledText characters_;
    TextStyle style_;
    ScopedConnection languageChanged_;
    mutable std::optional<TextLayout> layout_;
    mutable std::optional<float> preferredWidth_;
};

}  // namespace zarn::inline engine
