/*
 * Builds distance fields in two ways that both end in `Encode`. `FieldOfMask` measures a yes-or-no
 * grid with a distance transform, while `FieldOfIcon` computes distances from the icon's lines and
 * polygons and keeps the result in the atlas. Distances are positive inside a shape and negative
 * outside until they are encoded.
 */
#include "engine/widgets/distance_field.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace zarn::inline engine {
namespace {

constexpr int kIconPixels = 96;
constexpr float kFar = 1e8f;

// Maps -reach to 0, the edge to 128 and +reach to 255, and clamps beyond. All four channels get
// the same value.
Bitmap Encode(int width, int height, float reach, const std::function<float(int, int)>& distanceInside) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::fill_n(bitmap.At(x, y), 4, std::lround(255 * Clamp01(0.5f + distanceInside(x, y) / (2 * reach))));
        }
    }
    return bitmap;
}

// One row or column of the exact squared distance transform: the lower envelope of a parabola at each cell.
void TransformLine(float* cells, int count, int stride) {
    struct Parabola {
        int at;
        float height, from;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float height = cells[i * stride];
        // A far cell has no parabola. A line of nothing but far cells stays as it is, so the pass
        // over the rows can still fill it.
        if (height >= kFar) continue;
        float from = -kFar;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the new parabola meets the last one: zeros at cells 0 and 4 meet at 16 / 8 =
            // 2. If that is no later than the last one's own start, the last is nowhere the lowest
            // and is dropped.
            from = (height + i * i - last.height - last.at * last.at) / (2 * (i - last.at));
            if (from > last.from) break;
        }
        envelope.push_back({i, height, from});
    }
    size_t lowest = 0;
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < i) ++lowest;
        const Parabola& parabola = envelope[lowest];
        cells[i * stride] = parabola.height + (i - parabola.at) * (i - parabola.at);
    }
}

void TransformGrid(std::vector<float>& grid, int width, int height) {
    // Columns first leave the squared vertical distance in each cell; the rows then add the
    // squared horizontal one and keep the smallest sum.
    for (int x = 0; x < width; ++x) TransformLine(&grid[x], height, width);
    for (int y = 0; y < height; ++y) TransformLine(&grid[y * width], width, 1);
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // A segment of no length is treated as a point, which also avoids dividing by zero.
    const float lengthSquared = glm::dot(along, along);
    return Length(point - from -
                  along * (lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0));
}

float DistanceInsidePolygon(Vector2 point, const std::vector<Vector2>& corners) {
    float distance = kFar;
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        distance = std::min(distance, DistanceToSegment(point, a, b));
        // Each crossing to the right of the point flips `inside`. The uneven comparison counts a
        // shared corner once and skips level edges, so the divisor is never zero.
        if ((a.y > point.y) != (b.y > point.y)) inside ^= point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
    }
    return inside ? distance : -distance;
}

float DistanceInsideIcon(Vector2 point, const IconArt& icon) {
    float distance = -kFar;
    for (const auto& stroke : icon.strokes) {
        for (size_t i = 0; i < stroke.size(); ++i) {
            // The first point is paired with itself, so a stroke of one point becomes a dot.
            distance = std::max(distance, icon.width / 2 - DistanceToSegment(point, stroke[i ? i - 1 : 0], stroke[i]));
        }
    }
    for (const auto& polygon : icon.polygons)
        distance = std::max(distance, icon.rounding + DistanceInsidePolygon(point, polygon));
    // The largest distance wins, which joins overlapping parts into one shape. An icon with no
    // parts stays at -kFar and encodes as 0.
    return distance;
}

// The icon's geometry is its own key, so equal icons share a field wherever they come from.
std::string KeyOf(const IconArt& icon) {
    // The number of strokes tells a stroke from a polygon with the same points. The outline colour
    // is left out because it does not change the field.
    std::string key = fmt::format("icon {} {} {}", icon.width, icon.rounding, icon.strokes.size());
    for (const auto* lines : {&icon.strokes, &icon.polygons}) {
        for (const auto& points : *lines)
            key.append(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Vector2)).append("|");
    }
    return key;
}

}  // namespace

Bitmap FieldOfMask(int width, int height, int oversampling, float reach,
                   const std::function<bool(int, int)>& isInside) {
    const int fineWidth = width * oversampling, fineHeight = height * oversampling;
    std::vector<float> toInside(fineWidth * fineHeight), toOutside(toInside.size());
    for (int y = 0; y < fineHeight; ++y) {
        // Each cell stays 0 in the grid of its own kind and starts far in the other, so a
        // transform gives its distance to the nearest cell of that kind.
        for (int x = 0; x < fineWidth; ++x) (isInside(x, y) ? toOutside : toInside)[y * fineWidth + x] = kFar;
    }
    TransformGrid(toInside, fineWidth, fineHeight);
    TransformGrid(toOutside, fineWidth, fineHeight);

    return Encode(width, height, reach, [&](int x, int y) {
        float sum = 0;
        for (int i = 0; i < oversampling * oversampling; ++i) {
            const int cell = (y * oversampling + i / oversampling) * fineWidth + x * oversampling + i % oversampling;
            // Distances run between cell centres, but the edge lies half a cell nearer. Neighbours
            // across it get 0.5 and -0.5, which average to 0.
            sum += toOutside[cell] > 0 ? std::sqrt(toOutside[cell]) - 0.5f : 0.5f - std::sqrt(toInside[cell]);
        }
        // Two factors take the mean of the samples; the third turns fine cells into pixels of the
        // result.
        return sum / (oversampling * oversampling * oversampling);
    });
}

AtlasRegion FieldOfIcon(const IconArt& icon) {
    return Atlas::Find(KeyOf(icon), [&] {
        return Encode(kIconPixels, kIconPixels, kIconReach, [&](int x, int y) {
            // Pixel centres are spread over -1.3 to 1.3, which leaves room for the field beyond
            // the icon's square: pixel 0 lies at about -1.286.
            return DistanceInsideIcon(((Vector2(x, y) + 0.5f) * (2.f / kIconPixels) - 1.f) * (1 + kIconReach), icon);
        });
    });
}

}  // namespace zarn::inline engine
