#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/widgets/widget.h"

namespace zarn::inline engine {

class InputField;
class PointerRouter;
class WidgetRenderer;

/// A widget on the screen, with what it inherits.
struct ShownWidget {
    Widget* widget;
    WidgetState state;
};

/// Lays out, draws and hit-tests every canvas.
class WidgetSystem final : public System {
public:
    WidgetSystem();
    ~WidgetSystem() override;

    static WidgetSystem& Get() { return Engine::Get<WidgetSystem>(); }

    /// Does now the layout that is due at the end of the frame.
    void UpdateLayout();
    /// The active widgets of enabled canvases in drawing order, less those whose clip leaves no room.
    std::vector<ShownWidget> ShownWidgets() const;
    /// Whether some of the widget would be drawn now: it is among the shown widgets, not wholly transparent, and its
    /// box meets its clip. Only its ancestors are walked.
    bool IsOnScreen(const Widget& widget) const;
    /// The topmost widget that blocks taps at a screen point, or null when a tap would reach the world.
    Widget* HitTest(Vector2 screenPoint) const { return HitTest(ShownWidgets(), screenPoint); }
    static Widget* HitTest(const std::vector<ShownWidget>& shown, Vector2 screenPoint);
    /// Draws everything into `painter`, which needs no window.
    void Paint(WidgetPainter& painter) const;

    InputField* FocusedField() const { return focusedField_.Get(); }

private:
    friend class Canvas;
    friend class InputField;
    friend class Widget;

    void DispatchInput() override;
    void Layout() override { UpdateLayout(); }
    void DrawOverlay() override;
    void Shutdown() override;
    void FitCanvases();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Widget>> dirtyLayouts_;
    bool rebuilding_ = false;
    Ref<InputField> focusedField_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<WidgetRenderer> renderer_;
};

}  // namespace zarn::inline engine
