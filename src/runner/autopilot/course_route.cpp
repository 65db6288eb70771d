/*
 * Finds a route's point at a given z with a binary search, which relies on the waypoints'
 * ascending order.
 */
#include "runner/autopilot/course_route.h"

#include <algorithm>

namespace zarn::runner {

CourseRoute::Waypoint CourseRoute::At(float z) const {
    const auto next =
        std::ranges::upper_bound(waypoints, z, {}, [](const Waypoint& point) { return point.position.z; });
    // An empty route makes `at` throw.
    if (next == waypoints.begin() || next == waypoints.end())
        return waypoints.at(next == waypoints.begin() ? 0 : waypoints.size() - 1);
    // `next` lies strictly beyond z and `last` does not, so the two differ in z even among
    // duplicates.
    const Waypoint& last = next[-1];
    const float share = InverseLerp(last.position.z, next->position.z, z);
    return {Lerp(last.position, next->position, share), Lerp(last.leeway, next->leeway, share)};
}

}  // namespace zarn::runner
