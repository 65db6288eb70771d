/*
 * Samples a smooth curve through the given points at construction and stores, beside the samples,
 * the summed length of the straight steps between them. A lookup by distance blends the two
 * samples around it, so movement along the curve stays nearly even however the points are spread.
 */
#include "engine/render/spline.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

constexpr int kSamplesPerSpan = 16;

/// The Catmull-Rom curve from `b` to `c`.
Vector3 Curve(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Spline::Spline(const std::vector<Vector3>& points) {
    if (points.size() < 2) throw Error("A spline needs at least two points");
    samples_ = {points[0]};
    distances_ = {0};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The end points stand in for missing neighbours: of points 0, 1 and 2, the first span
        // takes 0, 0, 1, 2 and the last 0, 1, 2, 2.
        const Vector3 before = points[i > 0 ? i - 1 : 0], after = points[std::min(i + 2, points.size() - 1)];
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSpan;
            const Vector3 sample = Curve(before, points[i], points[i + 1], after, t);
            distances_.push_back(distances_.back() + Distance(samples_.back(), sample));
            samples_.push_back(sample);
        }
    }
}

Vector3 Spline::PointAt(float distance) const {
    // Leaving the first and last entries out of the search keeps `next` and `next - 1` valid for
    // distances beyond either end.
    const size_t next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const float share = InverseLerp(distances_[next - 1], distances_[next], distance);
    return Node().TransformPoint(Lerp(samples_[next - 1], samples_[next], share));
}

void SplineFollower::SetPosition(float position) {
    position_ = position;
    Node().SetPosition(spline->PointAt(mode == Mode::Relative ? position * spline->Length() : position));
}

}  // namespace zarn::inline engine
