#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace zarn::ui {

/// Switches a page's contents off while the page is scrolled sideways out of view. Both rectangles have their pivot in
/// the middle and are compared by their local positions.
class OffBoundsObjectDisabler final : public Component {
public:
    /// Switched off, it hides the contents wherever the page is.
    void SetEnable(bool enable);

    Ref<Widget> bounds;
    Ref<Widget> body;
    std::vector<Ref<GameObject>> objToHide;

private:
    void LateUpdate() override;
    void CheckVisibility();
    void ShowContents(bool show);

    Vector2 lastPos_{0};
};

}  // namespace zarn::ui
