#pragma once

#include <string>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// What a window or a script tells `Input`. Positions are screen pixels from the bottom-left corner.

namespace zarn::inline engine {

/// Keys by their place on a US keyboard, then the game pad's buttons. A phone's back key is `Escape`.
ZARN_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1,
          Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Up, Down, Left, Right, Space, Enter, Escape,
          Backspace, Delete, Tab, Home, End, Shift, Control, PadSouth, PadEast, PadWest, PadNorth, PadStart, PadBack);

enum class MouseButton { Left, Right, Middle };
enum class PadStick { Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct KeyEvent {
    Key key = Key::None;
    bool down = false;  ///< Sent again while the key is held, to repeat it.
};

struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vector2 position;
};

struct MouseButtonEvent {
    Vector2 position;
    bool down = false;
    MouseButton button = MouseButton::Left;
};

struct WheelEvent {
    Vector2 notches;  ///< Positive y is away from the user.
};

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

struct PadStickEvent {
    PadStick stick = PadStick::Left;
    Vector2 value;  ///< From -1 to 1, y up.
};

/// Releases every key and cancels every touch, since their real releases will go to another window.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent,
                                PadStickEvent, FocusLostEvent>;

}  // namespace zarn::inline engine
