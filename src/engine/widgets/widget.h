#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/widgets/anchoring.h"

namespace zarn::inline engine {

class Canvas;
class WidgetPainter;
class WidgetPart;

/// The rectangle of an interface object. The object's local position is where the pivot is, and the anchored position
/// derives from it, so moving, scaling and turning the object just work. World positions are screen pixels from the
/// bottom-left corner. Later siblings draw over earlier ones, and children over their parent.
class Widget final : public Component {
public:
    static Widget& Create(std::string name, GameObject* parent, const Anchoring& anchoring = {});
    /// The object's widget, added when it has none.
    static Widget& Of(GameObject& object) { return object.GetOrAdd<Widget>(); }

    Widget& AddChild(std::string name, const Anchoring& anchoring = Anchoring::Fill()) {
        return Create(std::move(name), &Node(), anchoring);
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Node().Add<T>(std::forward<Args>(args)...);
    }

    Anchoring GetAnchoring() const;
    void Place(const Anchoring& anchoring);

    // Each setter keeps the other values of the anchoring.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return Vector2(Node().LocalPosition()) - anchorPoint_; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// The lower-left corner from the lower-left anchor. Setting it leaves the opposite corner in place.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    /// The upper-right corner from the upper-right anchor.
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vector2 size) { SetSizeDelta(size - anchorSpan_); }
    void SetSize(UiAxis axis, float size);
    void SetWidth(float width) { SetSize(kHorizontal, width); }
    void SetHeight(float height) { SetSize(kVertical, height); }

    /// Around the pivot.
    Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.f - pivot_)}; }
    /// The box around it on the screen, in pixels.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 point) const { return Node().InverseTransformPoint({point, Node().Position().z}); }
    bool ContainsScreenPoint(Vector2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }

    Widget* Parent() const { return parent_; }
    /// Active or not. Copy it before a loop that adds, moves or destroys children.
    const std::vector<Widget*>& Children() const;
    const std::vector<WidgetPart*>& Parts() const { return parts_; }

    /// Layout happens by itself once a frame, after late updates. This does it now, for this widget, everything in it,
    /// and the layout groups it is part of.
    void RebuildLayout();
    /// For a part whose content size has changed.
    void MarkLayoutDirty();

private:
    friend class WidgetPart;
    friend class WidgetSystem;

    void OnCreated() override;
    void OnEnabled() override { MarkLayoutDirty(); }
    void OnDestroyed() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    void FindParent();
    /// Works out the rectangle from the parent's, and passes a change on to the children.
    void Refit(Vector2 anchoredPosition, bool pivotChanged = false);
    Widget& LayoutRoot();
    bool HasLayout() const;
    bool IsArranged() const;
    void FitToContent(UiAxis axis);
    void ArrangeChildren(UiAxis axis);

    Vector2 anchorMin_ = Align::kCenter;
    Vector2 anchorMax_ = Align::kCenter;
    Vector2 pivot_ = Align::kCenter;
    Vector2 sizeDelta_{100};
    Vector2 size_{100};
    Vector2 anchorPoint_{0};  // In the parent's space.
    Vector2 anchorSpan_{0};
    Widget* parent_ = nullptr;
    std::vector<WidgetPart*> parts_;
    mutable std::vector<Widget*> children_;
    mutable bool childrenAreStale_ = true;
    bool layoutIsDirty_ = false;
};

/// What a widget inherits from those around it.
struct WidgetState {
    Rect clip;  ///< Screen pixels.
    int sortOrder = 0;
    Color tint = kWhite;
    bool grey = false;
    bool visible = true;
    bool receivesTaps = true;
    bool interactable = true;
    /// Drawing alone is scaled and then moved by these, so a pressed look never fights a tween.
    float drawScale = 1;
    Vector2 drawOffset{0};

    /// From 0, as it is, to 1, fully pressed.
    void ShowPressed(const Widget& widget, float amount, float scale);
    /// Draws the widget and everything in it larger or smaller about its middle.
    void ScaleDrawing(const Widget& widget, float scale);
};

/// The base of the components that give a widget its look, layout or behaviour. It adds the `Widget` when needed.
class WidgetPart : public Component {
public:
    ~WidgetPart() override;

    Widget& GetWidget() const { return *widget_; }

    /// Changes what this widget and everything in it inherit. Also called while the part is disabled.
    virtual void Influence(WidgetState&) const {}
    /// Whether a touch inside the rectangle stops here.
    virtual bool BlocksTaps() const { return false; }
    /// Draws in the widget's local space.
    virtual void Paint(WidgetPainter&) const {}
    /// The room that the content asks for. A height may depend on the widget's present width.
    virtual std::optional<float> ContentSize(UiAxis) const { return std::nullopt; }

    /// The part counts for layout and drawing.
    bool IsOn() const { return IsEnabled() && IsAlive(); }

    enum class LayoutRole { None, Fits, Arranges };
    virtual LayoutRole Role() const { return LayoutRole::None; }

protected:
    WidgetPart();

    virtual void OnResized() {}
    // The steps of a layout. For each axis, sizes go from the leaves up and then places from the root down.
    virtual void BeginLayout() {}
    virtual void Fit(UiAxis) {}
    virtual void Arrange(UiAxis) {}

private:
    friend class Widget;

    Ref<Widget> widget_;
};

}  // namespace zarn::inline engine
