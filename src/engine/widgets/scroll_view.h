#pragma once

#include "engine/widgets/control.h"

namespace zarn::inline engine {

/// A clipped window onto a larger child, "Content", moved by drags along one axis and by the wheel, on unscaled time.
/// Give the content a layout group and `FitContent`, or set its size.
class ScrollView : public Control {
public:
    explicit ScrollView(UiAxis axis = kVertical);

    /// It starts at the top or the left, and is as broad as the view.
    Widget& Content() const { return *content_; }
    UiAxis Direction() const { return axis_; }

    /// How far the content is scrolled from its top or left end, in canvas units.
    float Offset() const;
    /// Keeps within the ends, and stops the inertia.
    void SetOffset(float offset);
    float MaxOffset() const;

    /// From 0 at the bottom or left to 1 at the top or right; 0 when everything fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls just far enough to show a widget of the content.
    void Reveal(const Widget& widget);

    bool IsMoving() const { return dragging_ || velocity_ != 0; }
    void StopMovement() { velocity_ = 0; }

    Event<> scrolled;

private:
    void OnDisabled() override;
    void LateUpdate() override;
    void OnTouched() override { StopMovement(); }
    bool OnDragBegin(const Pointer& pointer, UiAxis axis) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging_ = false; }
    bool OnWheel(Vector2 notches) override;
    void MoveTo(float offset);
    float Clamped(float offset) const;
    float Overshoot() const { return Offset() - Clamped(Offset()); }
    /// How far a movement of the content takes it from its start.
    float Forward(Vector2 movement) const { return axis_ == kVertical ? movement.y : -movement.x; }

    UiAxis axis_;
    Ref<Widget> content_;
    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace zarn::inline engine
