/*
 * Draws ribbons through points, for lines and for trails. Both renderers give world-space points
 * to the same helpers, `RibbonBounds` for the box and `SubmitRibbon` for the quads. A trail builds
 * its points itself: `BeforeDraw` records the object's path, newest first, and `DropExpired` trims
 * the old end. `points_` and `times_` must stay equally long and in step.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_atlas.h"

namespace zarn::inline engine {
namespace {

constexpr size_t kTrailPoints = 8;  // About this many are kept, however fast the frames come.

Bounds RibbonBounds(const std::vector<Vector3>& points, const RibbonStyle& style, Vector3 fallback) {
    const Vector3 first = points.empty() ? fallback : points[0];
    Bounds bounds{first, first};
    for (const Vector3& point : points) bounds.Include(point);
    return Bounds::Around(bounds.Center(), bounds.Size() + std::max(style.startWidth, style.endWidth));
}

void SubmitRibbon(DrawList& list, const Renderer& renderer, const std::vector<Vector3>& points,
                  const RibbonStyle& style) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // Turns away empty lists, single points and points that all coincide, which would divide by
    // zero below. The negated test also catches NaN.
    if (!(length > 0)) return;

    const DrawList::View& view = list.GetView();
    const Rect dot = EffectAtlas::Uv(ParticleLook::Streak);
    // The body samples only the middle column of the image; the caps run on from there to its
    // edge.
    const float u = dot.Center().x;
    list.BeginQuads(renderer, EffectAtlas::GetTexture(), DrawList::QuadLayer::Effects);
    QuadVertex lastLeft, lastRight;
    float covered = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 point = points[i], before = points[i > 0 ? i - 1 : 0];
        covered += Distance(before, point);
        // Spans both neighbours, so that the two quads meeting at a point share one slanted edge.
        // An end point has just one neighbour.
        const Vector3 along = points[std::min(i + 1, points.size() - 1)] - before;
        const Vector3 facing = style.flat ? kUp : view.orthographic ? view.forward : point - view.position;
        const float width = Lerp(style.startWidth, style.endWidth, covered / length);
        // Perpendicular to the path and to `facing`, which turns the broad side to the viewer, or
        // upwards when flat.
        const Vector3 side = Normalized(glm::cross(along, facing)) * width / 2.f;
        const Color color = Lerp(style.startColor, style.endColor, covered / length) * renderer.color;
        const ColorBytes bytes = list.QuadColor(point, color, style.additive);
        const QuadVertex left{point - side, {u, 0}, bytes}, right{point + side, {u, 1}, bytes};
        if (i > 0) list.AddQuad({lastLeft, left, right, lastRight});
        if (width > 0 && (i == 0 || i + 1 == points.size())) {
            const Vector3 cap = Normalized(along) * (i == 0 ? -width : width) / 2.f;
            list.AddQuad(
                {left, {left.position + cap, {dot.max.x, 0}, bytes}, {right.position + cap, dot.max, bytes}, right});
        }
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> world = points;
    if (worldSpace) return world;
    for (Vector3& point : world) point = Node().TransformPoint(point);
    return world;
}

Bounds LineRenderer::WorldBounds() const {
    return RibbonBounds(WorldPoints(), style, Node().Position());
}

void LineRenderer::Submit(DrawList& list) const {
    SubmitRibbon(list, *this, WorldPoints(), style);
}

void TrailRenderer::Clear() {
    points_.clear();
    times_.clear();
}

Bounds TrailRenderer::WorldBounds() const {
    return RibbonBounds(points_, style, Node().Position());
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    Clear();
}

void TrailRenderer::BeforeDraw() {
    const double now = Time::PreciseGameTime();
    // An object at rest keeps the head's old time, so its trail runs out after `seconds`.
    if (emitting && (points_.empty() || points_[0] != Node().Position())) {
        // The head follows the object until it is old enough to be left behind.
        if (points_.size() < 2 || times_[0] - times_[1] >= seconds / kTrailPoints) {
            // With 0.25 seconds, a point is left behind about every 0.03; in between, the head
            // just moves.
            points_.emplace(points_.begin());
            times_.emplace(times_.begin());
        }
        points_[0] = Node().Position();
        times_[0] = now;
    }
    // Runs even when not emitting, so that the remaining trail still expires.
    DropExpired(now);
}

// The tail slides along its last stretch, since dropping whole points would make it jump.
void TrailRenderer::DropExpired(double now) {
    const double oldest = now - seconds;
    while (!times_.empty() && times_.back() < oldest) {
        const size_t last = times_.size() - 1;
        if (last > 0 && times_[last - 1] > oldest) {
            // With `oldest` at 9.75, a last point from 9.74 and the one before it from 9.78, the
            // share is 0.01 / 0.04, so the tail moves a quarter of the way. Its time becomes
            // `oldest`, which ends the loop.
            const double share = (oldest - times_[last]) / (times_[last - 1] - times_[last]);
            points_[last] = Lerp(points_[last], points_[last - 1], static_cast<float>(share));
            times_[last] = oldest;
        } else {
            points_.pop_back();
            times_.pop_back();
        }
    }
}

void TrailRenderer::Submit(DrawList& list) const {
    SubmitRibbon(list, *this, points_, style);
}

}  // namespace zarn::inline engine
