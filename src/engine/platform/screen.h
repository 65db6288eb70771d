#pragma once

#include <optional>

#include "engine/core/math.h"

namespace zarn::inline engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface the game is shown on, in pixels from the bottom-left corner. It has a size even without a window.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }
    /// The window calls this when it is resized; without one, tests and scripts may.
    static void SetSize(int width, int height);

    /// The part that is free of notches and rounded corners: the whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area);

    /// Follows the screen's shape.
    static ScreenOrientation Orientation();
    static bool IsLandscape() { return Width() > Height(); }

    /// Whether a phone may turn the picture out of portrait. A desktop window has the shape its user gives it.
    static bool AutoRotation();
    static void SetAutoRotation(bool allowed);
};

}  // namespace zarn::inline engine
