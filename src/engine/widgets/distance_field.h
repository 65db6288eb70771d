#pragma once

#include <functional>

#include "engine/widgets/art.h"
#include "engine/widgets/atlas.h"

// A distance field stores how far each pixel is from a shape's edge, so the shape stays sharp at any size and can be
// grown into an outline. 0.5 is the edge, and 0 is `reach` or more outside it.

namespace zarn::inline engine {

/// `isInside` is asked on a grid `oversampling` times finer than the result, whose pixels `reach` counts in.
Bitmap FieldOfMask(int width, int height, int oversampling, float reach, const std::function<bool(int, int)>& isInside);

/// How far an icon's field reaches beyond its edge, and beyond its square, in the icon's own units.
inline constexpr float kIconReach = 0.3f;
AtlasRegion FieldOfIcon(const IconArt& icon);

}  // namespace zarn::inline engine
