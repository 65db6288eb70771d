/*
 * Follows each touch from press to release as a gesture stored under the touch's id, and hands the
 * wheel to the controls under the mouse. Route sends a new touch to Begin, which collects the
 * controls beneath it and offers them the press from the innermost outwards. Later movement goes
 * to Continue, where OfferDrag may turn the press into a drag, and the last event goes to End. A
 * gesture can have a pressed and a dragged control at once, and they may be the same one.
 */
#include "engine/widgets/pointer_router.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget_system.h"

namespace zarn::inline engine {
namespace {

constexpr float kDragThreshold = 0.02f;  // Of the screen's shorter side.

std::vector<Ref<Control>> ControlsFrom(const Widget* hit) {
    std::vector<Ref<Control>> controls;
    for (; hit; hit = hit->Parent()) {
        for (Control* control : hit->Node().FindAll<Control>()) {
            if (control->IsActiveAndEnabled()) controls.emplace_back(control);
        }
    }
    return controls;
}

bool IsUsable(const Ref<Control>& control) {
    return control && control->IsUsable();
}

}  // namespace

void PointerRouter::Dispatch() {
    for (const Touch& touch : std::vector(Input::Touches())) Guarded([&] { Route(touch); });

    if (Input::Wheel() == Vector2(0)) return;
    for (const Ref<Control>& control : ControlsFrom(WidgetSystem::Get().HitTest(Input::MousePosition()))) {
        if (IsUsable(control) && control->OnWheel(Input::Wheel())) break;
    }
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // An id that begins again while its old gesture is still stored ends that one as
        // cancelled, so its controls still get their release and drag end.
        if (auto lost = gestures_.extract(touch.id)) End(std::move(lost.mapped()), true);
        return Begin(gestures_[touch.id] = {{touch.id, touch.position, Vector2(0), touch.position}});
    }
    const auto found = gestures_.find(touch.id);
    if (found == gestures_.end()) return;
    Gesture& gesture = found->second;
    // The exchange stores the new position and yields the old one: a move from x 100 to 130 gives
    // a delta of 30.
    gesture.pointer.delta = touch.position - std::exchange(gesture.pointer.position, touch.position);
    if (!touch.IsOver() || gesture.pointer.delta != Vector2(0)) Guarded([&] { Continue(gesture); });
    // The gesture leaves the map before End calls any handler.
    if (touch.IsOver()) End(std::move(gestures_.extract(found).mapped()), touch.phase == TouchPhase::Canceled);
}

void PointerRouter::Begin(Gesture& gesture) {
    WidgetSystem& system = WidgetSystem::Get();
    const Widget* hit = system.HitTest(gesture.pointer.position);
    gesture.candidates = ControlsFrom(hit);
    if (InputField* field = system.FocusedField(); field && !(hit && hit->Node().IsInside(field->Node())))
        field->Unfocus();

    for (const Ref<Control>& control : gesture.candidates) {
        if (control) control->OnTouched();
    }
    for (const Ref<Control>& control : gesture.candidates) {
        // An unusable control stops the search, so a disabled button does not let the press
        // through to what lies behind it.
        if (!IsUsable(control)) return;
        const Control::Press answer = control->OnPress(gesture.pointer);
        if (answer == Control::Press::Pass) continue;
        gesture.pressed = control;
        gesture.mayDrag = answer != Control::Press::Capture;
        return;
    }
}

void PointerRouter::Continue(Gesture& gesture) {
    if (gesture.pressed && !IsUsable(gesture.pressed))
        std::exchange(gesture.pressed, {})->OnRelease(gesture.pointer, false);
    if (gesture.dragged && !IsUsable(gesture.dragged)) std::exchange(gesture.dragged, {})->OnDragEnd(gesture.pointer);
    if (gesture.mayDrag) OfferDrag(gesture);
    if (gesture.pressed) gesture.pressed->OnHold(gesture.pointer);
    if (gesture.dragged) gesture.dragged->OnDrag(gesture.pointer);
}

void PointerRouter::OfferDrag(Gesture& gesture) {
    const Vector2 travel = gesture.pointer.position - gesture.pointer.pressPosition;
    // On a 1080 by 1920 screen a touch has to travel 21.6 before it can become a drag.
    if (Length(travel) < kDragThreshold * std::min(Screen::Width(), Screen::Height())) return;
    const UiAxis axis = std::abs(travel.x) > std::abs(travel.y) ? kHorizontal : kVertical;
    for (const Ref<Control>& control : gesture.candidates) {
        if (!IsUsable(control) || !control->OnDragBegin(gesture.pointer, axis)) continue;
        // The first OnDrag gets the whole travel since the press, so the content catches up with
        // the finger.
        gesture.pointer.delta = travel;
        gesture.dragged = control;
        gesture.mayDrag = false;
        if (gesture.pressed && gesture.pressed != control)
            std::exchange(gesture.pressed, {})->OnRelease(gesture.pointer, false);
        return;
    }
}

void PointerRouter::End(Gesture gesture, bool canceled) {
    const bool wasDrag = static_cast<bool>(gesture.dragged);
    if (gesture.dragged) gesture.dragged->OnDragEnd(gesture.pointer);
    if (!gesture.pressed) return;
    const Widget* hit = WidgetSystem::Get().HitTest(gesture.pointer.position);
    const bool isOver = hit && hit->Node().IsInside(gesture.pressed->Node());
    // It counts as a click only if the touch ends over the pressed control or something inside it,
    // without a drag or a cancel.
    gesture.pressed->OnRelease(gesture.pointer, isOver && !canceled && !wasDrag && IsUsable(gesture.pressed));
}

}  // namespace zarn::inline engine
