#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zarn::inline foundation {

struct GeomUtils {
    /// Where the endless line through two points meets a sphere: nowhere, once or twice. The meeting nearer to the
    /// middle of the two points comes first, and on a tie the one further along.
    static std::vector<Vector3> LineSphereIntersections(Vector3 linePoint0, Vector3 linePoint1, Vector3 circleCenter,
                                                        float circleRadius);
};

}  // namespace zarn::inline foundation
