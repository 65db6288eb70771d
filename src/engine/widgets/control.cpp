/*
 * Decides whether a control may react, and forwards pointer input as events. `PointerEvents`
 * declines presses and drags without listeners, which leaves them to the parents.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/canvas.h"

namespace zarn::inline engine {

bool Control::IsUsable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // One enabled group that is not interactable, here or on any ancestor, is enough to refuse.
    for (const GameObject* object = &Node(); object; object = object->Parent()) {
        const auto* group = object->Find<WidgetGroup>();
        if (group && group->IsOn() && !group->interactable) return false;
    }
    return true;
}

Vector2 Control::ToLocalDelta(Vector2 pixels) const {
    // The widget's own position is zero in local space, so the point `pixels` away from it
    // converts to the distance itself.
    return GetWidget().ScreenToLocal(Vector2(Node().Position()) + pixels);
}

Control::Press PointerEvents::OnPress(const Pointer& pointer) {
    // A listener to `released` or `clicked` alone also counts, since those follow only a press
    // that was taken.
    if (!pressed.HasListeners() && !released.HasListeners() && !clicked.HasListeners()) return Press::Pass;
    pressed.Emit(pointer);
    return Press::Take;
}

void PointerEvents::OnRelease(const Pointer& pointer, bool isClick) {
    released.Emit(pointer);
    if (isClick) clicked.Emit(pointer);
}

bool PointerEvents::OnDragBegin(const Pointer& pointer, UiAxis axis) {
    if (dragAxis.value_or(axis) != axis) return false;
    if (!dragBegan.HasListeners() && !dragged.HasListeners() && !dragEnded.HasListeners()) return false;
    dragBegan.Emit(pointer);
    return true;
}

}  // namespace zarn::inline engine
