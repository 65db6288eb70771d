#pragma once

#include "engine/core/event.h"
#include "engine/widgets/widget.h"

namespace zarn::inline engine {

/// A finger or the mouse, in screen pixels.
struct Pointer {
    int id = 0;
    Vector2 position{0};
    Vector2 delta{0};  ///< Since the last frame; in a drag's first frame, since the press.
    Vector2 pressPosition{0};
};

/// A part that reacts to pointers anywhere in its rectangle, with or without a graphic. The topmost widget under a
/// pointer is asked first, then its parents, until one takes the press, the drag or the wheel.
class Control : public WidgetPart {
public:
    /// A control that is not interactable still blocks taps.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Interactable, active, and in no group that is switched off.
    bool IsUsable() const;

    /// When off, taps pass through the control and everything in it.
    bool ReceivesTaps() const { return receivesTaps_; }
    void SetReceivesTaps(bool receives) { receivesTaps_ = receives; }

    void Influence(WidgetState& state) const override { state.receivesTaps &= receivesTaps_; }
    bool BlocksTaps() const override { return true; }

protected:
    enum class Press {
        Pass,     ///< To the parents.
        Take,     ///< Until a parent takes a drag.
        Capture,  ///< Until the pointer lifts.
    };

    /// A pointer came down somewhere inside, whoever takes it.
    virtual void OnTouched() {}
    virtual Press OnPress(const Pointer&) { return Press::Pass; }
    /// Every later frame of a press that it took.
    virtual void OnHold(const Pointer&) {}
    /// Ends every press that it took; `clicked` when the pointer lifted over the control without dragging.
    virtual void OnRelease(const Pointer&, bool /*clicked*/) {}
    /// True takes a drag that set off along `axis`.
    virtual bool OnDragBegin(const Pointer&, UiAxis /*axis*/) { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    virtual bool OnWheel(Vector2 /*notches*/) { return false; }

    /// A distance on the screen in the widget's own units.
    Vector2 ToLocalDelta(Vector2 pixels) const;

private:
    friend class PointerRouter;

    bool interactable_ = true;
    bool receivesTaps_ = true;
};

/// Pointer events for any widget. It takes presses and drags only while somebody listens to them.
class PointerEvents final : public Control {
public:
    Event<const Pointer&> pressed, released, clicked;
    Event<const Pointer&> dragBegan, dragged, dragEnded;
    /// Drags along the other axis go to the parents.
    std::optional<UiAxis> dragAxis;

private:
    Press OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool isClick) override;
    bool OnDragBegin(const Pointer& pointer, UiAxis axis) override;
    void OnDrag(const Pointer& pointer) override { dragged.Emit(pointer); }
    void OnDragEnd(const Pointer& pointer) override { dragEnded.Emit(pointer); }
};

}  // namespace zarn::inline engine
