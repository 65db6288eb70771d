/*
 * Tracks known and open windows and announces each opening and closing. The open list changes
 * before the event goes out, so a listener that calls `IsGamePausingMenuActive` sees the new
 * state.
 */
#include "ui/core/ui_manager.h"

#include <algorithm>

namespace zarn::ui {

void UIManager::RegisterWindow(BaseUIWindow& window) {
    if (std::ranges::find(windows, Ref(window)) == windows.end()) windows.emplace_back(window);
}

void UIManager::WindowShown(BaseUIWindow& window) {
    openedWindows.emplace_back(window);
    OnWindowToggle.Emit(window, true);
}

void UIManager::WindowHidden(BaseUIWindow& window) {
    const auto opened = std::ranges::find(openedWindows, Ref(window));
    // Removes one entry only; closing a window not listed still emits the event.
    if (opened != openedWindows.end()) openedWindows.erase(opened);
    OnWindowToggle.Emit(window, false);
}

bool UIManager::IsGamePausingMenuActive(const BaseUIWindow* except) const {
    return std::ranges::any_of(openedWindows, [except](const Ref<BaseUIWindow>& window) {
        return window != except && dynamic_cast<const GamePausingUIWindow*>(window.Get());
    });
}

}  // namespace zarn::ui
