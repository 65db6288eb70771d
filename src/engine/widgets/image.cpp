/*
 * Draws a sprite, a piece of art or a texture over the widget's rectangle, tinted and perhaps
 * partly filled. Each setter calls `Clear` first, so at most one of the three sources is set and
 * `Paint` can simply try them in turn. Sprites and textures also report a native size to the
 * layout; art has none.
 */
#include "engine/widgets/image.h"

#include "engine/render/texture.h"
#include "engine/widgets/sprites.h"
#include "engine/widgets/widget_painter.h"

namespace zarn::inline engine {

Image::Image(std::string_view sprite, Color color) : Graphic(color, true) {
    SetSprite(sprite);
}

Image::Image(Art art, Color color) : Graphic(color, true), art_(std::move(art)) {}

void Image::SetSprite(std::string_view name) {
    // The name alone is not enough: it is empty while art or a texture is shown, and an empty name
    // must still clear those.
    if (sprite_ && name == spriteName_) return;
    Clear();
    spriteName_ = name;
    if (!name.empty()) sprite_ = &Sprites::Get(name);
}

void Image::SetArt(Art art) {
    Clear();
    art_ = std::move(art);
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    Clear();
    texture_ = std::move(texture);
}

void Image::SetNativeSize() {
    if (const std::optional<Vector2> size = NativeSize()) GetWidget().SetSize(*size);
}

void Image::Paint(WidgetPainter& painter) const {
    if (Alpha() <= 0 || fillAmount_ <= 0) return;
    painter.Tint(GetColor());
    painter.brush.grey |= grey;

    const Rect rect = GetWidget().LocalRect();
    const auto paint = [&] {
        if (sprite_) painter.Draw(*sprite_, rect);
        if (art_) painter.Draw(*art_, rect);
        if (texture_) painter.Draw(AtlasRegion{texture_.get(), {Vector2(0), Vector2(1)}}, rect);
    };
    if (fillAmount_ >= 1) return paint();

    // Each cut is a point on the edge and a direction towards the part that stays. A quarter
    // filled from the left, 200 wide, is cut 50 from the left edge.
    const Vector2 filled = rect.Size() * fillAmount_;
    switch (fillMethod) {
        case FillMethod::FromLeft: painter.AddCut({rect.min + filled, {-1, 0}}); break;
        case FillMethod::FromRight: painter.AddCut({rect.max - filled, {1, 0}}); break;
        case FillMethod::FromBottom: painter.AddCut({rect.min + filled, {0, -1}}); break;
        case FillMethod::FromTop: painter.AddCut({rect.max - filled, {0, 1}}); break;
        // `InSlice` is handed the painting itself, so this returns; falling through would draw the
        // whole image as well.
        case FillMethod::Radial: return painter.InSlice(rect.Center(), 0, 360 * fillAmount_, paint);
    }
    paint();
}

std::optional<float> Image::ContentSize(UiAxis axis) const {
    const std::optional<Vector2> size = NativeSize();
    return size ? std::optional((*size)[axis]) : std::nullopt;
}

void Image::Clear() {
    spriteName_.clear();
    sprite_ = nullptr;
    art_.reset();
    texture_.reset();
    GetWidget().MarkLayoutDirty();
}

std::optional<Vector2> Image::NativeSize() const {
    if (texture_) return Vector2(texture_->Width(), texture_->Height());
    return sprite_ ? std::optional(sprite_->nativeSize) : std::nullopt;
}

}  // namespace zarn::inline engine
