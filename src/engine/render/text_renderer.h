#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text_layout.h"

namespace zarn::inline engine {

/// Centred text in the world.
class TextRenderer : public FlatRenderer {
public:
    /// `size` is an em in metres.
    explicit TextRenderer(std::string text = {}, float size = 0.4f) : size(size) { SetText(std::move(text)); }

    const std::string& Text() const { return text_; }
    /// It shows as it stands, without markup.
    void SetText(std::string text);
    Vector2 Extent() const override { return Layout().size * size; }

    float size;
    Color outlineColor = Color::Hex(0x2B2350);  ///< Clear for none.

private:
    void Submit(DrawList& list) const override;
    /// In ems.
    const TextLayout& Layout() const;

    std::string text_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace zarn::inline engine
