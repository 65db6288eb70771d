#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"

namespace zarn::inline engine {

/// Centred text in the world.
class TextRenderer : public FlatRenderer {
public:
    /// `size` is the height of a line in metres.
    explicit TextRenderer(std::string text = {}, float size = 0.4f) : size(size), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// The width and height of the text in metres.
    Vector2 Extent() const;
    Bounds WorldBounds() const override;

    float size;
    Color outlineColor = Color::Hex(0x2B2350);  ///< Clear for none.

private:
    void Submit(DrawList& list) const override;

    std::string text_;
};

}  // namespace zarn::inline engine
