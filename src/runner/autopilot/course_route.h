#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::runner {

/// The rough line through a course, for the autopilot. It need not avoid anything that moves.
class CourseRoute : public Component {
public:
    struct Waypoint {
        Vector3 position;
        float leeway = 0;  ///< How far to either side is as good.
    };

    /// Where the line crosses `z`; its nearer end beyond them.
    Waypoint At(float z) const;

    std::vector<Waypoint> waypoints;  ///< By ascending z.
    /// Above 0, the course is an arena of this radius around the first waypoint, to stay in rather than to cross.
    float arenaRadius = 0;
};

}  // namespace zarn::runner
