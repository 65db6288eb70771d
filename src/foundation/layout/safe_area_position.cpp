/*
 * On creation, finds where the widget's corner lies on the screen and, if that is inside an inset,
 * shifts the widget by the inset's size.
 */
#include "foundation/layout/safe_area_position.h"

#include "engine/platform/screen.h"

namespace zarn::inline foundation {

Rect SafeAreaPosition::RectTransformToScreenSpace(const Widget& rect) const {
    // In both of these modes the corner counts as (0, 0), so any left or top inset causes a push.
    if (options_.CorrectPosByStretchSize || options_.SafeStretchSize) return {Vector2(0), rect.Size()};
    const Vector2 fromBottom = Vector2(rect.Node().Position()) + rect.AnchoredPosition();
    const Vector2 corner(fromBottom.x, Screen::Size().y - fromBottom.y);
    return {corner, corner + rect.Size() * Vector2(rect.Node().WorldScale())};
}

void SafeAreaPosition::OnCreated() {
    // Must come before the safe area is applied, because the corner is measured from this
    // position.
    if (options_.basePosition != Vector3(0)) Node().SetPosition(options_.basePosition);
    ApplySafeArea(Screen::SafeArea());
}

void SafeAreaPosition::ApplySafeArea(Rect safeArea) {
    Widget& widget = Widget::Of(Node());
    const Vector2 corner = RectTransformToScreenSpace(widget).min;

    // On each axis, the push away from the inset that the corner lies in: rightwards and downwards are positive.
    Vector2 nearPush(0);
    Vector2 farPush(0);
    for (const int axis : {0, 1}) {
        // The push is the whole inset, not just the overlap: with a top inset of 100, a corner at
        // 30 still moves by 100.
        if (corner[axis] < safeArea.min[axis]) nearPush[axis] = safeArea.min[axis];
        if (corner[axis] > safeArea.max[axis]) farPush[axis] = safeArea.max[axis] - Screen::Size()[axis];
    }

    if (options_.SafeStretchSize) {
        widget.SetAnchoredPosition(widget.AnchoredPosition() + Vector2(nearPush.x, -farPush.y));
        widget.SetSizeDelta(widget.SizeDelta() - Vector2(farPush.x, nearPush.y));
    } else {
        const Vector2 push = nearPush + farPush;
        // The push counts y downwards and the world counts it upwards, hence the minus sign.
        Node().Translate({push.x, -push.y, 0});
    }
}

}  // namespace zarn::inline foundation
