/*
 * Turns the widget trees under the root canvases into one flat list in drawing order, each entry
 * carrying the state its widget inherits. Painting reads that list forwards and hit-testing reads
 * it backwards. The list is not cached, so each call to ShownWidgets walks the trees again.
 * Canvases are fitted to the screen before layout and before input, and DrawOverlay brings the
 * layout up to date before it paints.
 */
#include "engine/widgets/widget_system.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/widget_renderer.h"

namespace zarn::inline engine {
namespace {

// Parts act on the state before the test, so a widget that ends up invisible or fully clipped
// drops out with its whole subtree. The state is passed by value: children start from their
// parent's result, and siblings cannot affect one another.
void Collect(Widget& widget, WidgetState state, std::vector<ShownWidget>& shown) {
    for (const WidgetPart* part : widget.Parts()) {
        if (part->IsAlive()) part->Influence(state);
    }
    if (!state.visible || state.clip.IsEmpty()) return;
    shown.push_back({&widget, state});
    for (Widget* child : widget.Children()) {
        if (child->Node().IsActive()) Collect(*child, state, shown);
    }
}

bool BlocksTaps(const Widget& widget) {
    return std::ranges::any_of(widget.Parts(), [](auto* part) { return part->IsOn() && part->BlocksTaps(); });
}

}  // namespace

WidgetSystem::WidgetSystem() : router_(std::make_unique<PointerRouter>()) {}
// Defined here because destroying the unique_ptr members needs complete types, which the header
// only forward-declares.
WidgetSystem::~WidgetSystem() = default;

void WidgetSystem::UpdateLayout() {
    if (rebuilding_) return;
    FitCanvases();
    // Taking the list first leaves an empty one for requests made during a rebuild; those wait for
    // the next call.
    for (const Ref<Widget>& widget : std::exchange(dirtyLayouts_, {})) {
        // An inactive widget asks again when it is activated.
        if (widget && std::exchange(widget->layoutIsDirty_, false) && widget->Node().IsActiveInHierarchy())
            widget->RebuildLayout();
    }
}

std::vector<ShownWidget> WidgetSystem::ShownWidgets() const {
    std::vector<ShownWidget> shown;
    for (const Ref<Canvas>& canvas : canvases_) {
        // Only roots start a walk, as a nested canvas is reached through its parent's children.
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            Collect(canvas->GetWidget(), {.clip{Vector2(0), Screen::Size()}}, shown);
    }
    const auto order = [](const ShownWidget& one) { return one.state.sortOrder; };
    // Must be stable, so that equal orders keep tree order with parents beneath their children.
    if (!std::ranges::is_sorted(shown, {}, order)) std::ranges::stable_sort(shown, {}, order);
    return shown;
}

bool WidgetSystem::IsOnScreen(const Widget& widget) const {
    if (!widget.Node().IsActiveInHierarchy()) return false;
    std::vector<const Widget*> line;
    for (const Widget* up = &widget; up; up = up->Parent()) line.push_back(up);
    const Canvas* root = line.back()->Node().Find<Canvas>();
    if (!root || !root->IsActiveAndEnabled()) return false;
    WidgetState state{.clip{Vector2(0), Screen::Size()}};
    // State flows from the root down, but `line` was gathered upwards, hence the reverse walk. Its
    // steps must match those of Collect.
    for (auto down = line.rbegin(); down != line.rend(); ++down) {
        for (const WidgetPart* part : (*down)->Parts()) {
            if (part->IsAlive()) part->Influence(state);
        }
        if (!state.visible || state.clip.IsEmpty()) return false;
    }
    return state.tint.a > 0 && !state.clip.Intersection(widget.ScreenRect()).IsEmpty();
}

Widget* WidgetSystem::HitTest(const std::vector<ShownWidget>& shown, Vector2 screenPoint) {
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownWidget& one) {
        return one.state.receivesTaps && BlocksTaps(*one.widget) &&
               one.state.clip.Intersection(one.widget->ScreenRect()).Contains(screenPoint) &&
               one.widget->ContainsScreenPoint(screenPoint);
    });
    return hit == shown.rend() ? nullptr : hit->widget;
}

void WidgetSystem::Paint(WidgetPainter& painter) const {
    for (const auto& [widget, state] : ShownWidgets()) {
        // Skipped only here: a transparent widget stays in the shown list, so HitTest can still
        // return it.
        if (state.tint.a <= 0) continue;
        for (const WidgetPart* part : widget->Parts()) {
            if (!part->IsOn()) continue;
            painter.Begin(*widget, state);
            part->Paint(painter);
        }
    }
}

void WidgetSystem::DispatchInput() {
    FitCanvases();
    router_->Dispatch();
}

void WidgetSystem::DrawOverlay() {
    if (!renderer_) renderer_ = std::make_unique<WidgetRenderer>();
    UpdateLayout();
    renderer_->Painter().Clear();
    Paint(renderer_->Painter());
    renderer_->Draw();
}

void WidgetSystem::Shutdown() {
    renderer_.reset();
}

void WidgetSystem::FitCanvases() {
    // Must come first, since the loop dereferences without a null check.
    std::erase(canvases_, nullptr);
    for (const Ref<Canvas>& canvas : canvases_) canvas->FitScreen();
}

}  // namespace zarn::inline engine
