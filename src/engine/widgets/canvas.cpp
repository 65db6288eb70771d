/*
 * Sizes root canvases to the screen, and lets canvases, groups and clippers change the
 * `WidgetState` that applies to their widgets. `FitScreen` runs on creation, on a new parent and
 * on a new reference resolution.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/screen.h"
#include "engine/widgets/widget_system.h"

namespace zarn::inline engine {

Canvas& Canvas::Create(std::string name, int sortOrder) {
    return GameObject::Create(std::move(name)).Add<Canvas>(sortOrder);
}

bool Canvas::IsRoot() const {
    return !Node().Parent() || !Node().Parent()->FindInParents<Canvas>();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) return Node().Parent()->FindInParents<Canvas>()->ScaleFactor();
    const Vector2 scale = Screen::Size() / referenceResolution_;
    // The smaller ratio lets the whole reference fit. A screen of 1080 x 2400 against 1080 x 1920
    // gives min(1, 1.25) = 1, so the canvas is 1080 x 2400 units.
    return std::min(scale.x, scale.y);
}

void Canvas::Influence(WidgetState& state) const {
    state.visible &= IsEnabled();
    state.sortOrder = sortOrder.value_or(state.sortOrder);
}

void Canvas::OnCreated() {
    WidgetSystem::Get().canvases_.emplace_back(this);
    FitScreen();
}

void Canvas::FitScreen() {
    // The former role matters: a root that moves into another canvas drops its screen scale and
    // fills its parent, while one that was already nested keeps its placement.
    const bool wasRoot = std::exchange(fitsScreen_, IsRoot());
    if (fitsScreen_) {
        const float scale = ScaleFactor();
        GetWidget().SetSize(Screen::Size() / scale);
        Node().SetLocalScale(scale);
        Node().SetPosition({Screen::Size() * GetWidget().Pivot(), 0});
    } else if (wasRoot) {
        Node().SetLocalScale(1);
        GetWidget().Place(Anchoring::Fill());
    }
}

void SafeArea::LateUpdate() {
    const Rect area = Screen::SafeArea();
    GetWidget().Place({.anchorMin = area.min / Screen::Size(), .anchorMax = area.max / Screen::Size(), .sizeDelta{0}});
}

void WidgetGroup::Influence(WidgetState& state) const {
    if (!IsEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    state.tint.a *= Clamp01(alpha_);
    state.grey |= grey;
    state.interactable &= interactable;
    state.receivesTaps &= receivesTaps;
}

void Clipper::Influence(WidgetState& state) const {
    if (IsEnabled()) state.clip = state.clip.Intersection(GetWidget().ScreenRect());
}

}  // namespace zarn::inline engine
