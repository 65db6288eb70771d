/*
 * Moves a content widget along one axis inside a clipped view, by drag, wheel or call. The offset
 * is not stored but read from the content's anchored position, and MoveTo is the one place that
 * changes it and emits scrolled. A drag sets the position directly and tracks a velocity; once it
 * ends, LateUpdate carries on with that velocity and springs the content back from beyond an end.
 * SetOffset stops this movement and stays within the ends.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_system.h"

namespace zarn::inline engine {
namespace {

constexpr float kFriction = 2.6f;         // Per second.
constexpr float kOvershootFriction = 30;  // Per second.
constexpr float kSpringSharpness = 14;    // Per second.
constexpr float kOvershootGive = 0.35f;   // How much of a drag past an end moves the content.
constexpr float kRestSpeed = 20;          // Units a second.
constexpr float kRestDistance = 0.5f;
constexpr float kVelocitySharpness = 30;  // Per second.
constexpr float kWheelStep = 160;

}  // namespace

ScrollView::ScrollView(UiAxis axis) : axis_(axis) {
    Node().GetOrAdd<Clipper>();
    content_ = GetWidget().AddChild("Content", axis == kVertical ? Anchoring::Top(0).WithPivot(Align::kTop)
                                                                 : Anchoring::Left(0).WithPivot(Align::kLeft));
}

float ScrollView::Offset() const {
    return Forward(content_->AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    // The limit depends on the content's size, which a pending layout may still change.
    WidgetSystem::Get().UpdateLayout();
    StopMovement();
    MoveTo(Clamped(offset));
}

float ScrollView::MaxOffset() const {
    return std::max(content_->Size()[axis_] - GetWidget().Size()[axis_], 0.f);
}

float ScrollView::NormalizedPosition() const {
    if (MaxOffset() <= 0) return 0;
    const float share = Clamp01(Offset() / MaxOffset());
    // Vertical positions count from the bottom: an offset of 30 out of 120 gives 0.75.
    return axis_ == kVertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    WidgetSystem::Get().UpdateLayout();
    SetOffset((axis_ == kVertical ? 1 - position : position) * MaxOffset());
}

void ScrollView::Reveal(const Widget& widget) {
    WidgetSystem::Get().UpdateLayout();
    const Rect box = widget.ScreenRect(), view = GetWidget().LocalRect();
    const Vector2 toFitLow = view.min - GetWidget().ScreenToLocal(box.min);
    const Vector2 toFitHigh = view.max - GetWidget().ScreenToLocal(box.max);
    // No movement if the widget already fits. If it is larger than the view, the outer min wins
    // and its high edge is lined up.
    SetOffset(Offset() + Forward(glm::min(glm::max(Vector2(0), toFitLow), toFitHigh)));
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (dragging_ || (velocity_ == 0 && Overshoot() == 0)) return;
    const float elapsed = Time::UnscaledDeltaTime();
    const float overshoot = Overshoot();
    velocity_ *= 1 - DampFactor(overshoot == 0 ? kFriction : kOvershootFriction, elapsed);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    // Snaps to the end once the content is slow and near enough, so that the spring does not go on
    // with ever smaller steps.
    if (velocity_ == 0 && std::abs(overshoot) < kRestDistance) return MoveTo(Clamped(Offset()));
    MoveTo(Offset() + velocity_ * elapsed - overshoot * DampFactor(kSpringSharpness, elapsed));
}

bool ScrollView::OnDragBegin(const Pointer&, UiAxis axis) {
    // A refusal lets the router offer the drag to a control further out, such as a list that
    // scrolls the other way.
    if (dragging_ || axis != axis_ || MaxOffset() <= 0) return false;
    return dragging_ = true;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // Undoes the give before adding the movement, or it would be applied again at each step. With
    // an end at 500, an offset of 535 stands for a pull of 600; 20 more makes 620, which is shown
    // as 542.
    const float pull = Overshoot() / kOvershootGive + Clamped(Offset()) + Forward(ToLocalDelta(pointer.delta));
    const float offset = Lerp(Clamped(pull), pull, kOvershootGive);
    if (const float elapsed = Time::UnscaledDeltaTime(); elapsed > 0)
        velocity_ = Lerp(velocity_, (offset - Offset()) / elapsed, DampFactor(kVelocitySharpness, elapsed));
    MoveTo(offset);
}

bool ScrollView::OnWheel(Vector2 notches) {
    const float forward = axis_ == kVertical ? -notches.y : notches.x - notches.y;
    // Content that fits leaves the wheel to an outer control.
    if (forward == 0 || MaxOffset() <= 0) return false;
    SetOffset(Offset() + forward * kWheelStep);
    return true;
}

void ScrollView::MoveTo(float offset) {
    Vector2 position = content_->AnchoredPosition();
    const float coordinate = axis_ == kVertical ? offset : -offset;
    if (std::exchange(position[axis_], coordinate) == coordinate) return;
    content_->SetAnchoredPosition(position);
    scrolled.Emit();
}

float ScrollView::Clamped(float offset) const {
    return offset > 0 ? std::min(offset, MaxOffset()) : 0;
}

}  // namespace zarn::inline engine
