/*
 * Draws a widget mesh into a bitmap on the CPU. Rasterize takes the batches in order and hands
 * their triangles to Fill, which finds the pixels each one covers and interpolates the vertex
 * values there. Shade turns those values into a colour, reading the texture through Sample, and
 * Blend lays it over what the bitmap already holds, so later triangles cover earlier ones.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/widgets/widget_painter.h"

// The same sums as the shader in widget_renderer.cpp.

namespace zarn::inline engine {
namespace {

// Off the pixel's exact centre, so that it never lies on the edge that two triangles share.
constexpr Vector2 kSampleOffset{0.5013f, 0.5007f};

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector4 Sample(const Texture* texture, Vector2 uv) {
    if (!texture || texture->Pixels().empty()) return Vector4(0);
    const Vector2 size(texture->Width(), texture->Height());
    // Texel centres lie at halves, hence the shift. In a texture 4 wide, a u of 0.5 gives 1.5, an
    // equal mix of texels 1 and 2.
    const Vector2 point = uv * size - 0.5f, low = glm::floor(point), t = point - low;
    const auto texel = [&](float dx, float dy) {
        const glm::ivec2 at = glm::clamp(low + Vector2(dx, dy), Vector2(0), size - 1.f);
        const size_t index = (size_t{1} * at.y * texture->Width() + at.x) * 4;
        if (index >= texture->Pixels().size()) return Vector4(0);  // Above the rows that were ever set.
        const uint8_t* bytes = &texture->Pixels()[index];
        return Vector4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
    };
    return Lerp(Lerp(texel(0, 0), texel(1, 0), t.x), Lerp(texel(0, 1), texel(1, 1), t.x), t.y);
}

Vector4 Shade(const WidgetVertex& vertex, const Texture* texture) {
    const Vector4 texel = vertex.texel == Vector3(0) ? Vector4(0) : Sample(texture, vertex.point);
    const Vector2 outside = glm::max(glm::abs(vertex.point) - Vector2(vertex.box), 0.f);
    const float depth = vertex.box.z - Length(outside) + texel.a * vertex.texel.x;
    // Cover rises from 0 to 1 over one unit of depth and falls again towards box.w, so edges are
    // soft: a depth of 0.5 gives 0.5 when box.w is large.
    const float cover = glm::smoothstep(0.f, 1.f, std::min(depth, vertex.box.w - depth));
    const Vector3 grey(glm::dot(Vector3(texel), {0.3f, 0.59f, 0.11f}));
    const Vector4 picture(Lerp(Vector3(texel), grey, vertex.texel.z), texel.a);
    return vertex.color * cover * Lerp(Vector4(1), picture, vertex.texel.y);
}

void Blend(uint8_t* pixel, Vector4 color) {
    // The colour is added without being multiplied by its alpha, so it must be premultiplied. A
    // channel of 0.4 with alpha 0.5 over 100 gives 102 + 50 = 152.
    for (int c = 0; c < 4; ++c) pixel[c] = std::lround(255 * Clamp01(color[c] + pixel[c] / 255.f * (1 - color.a)));
}

void Fill(Bitmap& bitmap, const WidgetVertex& a, const WidgetVertex& b, const WidgetVertex& c,
          const WidgetBatch& batch) {
    const Vector2 toB = b.position - a.position, toC = c.position - a.position;
    const float area = Cross(toB, toC);
    // A flat triangle covers nothing, and would divide by zero below.
    if (area == 0) return;
    const Rect bounds =
        Rect{a.position + glm::min(glm::min(toB, toC), 0.f), a.position + glm::max(glm::max(toB, toC), 0.f)}
            .Intersection(batch.clip)
            .Intersection({Vector2(0), Vector2(bitmap.width, bitmap.height)});
    if (bounds.IsEmpty()) return;
    // Only point and colour are interpolated; box and texel stay those of the first vertex, so a
    // triangle's three vertices should agree on them.
    WidgetVertex vertex = a;
    for (int y = FloorToInt(bounds.min.y); y < bounds.max.y; ++y) {
        for (int x = FloorToInt(bounds.min.x); x < bounds.max.x; ++x) {
            const Vector2 offset = Vector2(x, y) + kSampleOffset - a.position;
            // Dividing by the signed area makes the shares positive inside the triangle for either
            // winding.
            const float shareB = Cross(offset, toC) / area, shareC = Cross(toB, offset) / area;
            if (shareB < 0 || shareC < 0 || shareB + shareC > 1) continue;
            vertex.point = a.point + (b.point - a.point) * shareB + (c.point - a.point) * shareC;
            vertex.color = a.color + (b.color - a.color) * shareB + (c.color - a.color) * shareC;
            Blend(bitmap.At(x, y), Shade(vertex, batch.texture));
        }
    }
}

}  // namespace

Bitmap Rasterize(const WidgetMesh& mesh, int width, int height) {
    Bitmap bitmap(width, height);
    const auto vertex = [&](size_t index) -> const WidgetVertex& { return mesh.vertices[mesh.indices[index]]; };
    for (const WidgetBatch& batch : mesh.batches) {
        for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
            Fill(bitmap, vertex(i), vertex(i + 1), vertex(i + 2), batch);
    }
    return bitmap;
}

}  // namespace zarn::inline engine
