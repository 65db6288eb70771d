/*
 * Breaks art, sprites and text down into triangles in screen pixels, batched in the order they are
 * drawn. Begin points the brush at a widget, the Draw and DrawArt overloads reduce what they get
 * to boxes, glows, distance fields and pictures, and AddQuad places and colours the corners of
 * each. AddPolygon then trims the shape by the brush's cuts and appends it to the mesh. These
 * steps share the brush, so code that changes it for one layer puts it back. The mesh grows until
 * Clear.
 */
#include "engine/widgets/widget_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/distance_field.h"
#include "engine/widgets/fonts.h"
#include "engine/widgets/sprites.h"

namespace zarn::inline engine {
namespace {

constexpr float kEdgePixels = 1.3f;
// Stands for no limit in WidgetVertex::box: as a half size it keeps the distance at 0, and as the
// start of a ring's hole it is never reached.
constexpr float kEndless = 1e4f;
constexpr float kLargeArea = 120 * 120;  // Pixels from which a shape is worth its own draw call, or leaving out.
constexpr int kMaxSpriteDepth = 8;

// How far letters are grown, in ems: the typeface alone is too light for a game.
constexpr float kRegularWeight = 0.012f;
constexpr float kBoldWeight = 0.034f;
constexpr float kIconOutline = 0.17f;

float Luminance(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

Rect Grown(Rect rect, float by) {
    return {rect.min - by, rect.max + by};
}

float HalfSide(Rect rect) {
    return std::min(rect.Size().x, rect.Size().y) / 2;
}

Rect SquareIn(Rect rect) {
    return {rect.Center() - HalfSide(rect), rect.Center() + HalfSide(rect)};
}

// Counter-clockwise from the lower left. AddQuad relies on the two bottom corners coming first,
// and AddPolygon on the first and third being opposite.
std::array<Vector2, 4> CornersOf(Rect rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

WidgetVertex Between(const WidgetVertex& a, const WidgetVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.point, b.point, t), Lerp(a.color, b.color, t), a.box, a.texel};
}

/// The part of a convex polygon that lies on the kept side of a line.
std::vector<WidgetVertex> Kept(std::span<const WidgetVertex> polygon, Vector2 point, Vector2 normal) {
    std::vector<WidgetVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const WidgetVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = glm::dot(a.position - point, normal), depthB = glm::dot(b.position - point, normal);
        if (depthA >= 0) kept.push_back(a);
        // An edge that crosses the line adds a point on it: depths 3 and -1 give t = 3 / 4. The
        // signs differ here, so the divisor is not 0.
        if ((depthA >= 0) != (depthB >= 0)) kept.push_back(Between(a, b, depthA / (depthA - depthB)));
    }
    return kept;
}

}  // namespace

void WidgetPainter::Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
    mesh_.batches.clear();
}

void WidgetPainter::Begin(const Widget& widget, const WidgetState& state) {
    const Matrix4& matrix = widget.Node().LocalToWorld();
    // The matrix columns are the local axes and origin in pixels. The origin is scaled too, so
    // drawScale works about the screen's corner, and any other fixed point has to come from
    // drawOffset.
    brush.origin = Vector2(matrix[3]) * state.drawScale + state.drawOffset;
    brush.right = Vector2(matrix[0]) * state.drawScale;
    brush.up = Vector2(matrix[1]) * state.drawScale;
    brush.clip = state.clip;
    brush.tint = state.tint;
    brush.grey = state.grey;
    brush.cutCount = 0;
}

void WidgetPainter::Transform(Vector2 center, float degrees, Vector2 scale) {
    const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    // Noted before the axes change, so that the origin can be shifted afterwards to bring the
    // center back to the same pixel. Positive degrees turn right towards up.
    const Vector2 fixed = ToScreen(center);
    const Vector2 right = (brush.right * cosine + brush.up * sine) * scale.x;
    brush.up = (brush.up * cosine - brush.right * sine) * scale.y;
    brush.right = right;
    brush.origin += fixed - ToScreen(center);
}

void WidgetPainter::AddCut(const Cut& cut) {
    // Under uneven scaling a transformed normal no longer stands square to its line, so the line's
    // direction is transformed and the normal rebuilt from it. Mirroring would flip the kept side,
    // hence the sign. AddPolygon measures pixels along the normal, so it needs unit length.
    const Vector2 along = brush.right * -cut.normal.y + brush.up * cut.normal.x;
    const Vector2 normal = Normalized(Vector2(along.y, -along.x));
    const bool mirrored = brush.right.x * brush.up.y < brush.right.y * brush.up.x;
    // A cut beyond kMaxCuts makes at() throw before the count goes up.
    brush.cuts.at(brush.cutCount) = {ToScreen(cut.point), mirrored ? -normal : normal, cut.soft};
    ++brush.cutCount;
}

