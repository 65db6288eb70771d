#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/widgets/art.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace zarn::inline engine {

struct Sprite;

/// Everything is a quad whose coverage is a distance: to a rounded box, to a glyph's edge, or both trivially 1.
/// That is why one shader and one batch serve boxes, letters and pictures alike.
struct WidgetVertex {
    Vector2 position;  ///< Screen pixels.
    Vector2 point;     ///< In the texture; for a box, from its middle in widths of its soft edge.
    Vector4 color;     ///< Premultiplied.
    Vector4 box;       ///< Half the size less the corners; the coverage inside that; where a ring's hole begins.
    Vector3 texel;     ///< The weight of the texture as a distance; as a picture; how grey the picture is.
};

struct WidgetBatch {
    Texture* texture = nullptr;  ///< Null for shapes alone, which take a cheaper shader.
    Rect clip;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

struct WidgetMesh {
    std::vector<WidgetVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<WidgetBatch> batches;
};

/// Turns art and text, given in a widget's local space, into batched triangles. It needs no window.
class WidgetPainter {
public:
    /// Keeps the side that `normal` points to.
    struct Cut {
        Vector2 point;
        Vector2 normal;
        bool soft = true;
    };

    /// What is being painted with. Copy it before a change and assign it back afterwards.
    struct Brush {
        static constexpr size_t kMaxCuts = 6;

        Vector2 origin{0}, right{1, 0}, up{0, 1};  ///< Local space on the screen.
        Rect clip;
        Color tint = kWhite;
        bool grey = false;
        std::array<Cut, kMaxCuts> cuts;  // In screen space.
        size_t cutCount = 0;
    };

    void Clear();
    /// Sets the brush for a widget.
    void Begin(const Widget& widget, const WidgetState& state);

    /// Multiplies what follows. Under a grey brush, only by the colour's lightness.
    void Tint(Color color) { brush.tint = Tinted(color); }
    /// Moves, turns and scales what follows about `center`.
    void Transform(Vector2 center, float degrees, Vector2 scale = Vector2(1));
    void AddCut(const Cut& cut);
    /// Calls `paint` for the slice between two angles, in degrees clockwise from the top.
    void InSlice(Vector2 center, float from, float to, const std::function<void()>& paint);

    void Draw(const Art& art, Rect rect);
    void Draw(const Sprite& sprite, Rect rect);
    void Draw(const TextLayout& layout, const TextStyle& style, Vector2 topLeft);
    void Draw(const AtlasRegion& picture, Rect rect);

    const WidgetMesh& Mesh() const { return mesh_; }

    Brush brush;

private:
    struct BoxLayer {
        Rect rect;
        float radius = 0;
        Color top = kWhite, bottom = kWhite;
        float blur = 0;
        float ring = 0;               // Above 0, only a border of this width.
        std::optional<Rect> covered;  // Left out, since nothing of it would show.
        bool upperHalfOnly = false;
    };

    void DrawArt(const BoxStyle& style, Rect rect);
    void DrawArt(const DiscArt& disc, Rect rect);
    void DrawArt(const GlowArt& glow, Rect rect);
    void DrawArt(const RaysArt& rays, Rect rect);
    void DrawArt(const EmojiArt& emoji, Rect rect);
    void DrawArt(const IconArt& icon, Rect rect);
    void DrawArt(const CaptionArt& caption, Rect rect);
    void DrawArt(const SpriteArt& sprite, Rect rect);

    void AddBox(const BoxLayer& layer);
    void AddGlow(Rect rect, float fadingShare);
    /// `reach` is the distance that the field spans outside the edge, and `grow` moves the edge outwards.
    void AddField(const AtlasRegion& field, Rect rect, float reach, float grow, Color color);
    void AddQuad(Rect rect, Rect points, WidgetVertex like, Color top, Color bottom, Texture* texture);
    void AddPolygon(std::span<const WidgetVertex> polygon, size_t firstCut, Texture* texture);
    WidgetBatch& BatchFor(Texture* texture, float area);
    Vector2 ToScreen(Vector2 local) const { return brush.origin + brush.right * local.x + brush.up * local.y; }
    Color Tinted(Color color) const;
    float PixelsPerUnit() const;
    bool IsInClip(Rect local) const;

    WidgetMesh mesh_;
    int spriteDepth_ = 0;
};

/// Draws a mesh without GL, slowly.
Bitmap Rasterize(const WidgetMesh& mesh, int width, int height);

}  // namespace zarn::inline engine
