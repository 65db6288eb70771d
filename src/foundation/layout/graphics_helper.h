/*
 * Gathers stateless setters that forward to the object or widget they are given. Those for a
 * single axis read the present vector, replace one component and write the whole vector back, so
 * the other axes keep their values. The `Add` forms build on the present value, so calling one
 * twice applies the change twice.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"

namespace zarn::inline foundation {

/// One-line changes to scene objects and widgets. A helper that takes a `Ref` does nothing when it is empty.
class GraphicsHelper {
public:
    // Position

    static void SetLocalPosition(GameObject& obj, Vector3 pos) { obj.SetLocalPosition(pos); }
    static void SetLocalPosition(GameObject& obj, float x, float y, float z) { obj.SetLocalPosition({x, y, z}); }
    // From (1, 2, 3), an x of 9 gives (9, 2, 3).
    static void SetLocalPositionX(GameObject& obj, float x) { obj.SetLocalPosition(WithX(obj.LocalPosition(), x)); }
    static void SetLocalPositionY(GameObject& obj, float y) { obj.SetLocalPosition(WithY(obj.LocalPosition(), y)); }
    static void SetLocalPositionZ(GameObject& obj, float z) { obj.SetLocalPosition(WithZ(obj.LocalPosition(), z)); }
    // The offset runs along the parent's axes, because it is added to the local position; the
    // object's own rotation does not turn it.
    static void AddLocalPosition(GameObject& obj, float x, float y, float z) {
        obj.SetLocalPosition(obj.LocalPosition() + Vector3(x, y, z));
    }
    static void AddLocalPositionX(GameObject& obj, float x) { AddLocalPosition(obj, x, 0, 0); }
    static void AddLocalPositionY(GameObject& obj, float y) { AddLocalPosition(obj, 0, y, 0); }
    static void AddLocalPositionZ(GameObject& obj, float z) { AddLocalPosition(obj, 0, 0, z); }

    // From here on the position is in world space, so the parent's place, turn and scale are
    // already counted in it.
    static void SetPosition(GameObject& obj, Vector3 pos) { obj.SetPosition(pos); }
    static void SetPosition(GameObject& obj, float x, float y, float z) { obj.SetPosition({x, y, z}); }
    // Only the world x changes. Under a rotated parent that can alter several components of the
    // local position.
    static void SetPositionX(GameObject& obj, float x) { obj.SetPosition(WithX(obj.Position(), x)); }
    static void SetPositionY(GameObject& obj, float y) { obj.SetPosition(WithY(obj.Position(), y)); }
    static void SetPositionZ(GameObject& obj, float z) { obj.SetPosition(WithZ(obj.Position(), z)); }
    // Leaves the sum to `Translate`, whereas `AddLocalPosition` reads the position and adds to it
    // here.
    static void AddPosition(GameObject& obj, float x, float y, float z) { obj.Translate({x, y, z}); }

    // Rotation, in degrees

    static void SetLocalRotation(GameObject& obj, Vector3 angles) { obj.SetLocalEulerAngles(angles); }
    static void SetLocalRotation(GameObject& obj, float x, float y, float z) { obj.SetLocalEulerAngles({x, y, z}); }
    // A second name for `SetLocalRotation` with three numbers, so a change to that one reaches
    // both.
    static void SetLocalEulerRotation(GameObject& obj, float x, float y, float z) { SetLocalRotation(obj, x, y, z); }
    /// Adds to the angles, which is not the same as turning by them.
    static void AddLocalRotation(GameObject& obj, Vector3 angles) {
        // If the angles read (0, 90, 0), adding (10, 0, 0) sets (10, 90, 0).
        obj.SetLocalEulerAngles(obj.LocalEulerAngles() + angles);
    }
    static void AddLocalRotation(GameObject& obj, float x, float y, float z) { AddLocalRotation(obj, {x, y, z}); }
    // Sets the world rotation, so the parent's turn does not come on top of these angles.
    static void SetRotation(GameObject& obj, float x, float y, float z) { obj.SetRotation(Euler(x, y, z)); }

    // Scale

    static void SetLocalScale(GameObject& obj, Vector3 scale) { obj.SetLocalScale(scale); }
    static void SetLocalScale(GameObject& obj, float x, float y, float z) { obj.SetLocalScale({x, y, z}); }
    // Stretches along one axis only: a uniform (2, 2, 2) with an x of 3 becomes (3, 2, 2).
    static void SetLocalScaleX(GameObject& obj, float x) { obj.SetLocalScale(WithX(obj.LocalScale(), x)); }
    static void SetLocalScaleY(GameObject& obj, float y) { obj.SetLocalScale(WithY(obj.LocalScale(), y)); }
    static void SetLocalScaleZ(GameObject& obj, float z) { obj.SetLocalScale(WithZ(obj.LocalScale(), z)); }
    // Adds and does not multiply: a scale of 2 with 0.5 added becomes 2.5, and adding 0 changes
    // nothing.
    static void AddLocalScale(GameObject& obj, Vector3 scale) { obj.SetLocalScale(obj.LocalScale() + scale); }

    // Rectangles

    static void SetUILocalPosition(Widget& rect, float x, float y, float z) { SetLocalPosition(rect.Node(), x, y, z); }
    static void SetAnchoredPosition(Widget& rect, float x, float y) { rect.SetAnchoredPosition({x, y}); }
    static void SetAnchoredPositionX(Widget& rect, float x) {
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
    static void SetAnchoredPositionY(Widget& rect, float y) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    }

    static void SetSizeDelta(Widget& rect, float x, float y) { rect.SetSizeDelta({x, y}); }
    static void SetSizeDeltaX(Widget& rect, float x) { rect.SetSizeDelta({x, rect.SizeDelta().y}); }
    static void SetSizeDeltaY(Widget& rect, float y) { rect.SetSizeDelta({rect.SizeDelta().x, y}); }
    // Grows the width relative to what it is now: from 100, two calls with 20 end at 140.
    static void AddSizeDeltaX(Widget& rect, float x) { SetSizeDeltaX(rect, rect.SizeDelta().x + x); }
    static void AddSizeDeltaY(Widget& rect, float y) { SetSizeDeltaY(rect, rect.SizeDelta().y + y); }

    /// These are offsets, not margins: a positive top or right reaches outside the anchors.
    static void SetSideOffsets(Widget& rect, float top, float bottom, float left, float right) {
        // The arguments are regrouped into the lower-left corner and then the upper-right one. An
        // inset of 10 on every side is therefore top -10, bottom 10, left 10, right -10.
        rect.SetOffsets({left, bottom}, {right, top});
    }
    // Left and bottom share the minimum offset, and right and top share the maximum, so each of
    // these four setters reads back the other half to preserve it.
    static void SetSideOffsetLeft(Widget& rect, float value) { rect.SetOffsetMin({value, rect.OffsetMin().y}); }
    static void SetSideOffsetBottom(Widget& rect, float value) { rect.SetOffsetMin({rect.OffsetMin().x, value}); }
    // A negative value pulls the right edge inwards.
    static void SetSideOffsetRight(Widget& rect, float value) { rect.SetOffsetMax({value, rect.OffsetMax().y}); }
    static void SetSideOffsetTop(Widget& rect, float value) { rect.SetOffsetMax({rect.OffsetMax().x, value}); }

    /// Lays out the parent of the component's object now.
    static void ForceRebuild(const Component& component);
    // Nothing has been laid out yet when this returns, so sizes read straight afterwards are still
    // the old ones.
    static void ForceRebuildOnNextFrame(const Component& component) { ForceRebuildAfterFrames(component, 1); }
    static void ForceRebuildAfterFrames(const Component& component, int frames);

    // Looks

    static void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
    /// The graphic and those of its direct children.
    static void SetAlphaForAll(Graphic& graphic, float alpha);
    /// The graphics of the direct children only.
    static void SetAlphaForAll(GameObject& obj, float alpha);

    static void SetSprite(Ref<Image> image, std::string_view sprite);
    // With `localize` on, `text` is a localization term and not the words to show.
    static void SetText(Ref<Text> label, std::string text, bool localize = false);
    // Switches the graphic alone; its object and children stay active.
    static void SetEnabled(Ref<Graphic> graphic, bool enable);
    // Acts on the parent object, so the component's siblings are switched along with it.
    static void SetParentActive(Ref<Component> behaviour, bool active);

    /// The new text shows as the punch begins. It also plays while the game is paused.
    static void SetTextPunch(Text& label, std::string text, float delay = 0);
    /// A `start` of 0 or less means the present alpha. `disableAndRestore` ends disabled, back at the starting alpha.
    static void TweenAlpha(Graphic& graphic, float start, float finish, float duration, float delay = 0,
                           bool disableAndRestore = false);

private:
    // Works on a copy, so the object changes only once the result is passed to a setter.
    static Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace zarn::inline foundation