void WidgetPainter::InSlice(Vector2 center, float from, float to, const std::function<void()>& paint) {
    const auto clockwise = [](float degrees) {
        return Vector2(std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad));
    };
    const auto wedge = [&](float start, bool softStart, float end, bool softEnd) {
        AddCut({center, clockwise(start), softStart});
        AddCut({center, -clockwise(end), softEnd});
        paint();
        brush.cutCount -= 2;
    };
    if (to - from >= 360) {
        paint();
    } else if (to - from >= 180) {
        // Two cuts bound at most half a turn, so a wider slice is painted as two wedges and paint
        // runs twice. From 0 to 270 they meet at 135, where both cuts are hard, since soft ones
        // would overlap there.
        wedge(from, true, (from + to) / 2, false);
        wedge((from + to) / 2, false, to, true);
    } else if (to > from) {
        wedge(from, true, to, true);
    }
}

void WidgetPainter::Draw(const Art& art, Rect rect) {
    if (HalfSide(rect) > 0 && PixelsPerUnit() > 0) std::visit([&](const auto& kind) { DrawArt(kind, rect); }, art);
}

void WidgetPainter::Draw(const Sprite& sprite, Rect rect) {
    const Brush outer = brush;
    for (const SpriteLayer& layer : sprite.layers) {
        // Offset and scale are shares of the rectangle. In one from 0 to 100, offset 0.25 and
        // scale -0.5 give 50 to 100, mirrored: the size takes the absolute value, the brush the
        // sign.
        const Vector2 center = rect.Center() + layer.offset * rect.Size();
        const Vector2 half = glm::abs(layer.scale) * rect.Size() / 2.f;
        // Comes before the layer's own grey is set, so that a grey layer can still be tinted with
        // a colour.
        Tint(layer.color);
        brush.grey |= layer.grey;
        Transform(center, layer.rotation, glm::sign(layer.scale));
        Draw(layer.art, {center - half, center + half});
        brush = outer;
    }
}

void WidgetPainter::Draw(const TextLayout& layout, const TextStyle& style, Vector2 topLeft) {
    const Rect block{topLeft - Vector2(0, layout.size.y), topLeft + Vector2(layout.size.x, 0)};
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit <= 0 || !IsInClip(Grown(block, style.size / 2))) return;

    // Whole passes, so that no letter's outline covers its neighbour.
    const auto pass = [&](float drop, float grow, std::optional<Color> backing) {
        for (const PlacedCharacter& placed : layout.characters) {
            const GlyphImage glyph = Fonts::Glyph(placed.character, placed.em * pixelsPerUnit);
            if (!glyph.region.texture || (glyph.isEmoji && backing)) continue;
            const Vector2 pen = topLeft + placed.pen - Vector2(0, drop * placed.em);
            const Rect rect{pen + glyph.bounds.min * placed.em, pen + glyph.bounds.max * placed.em};
            const float alpha = style.color.a * (placed.color ? placed.color->a : 1);
            const Color color =
                backing ? backing->WithAlpha(backing->a * alpha) : placed.color.value_or(style.color).WithAlpha(alpha);
            if (glyph.isEmoji) {
                // Pictures are drawn in white, so the letter's alpha can only come in through the
                // tint.
                const float outerAlpha = std::exchange(brush.tint.a, brush.tint.a * alpha);
                Draw(glyph.region, rect);
                brush.tint.a = outerAlpha;
            } else {
                const float weight = placed.bold ? kBoldWeight : kRegularWeight;
                AddField(glyph.region, rect, Fonts::kFieldReach * placed.em, (weight + grow) * placed.em, color);
            }
        }
    };
    // From back to front. The shadow is the outlined shape, moved down by style.shadow ems.
    if (style.shadow != 0) pass(style.shadow, style.outline, style.shadowColor.value_or(style.outlineColor));
    if (style.outline > 0) pass(0, style.outline, style.outlineColor);
    pass(0, 0, std::nullopt);
}

