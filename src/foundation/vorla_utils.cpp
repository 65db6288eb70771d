/*
 * Works out floor areas and free tiles in the horizontal plane, and merges bounds. A Rect made
 * here holds world x in its x and world z in its y, which the point test and the tile search both
 * rely on.
 */
#include "foundation/vorla_utils.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"

namespace zarn::inline foundation {
namespace {

bool Touch(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

Rect VorlaUtils::Footprint(const BoxCollider& surface, float border) {
    // The offset of the box is scaled but not rotated, while the size comes from the world bounds.
    const Vector3 center = surface.Node().Position() + surface.Center() * surface.Node().LocalScale();
    const Vector3 half = (surface.WorldBounds().Size() - 2 * border) / 2.f;
    return {{center.x - half.x, center.z - half.z}, {center.x + half.x, center.z + half.z}};
}

bool VorlaUtils::IsPointInColliderBounds(const BoxCollider& surface, Vector3 p) {
    const Rect area = Footprint(surface);
    return area.min.x <= p.x && p.x <= area.max.x && area.min.y <= p.z && p.z <= area.max.y;
}

std::vector<Vector3> VorlaUtils::GetFreeTilesOnColliderSurface(const BoxCollider& surface,
                                                               std::span<BoxCollider* const> colliders, float size) {
    std::vector<Bounds> obstacles;
    for (const BoxCollider* collider : colliders) {
        // The floor may be in the list itself and must not block its own tiles.
        if (collider != &surface) obstacles.push_back(collider->WorldBounds());
    }

    // Drawing the area in by half a tile keeps whole tiles on the surface: a floor 10 wide with
    // size 1 gives centres from +4.5 down to -4.5 about its middle, 10 in a row.
    const Rect area = Footprint(surface, size / 2);
    std::vector<Vector3> tiles;
    for (float z = area.max.y; z >= area.min.y; --z) {
        for (float x = area.max.x; x >= area.min.x; --x) {
            // The probe is flat at height 0, so a box that hangs above the ground blocks nothing.
            // Touch counts shared edges, so a box that merely borders a tile does block it.
            const Bounds probe = Bounds::Around({x, 0, z}, {size / 2, 0, size / 2});
            if (std::ranges::none_of(obstacles, [&](const Bounds& box) { return Touch(box, probe); }))
                tiles.emplace_back(x, 0, z);
        }
    }
    return tiles;
}

void VorlaUtils::GetBoundsSize(Vector3& min, Vector3& max, std::span<const Bounds> boundses) {
    if (boundses.empty()) return;
    min = boundses.front().min;
    max = boundses.front().max;
    for (const Bounds& box : boundses) {
        min = glm::min(min, box.min);
        max = glm::max(max, box.max);
    }
}

void VorlaUtils::SetAutorotate(bool value) {
    Screen::SetAutoRotation(value);
}

}  // namespace zarn::inline foundation
