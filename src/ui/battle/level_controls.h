#pragma once

#include "engine/widgets/touch_controls.h"

namespace zarn::ui {

/// The on-screen controls of a level. A campaign level uses the movement stick alone.
struct LevelControls {
    Joystick& movementStick;
    Joystick& cameraStick;
    TouchButton& jumpButton;
};

/// The lower part of the screen steers, the upper part turns the camera, and the button under the right thumb jumps.
/// Build them before anything that must take taps over them. The movement stick becomes the scene's stick of `AppMenu`.
LevelControls BuildLevelControls(Widget& parent);

}  // namespace zarn::ui
