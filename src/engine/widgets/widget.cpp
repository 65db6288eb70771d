/*
 * Keeps a tree of rectangles in step with the objects that carry them. Refit derives a widget's
 * place and size from its parent's rectangle and passes a new size on to children and parts.
 * Layout works on top of this: a change marks the root of the affected layout as dirty, and
 * RebuildLayout fits and arranges everything active below that root, one axis after the other.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/widgets/widget_system.h"

namespace zarn::inline engine {

Widget& Widget::Create(std::string name, GameObject* parent, const Anchoring& anchoring) {
    Widget& widget = GameObject::Create(std::move(name), parent).Add<Widget>();
    widget.Place(anchoring);
    return widget;
}

Anchoring Widget::GetAnchoring() const {
    return {anchorMin_, anchorMax_, pivot_, AnchoredPosition(), sizeDelta_};
}

void Widget::Place(const Anchoring& anchoring) {
    anchorMin_ = anchoring.anchorMin;
    anchorMax_ = anchoring.anchorMax;
    sizeDelta_ = anchoring.sizeDelta;
    // The exchange stores the new pivot before Refit runs, which already needs it, and compares
    // the old one with it.
    Refit(anchoring.position, std::exchange(pivot_, anchoring.pivot) != anchoring.pivot);
}

void Widget::SetAnchors(Vector2 min, Vector2 max) {
    Place({min, max, pivot_, AnchoredPosition(), sizeDelta_});
}

void Widget::SetPivot(Vector2 pivot) {
    Place({anchorMin_, anchorMax_, pivot, AnchoredPosition(), sizeDelta_});
}

void Widget::SetAnchoredPosition(Vector2 position) {
    Node().SetLocalPosition({anchorPoint_ + position, Node().LocalPosition().z});
}

void Widget::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) Refit(AnchoredPosition());
}

void Widget::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    // The arguments are the corners' distances from the anchors. Offsets of 10 and -30 give a
    // sizeDelta of -40 and, with a pivot of 0.5, a position of -10.
    Refit(min + sizeDelta_ * pivot_);
}

void Widget::SetSize(UiAxis axis, float size) {
    Vector2 sizeDelta = sizeDelta_;
    // The anchors' span is part of the size: for a size of 200 across a span of 300, the delta is
    // -100.
    sizeDelta[axis] = size - anchorSpan_[axis];
    SetSizeDelta(sizeDelta);
}

Rect Widget::ScreenRect() const {
    const Matrix4& matrix = Node().LocalToWorld();
    const Vector2 center = Node().TransformPoint({LocalRect().Center(), 0});
    // Half the upright box around a rectangle that may be rotated, from the absolute parts of both
    // its edges. One of 100 by 40, turned by 90 degrees, gives 20 by 50.
    const Vector2 half = (glm::abs(Vector2(matrix[0]) * size_.x) + glm::abs(Vector2(matrix[1]) * size_.y)) / 2.f;
    return {center - half, center + half};
}

const std::vector<Widget*>& Widget::Children() const {
    if (std::exchange(childrenAreStale_, false)) {
        children_.clear();
        for (const GameObject* child : Node().Children()) {
            if (auto* widget = child->Find<Widget>()) children_.push_back(widget);
        }
    }
    return children_;
}

void Widget::RebuildLayout() {
    WidgetSystem& system = WidgetSystem::Get();
    // While this is set, MarkLayoutDirty ignores the changes that the rebuild itself makes. The
    // former value is restored afterwards, so a nested rebuild doesn't clear it for the outer one.
    const bool wasRebuilding = std::exchange(system.rebuilding_, true);
    Guarded([&root = LayoutRoot()] {
        // Widths are settled before heights, because the height of wrapped text depends on its
        // width.
        for (const UiAxis axis : {kHorizontal, kVertical}) {
            root.FitToContent(axis);
            root.ArrangeChildren(axis);
        }
    });
    system.rebuilding_ = wasRebuilding;
}

void Widget::MarkLayoutDirty() {
    if (!HasLayout() && !IsArranged()) return;
    WidgetSystem& system = WidgetSystem::Get();
    Widget& root = LayoutRoot();
    // The flag is left alone during a rebuild, so it isn't set without the root being queued. Once
    // set, it keeps the root from being queued again until FitToContent clears it.
    if (!system.rebuilding_ && !std::exchange(root.layoutIsDirty_, true)) system.dirtyLayouts_.emplace_back(root);
}

void Widget::OnCreated() {
    FindParent();
    // Walks a copy, because OnParentChanged marks this list as stale and a refill during the loop
    // would invalidate the iteration.
    for (Widget* child : std::vector(Children())) child->OnParentChanged();
    Refit(Node().LocalPosition());
}

void Widget::OnDestroyed() {
    if (parent_) parent_->childrenAreStale_ = true;
    for (Widget* child : Children()) child->parent_ = nullptr;
}

void Widget::OnParentChanged() {
    const Widget* formerParent = parent_;
    // Both positions are read before Refit, which replaces the anchor point and moves the object.
    const Vector2 anchored = AnchoredPosition();
    const Vector3 local = Node().LocalPosition();
    FindParent();
    if (parent_ == formerParent) return;
    Refit(anchored);
    // Refit has put the widget at its old anchored position under the new parent. A move that
    // keeps the world placement needs the local position from before that instead.
    if (Node().LastKeep() == Keep::World) Node().SetLocalPosition(local);
    MarkLayoutDirty();
}

void Widget::OnChildrenChanged() {
    childrenAreStale_ = true;
    if (HasLayout()) MarkLayoutDirty();
}

// A plain object between two widgets, such as a pool's container, becomes a widget so that the tree stays whole.
void Widget::FindParent() {
    GameObject* above = Node().Parent();
    parent_ = above ? above->Find<Widget>() : nullptr;
    if (!parent_ && above && above->FindInParents<Widget>()) {
        above->Add<Widget>().Place(Anchoring::Fill());
        parent_ = above->Find<Widget>();
    }
    if (parent_) parent_->childrenAreStale_ = true;
}

void Widget::Refit(Vector2 anchoredPosition, bool pivotChanged) {
    const Rect frame = parent_ ? parent_->LocalRect() : Rect{};
    anchorSpan_ = frame.Size() * (anchorMax_ - anchorMin_);
    // The point that the anchored position counts from. In a frame from -200 to 200, with anchors
    // 0.25 and 0.75 and a pivot of 0.5, the span is 200 and the point is -200 + 100 + 100 = 0.
    anchorPoint_ = frame.min + frame.Size() * anchorMin_ + anchorSpan_ * pivot_;
    SetAnchoredPosition(anchoredPosition);

    const Vector2 size = anchorSpan_ + sizeDelta_;
    // Children are placed relative to this widget, so a mere move doesn't concern them. The new
    // size is stored before they refit, since they read this rectangle.
    if (std::exchange(size_, size) == size && !pivotChanged) return;
    for (Widget* child : Children()) child->Refit(child->AnchoredPosition());
    for (WidgetPart* part : parts_) part->OnResized();
    MarkLayoutDirty();
}

Widget& Widget::LayoutRoot() {
    // Climbs for as long as a parent arranges its children, because a change in one of them can
    // move its siblings.
    return IsArranged() ? parent_->LayoutRoot() : *this;
}

bool Widget::HasLayout() const {
    return std::ranges::any_of(parts_, [](auto* part) { return part->Role() != WidgetPart::LayoutRole::None; });
}

bool Widget::IsArranged() const {
    return parent_ && std::ranges::any_of(parent_->parts_,
                                          [](auto* part) { return part->Role() == WidgetPart::LayoutRole::Arranges; });
}

// Works from the leaves up, so that the children's sizes are settled when a part fits its widget
// to them. BeginLayout belongs to the horizontal pass because that comes first, which gives one
// call in each rebuild.
void Widget::FitToContent(UiAxis axis) {
    layoutIsDirty_ = false;
    for (WidgetPart* part : parts_) {
        if (part->IsOn() && axis == kHorizontal) part->BeginLayout();
    }
    for (Widget* child : Children()) {
        if (child->Node().IsActive()) child->FitToContent(axis);
    }
    for (WidgetPart* part : parts_) {
        if (part->IsOn()) part->Fit(axis);
    }
}

// Works from the top down, the opposite of FitToContent: a child gets its size from its parent
// before it shares that out among its own children.
void Widget::ArrangeChildren(UiAxis axis) {
    for (WidgetPart* part : parts_) {
        if (part->IsOn()) part->Arrange(axis);
    }
    for (Widget* child : Children()) {
        if (child->Node().IsActive()) child->ArrangeChildren(axis);
    }
}

void WidgetState::ShowPressed(const Widget& widget, float amount, float scale) {
    constexpr float kDarkening = 0.12f;
    if (amount <= 0 || scale == 1) return;
    // The amount blends the effect in: with a scale of 0.9, an amount of 0.5 draws at 0.95 and
    // darkens by 0.06.
    ScaleDrawing(widget, Lerp(1.f, scale, amount));
    tint = tint.Darker(kDarkening * amount);
}

void WidgetState::ScaleDrawing(const Widget& widget, float scale) {
    // Keeps the widget's centre in place while it scales. With a centre at 100, a drawScale of 1
    // and a scale of 0.9, the offset grows by 10, and 90 + 10 is 100 again. It needs the old
    // drawScale, so it must come before the next line.
    drawOffset += widget.ScreenRect().Center() * (drawScale * (1 - scale));
    drawScale *= scale;
}

WidgetPart::WidgetPart() : widget_(Widget::Of(Node())) {
    widget_->parts_.push_back(this);
}

WidgetPart::~WidgetPart() {
    if (widget_) std::erase(widget_->parts_, this);
}

}  // namespace zarn::inline engine
