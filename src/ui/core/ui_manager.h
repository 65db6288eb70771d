#pragma once

#include <vector>

#include "engine/core/event.h"
#include "ui/core/base_ui_window.h"

namespace zarn::ui {

/// Knows which registered windows are open. A window reported open twice must be reported closed twice.
class UIManager : public Object {
public:
    void RegisterWindow(BaseUIWindow& window);
    void WindowShown(BaseUIWindow& window);
    void WindowHidden(BaseUIWindow& window);
    bool IsGamePausingMenuActive(const BaseUIWindow* except = nullptr) const;

    std::vector<Ref<BaseUIWindow>> windows;
    std::vector<Ref<BaseUIWindow>> openedWindows;
    /// With true when the window opens.
    Event<BaseUIWindow&, bool> OnWindowToggle;
};

}  // namespace zarn::ui
