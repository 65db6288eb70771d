/*
 * Puts the line's equation into the sphere's and solves the resulting quadratic for `t`, which is
 * 0 at the first point and 1 at the second.
 */
#include "foundation/numbers/geom_utils.h"

#include <cmath>

namespace zarn::inline foundation {

std::vector<Vector3> GeomUtils::LineSphereIntersections(Vector3 linePoint0, Vector3 linePoint1, Vector3 circleCenter,
                                                        float circleRadius) {
    using glm::dot;
    const Vector3 along = linePoint1 - linePoint0;
    const float a = dot(along, along);
    const float b = 2 * (dot(linePoint0, along) - dot(along, circleCenter));
    const float c = dot(circleCenter, circleCenter) + dot(linePoint0, linePoint0) - 2 * dot(linePoint0, circleCenter) -
                    circleRadius * circleRadius;
    const float discriminant = b * b - 4 * a * c;
    // Two equal points make no line, and would give a point of NaNs.
    if (discriminant < 0 || a == 0) return {};

    const double root = std::sqrt(static_cast<double>(discriminant));
    const auto t1 = static_cast<float>((-b - root) / (2 * a));
    const auto t2 = static_cast<float>((-b + root) / (2 * a));
    const auto pointAt = [&](float t) { return linePoint1 * t + linePoint0 * (1 - t); };
    if (discriminant == 0) return {pointAt(t1)};
    // The middle of the two points is t = 0.5. For a line from x = 0 to x = 4 and a sphere of
    // radius 1 around x = 3, t1 is 0.5 and t2 is 1, so x = 2 comes before x = 4.
    if (std::abs(t1 - 0.5f) < std::abs(t2 - 0.5f)) return {pointAt(t1), pointAt(t2)};
    return {pointAt(t2), pointAt(t1)};
}

}  // namespace zarn::inline foundation
