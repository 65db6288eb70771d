/*
 * Translates SDL events one at a time into the engine's own and pushes them to `Input`. `Handle`
 * picks the translation by event type; keys and pad buttons share one path, so a pad's direction
 * buttons look like arrow keys. Positions are first made shares of the window and then pixels of
 * `Screen`. Only the sticks and the open pads are remembered between events.
 */
#include <optional>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input_internal.h"

namespace zarn::inline engine {
namespace {

// Needs `Key` to list its letters, and its digits from 1 to 9, without gaps and in order, as SDL
// does.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Scancodes name places on the keyboard, not letters, so a key keeps its meaning under another
// layout. Typed characters come separately as text events.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return After(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return After(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL puts 0 after 9, so it falls outside the range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

// The names go by position: SDL's A is the lower button, as on an Xbox pad, whatever is printed on
// it.
Key KeyOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadSouth;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadEast;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadWest;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadNorth;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

std::optional<MouseButton> MouseButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// From shares of the window, measured from its top-left corner.
Vector2 ToScreen(Vector2 share) {
    // SDL counts y downwards and `Screen` upwards, hence the flip. A mouse at (100, 50) in a
    // window of 400 by 800 has the share (0.25, 0.0625); on a screen of 540 by 960 that is (135,
    // 900).
    return Vector2(share.x, 1 - share.y) * Screen::Size();
}

void PushKey(Key key, bool down) {
    // Keys without a counterpart end here, so `KeyOf` can answer None for anything it doesn't
    // know.
    if (key != Key::None) Input::Push(KeyEvent{key, down});
}

void PushMouseButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    // Side buttons have no counterpart and are dropped.
    if (const std::optional<MouseButton> button = MouseButtonOf(event.button))
        Input::Push(
            MouseButtonEvent{ToScreen(Vector2(event.x, event.y) / windowSize), event.state == SDL_PRESSED, *button});
}

void PushFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id fits an int and is never
    // negative. Finger positions already come as shares of the window.
    Input::Push(TouchEvent{static_cast<int>(event.fingerId & SDL_MAX_SINT32), phase, ToScreen({event.x, event.y})});
}

}  // namespace

void SdlInput::Handle(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PushKey(KeyOf(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
        case SDL_TEXTINPUT: return Input::Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
            return Input::Push(MouseMoveEvent{ToScreen(Vector2(event.motion.x, event.motion.y) / windowSize)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PushMouseButton(event.button, windowSize);
        case SDL_MOUSEWHEEL: return Input::Push(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return PushFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PushFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return PushFinger(event.tfinger, TouchPhase::Ended);
        case SDL_CONTROLLERAXISMOTION: return MoveStick(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return PushKey(KeyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                           event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends this for pads that are already connected at the start too, and a pad must
            // be open before its sticks and buttons report. Here `which` is a device index.
            pads_.emplace_back(SDL_GameControllerOpen(event.cdevice.which), &SDL_GameControllerClose);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` is an instance id instead, so rather than matching numbers this
            // closes whatever is no longer attached.
            std::erase_if(pads_, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
            return;
        default: return;
    }
}

// SDL reports one axis at a time, while a stick event carries both, so the other axis comes from
// `sticks_`.
void SdlInput::MoveStick(const SDL_ControllerAxisEvent& event) {
    // The triggers come after the four stick axes in SDL's order and are ignored.
    if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    const PadStick stick = event.axis < SDL_CONTROLLER_AXIS_RIGHTX ? PadStick::Left : PadStick::Right;
    // The range is -32768 to 32767, so a full push to the left gives a hair less than -1.
    const float deflection = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    Vector2& value = sticks_[static_cast<size_t>(stick)];
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        value.x = deflection;
    } else {
        // SDL's y grows downwards; the sign is turned so that up is positive.
        value.y = -deflection;
    }
    Input::Push(PadStickEvent{stick, value});
}

}  // namespace zarn::inline engine
