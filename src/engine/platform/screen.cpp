/*
 * Keeps the screen's size, safe area and rotation setting in one engine system, which every call
 * here looks up.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace zarn::inline engine {
namespace {

struct ScreenState final : System {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::optional<Rect> safeArea;
    bool autoRotation = false;
};

ScreenState& State() {
    return Engine::Get<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    // At least one pixel a side, so that code may divide by the size, as the window does with the
    // height.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

Rect Screen::SafeArea() {
    // Worked out at each call, so an unset area follows a resize.
    return State().safeArea.value_or(Rect{{0, 0}, Size()});
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    State().safeArea = area;
}

ScreenOrientation Screen::Orientation() {
    // Only the shape is known, so two of the four values occur; a square counts as portrait.
    return IsLandscape() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

bool Screen::AutoRotation() {
    return State().autoRotation;
}

void Screen::SetAutoRotation(bool allowed) {
    State().autoRotation = allowed;
}

}  // namespace zarn::inline engine
