#pragma once

#include "engine/render/figure.h"

namespace zarn::content {

inline constexpr Paint kInk = 0x2B2340;
inline constexpr Paint kBlush = 0xFF9DB0;

/// An egg-shaped surface on which flat features are stuck: a head, a belly, a slime.
struct Face {
    Vector3 center;
    Vector3 radii;

    /// Moves a feature that faces +z at the origin onto the surface, `yaw` degrees to the side and `pitch` degrees up.
    Shape Put(const Shape& feature, float yaw, float pitch) const;
    /// The surface itself.
    Shape Skull(Paint paint, int sides = 12) const;
};

/// A big shiny eye for `Face::Put`, `size` metres from its centre to its top.
Shape Eye(float size);
/// An open mouth with a tongue, `width` metres across.
Shape Smile(float width);

inline constexpr Face kFolkHead{{0, 1.24f, 0.02f}, {0.47f, 0.41f, 0.42f}};
inline constexpr Face kFolkTummy{{0, 0.62f, 0}, {0.33f, 0.36f, 0.29f}};

struct FolkColors {
    Paint body;
    Paint belly;
    Paint arms;
    Paint legs;
    Paint feet;
};

/// The chunky two-legged body that all folk share, with the walking motions and an empty "Head" and "Tail".
Figure FolkBody(const FolkColors& colors);
/// A head at `kFolkHead` with eyes and cheeks.
Shape FolkHead(Paint skin);

}  // namespace zarn::content
