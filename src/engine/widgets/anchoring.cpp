/*
 * Works out anchors, position and size for common placements in a parent. Strips and fills are
 * given by their corners' offsets from the anchors, with insets on the right and top negated to
 * point inwards.
 */
#include "engine/widgets/anchoring.h"

namespace zarn::inline engine {
namespace {

Anchoring Between(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    // An inset of 10 all round gives offsets of 10 and -10, so position 0 and a `sizeDelta` of
    // -20: smaller than the parent by 20.
    return {anchorMin, anchorMax, Align::kCenter, (offsetMin + offsetMax) / 2.f, offsetMax - offsetMin};
}

}  // namespace

Anchoring Anchoring::Fill(Insets insets) {
    return Between(Align::kBottomLeft, Align::kTopRight, insets.low, -insets.high);
}

Anchoring Anchoring::At(Vector2 align, Vector2 size, Vector2 offset) {
    return {align, align, Align::kCenter, offset + size * (Align::kCenter - align), size};
}

Anchoring Anchoring::Top(float height, Insets insets) {
    // `high.y` lowers the strip without thinning it; the bottom inset has no effect.
    return Between(Align::kTopLeft, Align::kTopRight, {insets.low.x, -insets.high.y - height}, -insets.high);
}

Anchoring Anchoring::Bottom(float height, Insets insets) {
    return Between(Align::kBottomLeft, Align::kBottomRight, insets.low, {-insets.high.x, insets.low.y + height});
}

Anchoring Anchoring::Left(float width, Insets insets) {
    return Between(Align::kBottomLeft, Align::kTopLeft, insets.low, {insets.low.x + width, -insets.high.y});
}

Anchoring Anchoring::Right(float width, Insets insets) {
    return Between(Align::kBottomRight, Align::kTopRight, {-insets.high.x - width, insets.low.y}, -insets.high);
}

Anchoring Anchoring::WithPivot(Vector2 newPivot) const {
    // Going from the centre to `kLeft` at a width of 100 moves the position by -50.
    return {anchorMin, anchorMax, newPivot, position + sizeDelta * (newPivot - pivot), sizeDelta};
}

}  // namespace zarn::inline engine
