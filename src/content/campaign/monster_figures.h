#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/figures/folk.h"

namespace zarn::content {

/// How one kind of monster looks, and how much room it takes.
struct MonsterLook {
    std::string_view name;  ///< The "prefab" of its definition.
    Figure figure;
    float radius = 0.42f;  ///< Of its body, in metres, after scaling.
    float scale = 1;
    /// The colour of the shields that its skills raise, when they raise any.
    std::optional<Paint> shields;
};

// One list a chapter.
std::vector<MonsterLook> WoodsMonsters();
std::vector<MonsterLook> VolcanoMonsters();
std::vector<MonsterLook> FrostMonsters();

// Parts that monsters share. They are seen from above, so faces sit high.

/// Two cross eyes under slanted brows.
Shape Glare(const Face& face, float size, float pitch = 22, Paint white = 0xFFFFFF);
/// A dark mouth with two fangs, for `Face::Put`.
Shape Fangs(float width);
/// Stands on the origin.
Shape Crown(float radius, Paint paint = 0xFFC53D);
/// A cone that points along +z, for `Face::Put`.
Shape Thorn(float radius, float length, Paint paint);
/// A right wing of webbed skin, reaching `span` along +x from the origin.
Shape WebbedWing(float span, Paint skin, Paint bone);
/// Adds short legs under the body; a beast has a front pair too.
Figure& AddFeet(Figure& figure, Vector3 hip, float radius, Paint paint);
Figure& AddPaws(Figure& figure, Vector3 hip, float radius, Paint paint);

}  // namespace zarn::content
