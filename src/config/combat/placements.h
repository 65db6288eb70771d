#pragma once

#include <compare>
#include <limits>
#include <optional>
#include <string>

#include "config/combat/creature_def.h"
#include "engine/core/math.h"

namespace zarn::config {

/// A place on a level's grid: x runs along the world's x, y against the world's z.
struct RelativeVector2 {
    static constexpr float SIZE = 0.92f;

    float x = 0;
    float y = 0;

    /// A grid unit is 1.08 world units. The height is 0.
    Vector3 ToVector3(Vector3 gridOrigin) const;
    /// Scales by `SIZE` and keeps two decimals, so it is not quite the inverse of `ToVector3`.
    static RelativeVector2 FromWorld(Vector3 position, Vector3 gridOrigin);
    std::string ToString() const;
};

ZARN_ENUM(JsonHpDifficulty, none, easy, normal, hard);

/// A monster, or a neutral object, placed by a level or a wave.
struct CreatureInfo {
    RelativeVector2 position;
    Vector3 rotation{0};  ///< Degrees.
    int monsterId = -1;   ///< Without one, and without tags, this is the neutral object `prefab`.
    std::string prefab;
    CreatureTag tags{};
    JsonHpDifficulty hpDifficulty = JsonHpDifficulty::none;

    std::string ToString() const;
};

ZARN_ENUM(MeshType, obstacle = 1, water, permanent_feature, periodic_feature);

/// Names a piece of scenery, either by id or by kind and shape.
struct MeshDescriptor {
    static constexpr int kAnyShape = std::numeric_limits<int>::max();

    MeshType type{};
    int width = 0;  ///< Grid cells.
    int height = 0;
    int matrix = 0;  ///< A bit for each occupied cell.
    std::optional<std::string> id;

    auto operator<=>(const MeshDescriptor&) const = default;
    std::string ToString() const;
};

struct MeshInfo {
    MeshDescriptor descriptor;
    RelativeVector2 position;
    Vector3 rotation{0};  ///< Degrees.

    std::string ToString() const;
};

}  // namespace zarn::config
