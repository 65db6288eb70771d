#pragma once

#include <string>
#include <vector>

#include "engine/platform/input_event.h"

namespace zarn::inline engine {

/// A finger on the screen, or the mouse with its left button down.
struct Touch {
    static constexpr int kMouseId = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys, mouse, touches and game pad, constant during a frame. A press always lasts a frame: when its release
/// comes sooner, that waits for the next one, so no tap is lost in a slow frame.
class Input {
public:
    /// Takes effect at the next frame's start.
    static void Push(InputEvent event);

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// Pressed, or repeated by being held: for editing text.
    static bool WasTyped(Key key);

    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);
    static Vector2 MousePosition();
    static Vector2 Wheel();

    /// In the order they began. A touch is listed from the frame it begins to the frame it ends.
    static const std::vector<Touch>& Touches();

    /// At most of unit length, and zero near the centre.
    static Vector2 Stick(PadStick stick);
    /// W, A, S, D, the arrows and the left stick together; at most of unit length.
    static Vector2 MovementAxes();

    /// This frame's characters, in UTF-8.
    static const std::string& TypedText();
    /// Set by a text field while it has the focus: it brings up a phone's keyboard.
    static void SetTextEntry(bool active);
    static bool IsTextEntryActive();
};

}  // namespace zarn::inline engine