void WidgetPainter::Draw(const AtlasRegion& picture, Rect rect) {
    if (!picture.texture) return;
    const WidgetVertex like{.box{kEndless, kEndless, 1, kEndless}, .texel{0, 1, brush.grey}};
    AddQuad(rect, picture.uv, like, kWhite, kWhite, picture.texture);
}

void WidgetPainter::DrawArt(const BoxStyle& style, Rect rect) {
    constexpr float kLipShade = 0.28f;
    constexpr float kCornerBite = 0.3f;  // How far a round corner reaches in along each side, at its middle.
    const Color bottom = style.bottomColor.value_or(style.color);
    const float radius = std::min(style.radius, HalfSide(rect));
    // Lies inside the rounded corners, the outline and their soft edges, so shadow and outline can
    // leave it out. With radius 20, outline 4 and one pixel per unit, the inset is 6 + 4 + 2.6 =
    // 12.6.
    const Rect interior = Grown(rect, -radius * kCornerBite - style.outline - 2 * kEdgePixels / PixelsPerUnit());

    if (style.shadow > 0) {
        // The shadow shows through a translucent face, so its middle is left out only under an
        // opaque one.
        const bool opaque = std::min(style.color.a, bottom.a) * brush.tint.a >= 1;
        AddBox({.rect{rect.min + style.shadowOffset, rect.max + style.shadowOffset},
                .radius = radius,
                .top = style.shadowColor,
                .bottom = style.shadowColor,
                .blur = style.shadow,
                .covered = opaque ? std::optional(interior) : std::nullopt});
    }

    // The face reaches half-way under the outline, so that neither a gap nor a fringe shows.
    Rect face = Grown(rect, -style.outline / 2);
    const float faceRadius = std::max(radius - style.outline / 2, 0.f);
    if (style.lip > 0) {
        const Color color = style.lipColor.value_or(bottom.Darker(kLipShade));
        // The lip reaches up behind the face by twice the corner radius, to fill in below its
        // rounded corners. From 0, with outline 4, lip 6 and face radius 10, the lip spans 2 to 30
        // and the face starts at 10.
        const float faceBottom = rect.min.y + style.outline + style.lip;
        AddBox({{face.min, {face.max.x, std::min(face.max.y, faceBottom + 2 * faceRadius)}}, faceRadius, color, color});
        face.min.y = faceBottom;
    }
    AddBox({face, faceRadius, style.color, bottom});

    if (style.gloss > 0) {
        const float inset = style.outline / 2 + std::min(HalfSide(face) * 0.16f, 8.f);
        AddBox({.rect = Grown(face, -inset),
                .radius = std::max(faceRadius - inset, 0.f),
                .top = kWhite.WithAlpha(style.gloss),
                .bottom = kWhite.WithAlpha(style.gloss / 5),
                .upperHalfOnly = true});
    }
    if (style.outline > 0) {
        AddBox({.rect = rect,
                .radius = radius,
                .top = style.outlineColor,
                .bottom = style.outlineColor,
                .ring = style.outline,
                .covered = interior});
    }
}

void WidgetPainter::DrawArt(const DiscArt& disc, Rect rect) {
    const float radius = HalfSide(rect);
    InSlice(rect.Center(), disc.from, disc.to, [&] {
        AddBox({.rect = SquareIn(rect), .radius = radius, .ring = disc.hole > 0 ? radius * (1 - disc.hole) : 0});
    });
}

void WidgetPainter::DrawArt(const GlowArt&, Rect rect) {
    AddGlow(rect, 1);
}

void WidgetPainter::DrawArt(const RaysArt& rays, Rect rect) {
    constexpr float kFadingShare = 0.7f;
    const float period = 360.f / rays.count;
    // Each ray fills half of its period, the first one centred on the top. With 12 rays they span
    // -7.5 to 7.5 degrees, then 22.5 to 37.5.
    for (int i = 0; i < rays.count; ++i)
        InSlice(rect.Center(), (i - 0.25f) * period, (i + 0.25f) * period,
                [&] { AddGlow(SquareIn(rect), kFadingShare); });
}

void WidgetPainter::DrawArt(const EmojiArt& emoji, Rect rect) {
    if (IsInClip(rect)) Draw(Fonts::Emoji(emoji.character, 2 * HalfSide(rect) * PixelsPerUnit()), SquareIn(rect));
}

void WidgetPainter::DrawArt(const IconArt& icon, Rect rect) {
    const float unit = HalfSide(rect);
    const Rect field = Grown(SquareIn(rect), kIconReach * unit);
    if (!IsInClip(field)) return;
    const AtlasRegion region = FieldOfIcon(icon);
    if (icon.outlineColor) AddField(region, field, kIconReach * unit, kIconOutline * unit, *icon.outlineColor);
    AddField(region, field, kIconReach * unit, 0, kWhite);
}

