/*
 * Converts between places on a level's grid and world positions, and gives placements and scenery
 * a readable text.
 */
#include "config/combat/placements.h"

#include <cmath>

#include "engine/core/format.h"

namespace zarn::config {

Vector3 RelativeVector2::ToVector3(Vector3 gridOrigin) const {
    // The stretch per axis is 1 + (1 - 0.92) = 1.08, so x = 5 lands 5.4 units from the origin.
    constexpr float kGap = 1 - SIZE;
    return {gridOrigin.x + (x + x * kGap), 0, gridOrigin.z - (y + y * kGap)};
}

RelativeVector2 RelativeVector2::FromWorld(Vector3 position, Vector3 gridOrigin) {
    // An offset of 5.4 gives 5.4 * 0.92 * 100 = 496.8, which rounds to 497 and returns 4.97 rather
    // than the 5 it came from.
    const auto toGrid = [](float offset) { return static_cast<float>(std::nearbyint(offset * SIZE * 100.0) / 100); };
    return {toGrid(position.x - gridOrigin.x), toGrid(gridOrigin.z - position.z)};
}

std::string RelativeVector2::ToString() const {
    return Format("X={0}, Y={1}", x, y);
}

std::string CreatureInfo::ToString() const {
    return Format("position={0} monsterId={1} rotation={2} tags={3} prefab={4} hpDifficulty={5}", position, monsterId,
                  rotation, TagNames(tags), prefab, hpDifficulty);
}

std::string MeshDescriptor::ToString() const {
    return Format("id={0} type={1} width={2} height={3} matrix={4}", id, type, width, height, matrix);
}

std::string MeshInfo::ToString() const {
    return Format("position={0} descriptor={1} rotation={2}", position, descriptor, rotation);
}

}  // namespace zarn::config
