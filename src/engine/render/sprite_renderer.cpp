/*
 * Turns flat pictures in the world into quads for a draw list. The Submit methods work out
 * rectangles in the object's own plane, and the shared Draw places their corners in the world and
 * picks the layer and sorting offset. A sprite takes one quad; a plate takes up to nine, cut from
 * one disc picture.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/widgets/sprites.h"

namespace zarn::inline engine {
namespace {

constexpr float kStackGap = 0.05f;  // Metres, for sorting only.
constexpr int kDiscPixels = 32;
constexpr float kDiscEdge = 0.1f;

/// A distance field that falls from 1 in the middle to 0 at the sides. It shares the glyphs' texture and draw call.
Bitmap DiscField() {
    Bitmap field(kDiscPixels, kDiscPixels);
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            // Measured at pixel centres, which run from -0.97 to 0.97 across the field.
            std::fill_n(field.At(x, y), 4, ToByte(1 - Length((Vector2(x, y) + 0.5f) * (2.f / kDiscPixels) - 1.f)));
        }
    }
    return field;
}

}  // namespace

Bounds FlatRenderer::WorldBounds() const {
    // The scaled diagonal serves for all three axes, so the bounds need not follow the rotation,
    // which `faceCamera` overrides for each view.
    return Bounds::Around(Node().Position(), Vector3(Length(Extent() * Vector2(Node().WorldScale()))));
}

void FlatRenderer::Draw(DrawList& list, Stack stack, const Rect& rect, const AtlasRegion& picture, Color tint,
                        float edge) const {
    const auto [right, up] =
        faceCamera ? list.GetView().FacingAt(Node().Position()) : DrawList::View::Facing{Node().Right(), Node().Up()};
    const Vector3 scale = Node().WorldScale();
    const auto at = [&](float x, float y) { return Node().Position() + right * scale.x * x + up * scale.y * y; };
    list.BeginQuads(*this, *picture.texture, alwaysOnTop ? DrawList::QuadLayer::OnTop : DrawList::QuadLayer::Pictures,
                    static_cast<float>(stack) * kStackGap);
    list.AddQuad({at(rect.min.x, rect.min.y), at(rect.max.x, rect.min.y), at(rect.max.x, rect.max.y),
                  at(rect.min.x, rect.max.y)},
                 picture.uv, tint, 0, edge);
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite.empty()) Draw(list, Stack::Sprite, {-size / 2.f, size / 2.f}, Sprites::Picture(sprite), color);
}

// Nine slices of a disc: its quarters for the corners, and its middle stretched between them.
void PlateRenderer::Submit(DrawList& list) const {
    const Vector2 low = -size / 2.f, high = low + size * Vector2(Clamp01(fill), 1);
    // Limited by the filled part, so that opposite corners cannot overlap: a 2 by 1 plate filled
    // to 0.25 runs from -1 to -0.5, which allows a radius of 0.25.
    const float radius = std::min({cornerRadius, (high.x - low.x) / 2, size.y / 2});
    const AtlasRegion disc = Atlas::Find("world/disc", DiscField);
    const Vector2 stops[] = {low, low + radius, high - radius, high};
    const Vector2 uvStops[] = {disc.uv.min, disc.uv.Center(), disc.uv.Center(), disc.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const Vector2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            const Rect rect = slice(stops);
            // A radius of 0 leaves the corner slices empty, a full pill its middle ones, and a
            // fill of 0 all nine.
            if (rect.Size().x <= 0 || rect.Size().y <= 0) continue;
            Draw(list, Stack::Plate, rect, {disc.texture, slice(uvStops)}, color, kDiscEdge);
        }
    }
}

}  // namespace zarn::inline engine