void WidgetPainter::DrawArt(const CaptionArt& caption, Rect rect) {
    TextStyle style{.size = rect.Size().y, .bold = true, .outline = caption.outlineColor ? 0.1f : 0};
    style.outlineColor = caption.outlineColor.value_or(kClear);
    const StyledText characters = PlainCharacters(caption.text);
    // Measured at full height first, then laid out again to fit: text 200 wide in a rectangle of
    // 100 gets scale 0.5. It is never enlarged.
    const float scale = std::min(1.f, rect.Size().x / TextLayout::Of(characters, style).size.x);
    const TextLayout layout = TextLayout::Of(characters, style, std::nullopt, scale);
    Draw(layout, style, rect.Center() + layout.size * Vector2(-0.5f, 0.5f));
}

void WidgetPainter::DrawArt(const SpriteArt& sprite, Rect rect) {
    // A sprite's layers may hold sprites, even the same one. The depth count ends such a loop, and
    // deeper levels draw nothing.
    if (spriteDepth_ >= kMaxSpriteDepth) return;
    ++spriteDepth_;
    Draw(Sprites::Get(sprite.name), rect);
    --spriteDepth_;
}

void WidgetPainter::AddBox(const BoxLayer& layer) {
    if (HalfSide(layer.rect) <= 0 || (layer.top.a <= 0 && layer.bottom.a <= 0)) return;
    const bool upright = brush.right.y == 0 && brush.up.x == 0;
    const float pixelsPerUnit = PixelsPerUnit();
    const float edge = std::max(kEdgePixels / pixelsPerUnit, layer.blur);
    if (upright && layer.radius <= 0 && layer.ring <= 0 && layer.blur <= 0 && !layer.upperHalfOnly &&
        HalfSide(layer.rect) > edge) {
        // Hard edges, so that pages and backgrounds meet without a seam.
        return AddQuad(layer.rect, {}, {.box{0, 0, 1, kEndless}}, layer.top, layer.bottom, nullptr);
    }

    // Inside the core the depth stops growing at box.z. A ring needs a radius of at least ring +
    // edge / 2 for box.z to reach box.w, which leaves its hole empty.
    const float radius = std::min(std::max(layer.radius, layer.ring + edge / 2), HalfSide(layer.rect));
    // Counted in edge widths. The 0.5 puts the true edge at half coverage: radius 13 and edge 1.3
    // give 10.5, less a distance of 10 at the edge.
    const WidgetVertex like{.box{(layer.rect.Size() / 2.f - radius) / edge, radius / edge + 0.5f,
                                 layer.ring > 0 ? layer.ring / edge + 1 : kEndless}};
    const Rect whole = Grown(layer.rect, edge / 2);
    // Coordinates count from the middle of the whole, so that the pieces fit together. Each piece
    // runs the full gradient from top to bottom, though, so `covered` suits layers of one colour
    // only.
    const auto add = [&](Rect part) {
        const Rect points{(part.min - whole.Center()) / edge, (part.max - whole.Center()) / edge};
        AddQuad(part, points, like, layer.top, layer.bottom, nullptr);
    };

    if (layer.upperHalfOnly) return add({{whole.min.x, whole.Center().y}, whole.max});
    const Rect hole = layer.covered ? layer.covered->Intersection(whole) : Rect{};
    if (!upright || hole.Size().x * hole.Size().y * pixelsPerUnit * pixelsPerUnit < kLargeArea) return add(whole);
    add({whole.min, {whole.max.x, hole.min.y}});
    add({{whole.min.x, hole.max.y}, whole.max});
    add({{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    add({{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}});
}

void WidgetPainter::AddGlow(Rect rect, float fadingShare) {
    // Coverage is full up to radius - 1 from the middle and 0 at radius. A share of 0.7 gives
    // 1.43, so the fade starts 0.3 of the way out.
    const float radius = 1 / fadingShare;
    AddQuad(rect, {Vector2(-radius), Vector2(radius)}, {.box{0, 0, radius, kEndless}}, kWhite, kWhite, nullptr);
}

void WidgetPainter::AddField(const AtlasRegion& field, Rect rect, float reach, float grow, Color color) {
    // The field's alpha is 0 at `reach` outside the edge and 0.5 on it. With reach 4, grow 1 and
    // one edge per unit, the depth is -2.5 + 8 * alpha, which is half covered at 0.375, 1 unit
    // outside.
    const float edgesPerUnit = PixelsPerUnit() / kEdgePixels;
    // Never above 0 where the field ends, or the quad's corners would show.
    const float atZero = std::min((grow - reach) * edgesPerUnit + 0.5f, 0.f);
    const WidgetVertex like{.box{kEndless, kEndless, atZero, kEndless}, .texel{2 * reach * edgesPerUnit, 0, 0}};
    AddQuad(rect, field.uv, like, color, color, field.texture);
}

void WidgetPainter::AddQuad(Rect rect, Rect points, WidgetVertex like, Color top, Color bottom, Texture* texture) {
    if (!IsInClip(rect)) return;
    const auto shade = [&](Color color) {
        color = Tinted(color);
        return Vector4(color.r, color.g, color.b, 1) * Clamp01(color.a);
    };
    const std::array<Vector4, 2> colors{shade(bottom), shade(top)};
    const auto corners = CornersOf(rect), cornerPoints = CornersOf(points);
    std::array<WidgetVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i)
        quad[i] = {ToScreen(corners[i]), cornerPoints[i], colors[i / 2], like.box, like.texel};
    AddPolygon(quad, 0, texture);
}

void WidgetPainter::AddPolygon(std::span<const WidgetVertex> polygon, size_t firstCut, Texture* texture) {
    if (polygon.size() < 3) return;
    // Cuts apply one after another, each to what the last one left. A soft cut sends on two
    // pieces, the kept part and its fringe.
    if (firstCut < brush.cutCount) {
        const Cut& cut = brush.cuts[firstCut];
        AddPolygon(Kept(polygon, cut.point, cut.normal), firstCut + 1, texture);
        if (!cut.soft) return;
        // The pixel beyond the cut fades out. It lies outside, so that neighbouring slices leave no gap.
        auto fringe = Kept(Kept(polygon, cut.point, -cut.normal), cut.point - cut.normal, cut.normal);
        // The product is 0 on the cut and -1 a pixel beyond, so the colour fades from whole to
        // nothing.
        for (WidgetVertex& vertex : fringe)
            vertex.color *= Clamp01(1 + glm::dot(vertex.position - cut.point, cut.normal));
        return AddPolygon(fringe, firstCut + 1, texture);
    }

    const Vector2 span = polygon[2].position - polygon[0].position;
    // Fetched before the indices are added, because a new batch takes its firstIndex from their
    // present number.
    WidgetBatch& batch = BatchFor(texture, std::abs(span.x * span.y));
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), polygon.begin(), polygon.end());
    for (uint32_t i = 2; i < polygon.size(); ++i)
        mesh_.indices.insert(mesh_.indices.end(), {first, first + i - 1, first + i});
    batch.indexCount = mesh_.indices.size() - batch.firstIndex;
}

