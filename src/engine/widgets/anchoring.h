#pragma once

#include "engine/core/math.h"

// Widgets measure in canvas units, 1080 by 1920 on the reference screen, with y up.

namespace zarn::inline engine {

/// Indexes a `Vector2`.
enum UiAxis { kHorizontal, kVertical };

/// Points of a rectangle as shares of its size: for anchors, pivots and alignment.
struct Align {
    static constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
    static constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
    static constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
};

/// Distances inwards from the four sides.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom) : low(left, bottom), high(right, top) {}

    Vector2 Total() const { return low + high; }
    Rect Shrink(Rect rect) const { return {rect.min + low, rect.max - high}; }

    Vector2 low;   ///< Left and bottom.
    Vector2 high;  ///< Right and top.
};

/// Where a widget lies in its parent. The makers put the pivot in the middle, so that widgets scale and turn in place.
struct Anchoring {
    Vector2 anchorMin = Align::kCenter;
    Vector2 anchorMax = Align::kCenter;
    Vector2 pivot = Align::kCenter;
    Vector2 position{0};     ///< Of the pivot, from the anchors.
    Vector2 sizeDelta{100};  ///< The size beyond the distance between the anchors.

    /// Covers the parent, less the insets.
    static Anchoring Fill(Insets insets = {});
    static Anchoring Centered(Vector2 size, Vector2 offset = Vector2(0)) { return At(Align::kCenter, size, offset); }
    /// Inside the parent, against its `align` corner or side, and then moved by `offset`.
    static Anchoring At(Vector2 align, Vector2 size, Vector2 offset = Vector2(0));
    /// Strips along one side of the parent.
    static Anchoring Top(float height, Insets insets = {});
    static Anchoring Bottom(float height, Insets insets = {});
    static Anchoring Left(float width, Insets insets = {});
    static Anchoring Right(float width, Insets insets = {});

    /// The same rectangle with another pivot, which is the point that stays put when the size changes.
    Anchoring WithPivot(Vector2 newPivot) const;
};

}  // namespace zarn::inline engine
