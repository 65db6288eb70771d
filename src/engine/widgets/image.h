#pragma once

#include <memory>
#include <string>

#include "engine/widgets/art.h"
#include "engine/widgets/graphic.h"

namespace zarn::inline engine {

class Texture;
struct Sprite;

/// Which way a partly filled image grows. `Radial` goes clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// Shows a sprite of the table, art made in code, or a texture, multiplied by its colour.
class Image : public Graphic {
public:
    /// A plain rectangle.
    explicit Image(Color color = kWhite) : Image(BoxStyle{}, color) {}
    explicit Image(std::string_view sprite, Color color = kWhite);
    explicit Image(Art art, Color color = kWhite);

    /// Empty while it shows something else.
    const std::string& SpriteName() const { return spriteName_; }
    /// An empty name shows nothing. A missing sprite is a console error and shows a placeholder.
    void SetSprite(std::string_view name);
    void SetArt(Art art);
    /// Null unless a box was set as its art.
    BoxStyle* Box() { return art_ ? std::get_if<BoxStyle>(&*art_) : nullptr; }
    /// Stretched over the rectangle: what a camera has drawn, for one.
    void SetTexture(std::shared_ptr<Texture> texture);

    /// Gives the widget the size of the sprite or texture.
    void SetNativeSize();

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Paint(WidgetPainter& painter) const override;
    std::optional<float> ContentSize(UiAxis axis) const override;

    FillMethod fillMethod = FillMethod::FromLeft;
    bool grey = false;

private:
    void Clear();
    std::optional<Vector2> NativeSize() const;

    std::string spriteName_;
    const Sprite* sprite_ = nullptr;
    std::optional<Art> art_;
    std::shared_ptr<Texture> texture_;
    float fillAmount_ = 1;
};

}  // namespace zarn::inline engine