// A small shape rides along in a textured batch; a large one is cheaper in a batch that reads no texture.
WidgetBatch& WidgetPainter::BatchFor(Texture* texture, float area) {
    // Only the last batch can grow, as joining an earlier one would change what covers what.
    // Shapes have texel weights of 0, so a texture they ride along with does not show.
    if (!mesh_.batches.empty()) {
        WidgetBatch& last = mesh_.batches.back();
        if (last.clip == brush.clip && (last.texture == texture || (!texture && area < kLargeArea))) return last;
    }
    return mesh_.batches.emplace_back(WidgetBatch{texture, brush.clip, mesh_.indices.size()});
}

Color WidgetPainter::Tinted(Color color) const {
    // Grey comes before the tint, so a grey brush still takes on the tint's colour.
    if (brush.grey) color.r = color.g = color.b = Luminance(color);
    return color * brush.tint;
}

float WidgetPainter::PixelsPerUnit() const {
    return std::sqrt(std::abs(brush.right.x * brush.up.y - brush.right.y * brush.up.x));
}

bool WidgetPainter::IsInClip(Rect local) const {
    // Tests the upright box around the turned rectangle, so a shape just outside the clip may
    // still pass.
    const Vector2 center = ToScreen(local.Center());
    const Vector2 half = (glm::abs(brush.right) * local.Size().x + glm::abs(brush.up) * local.Size().y) / 2.f;
    return !brush.clip.Intersection({center - half, center + half}).IsEmpty();
}

}  // namespace zarn::inline engine
