#include "engine/platform/input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/engine.h"

namespace zarn::inline engine {
namespace {

constexpr float kStickDeadZone = 0.2f;
constexpr size_t kKeyCount = static_cast<size_t>(Key::PadBack) + 1;

struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool typed = false;

    /// False when the button has already changed this frame, so that the change must wait for the next.
    bool Set(bool down) {
        if (down == held) {
            typed |= down;
            return true;
        }
        if (pressed || released) return false;
        held = pressed = typed = down;
        released = !down;
        return true;
    }
};

class InputState final : public System {
public:
    void ReadInput() override {
        ForgetLastFrame();
        // Later events wait behind one that has to, so that their order holds.
        while (!pending.empty() && std::visit([this](const auto& event) { return Apply(event); }, pending.front()))
            pending.pop_front();
    }

    ButtonState& Of(Key key) { return keys_.at(static_cast<size_t>(key)); }
    ButtonState& Of(MouseButton button) { return buttons_.at(static_cast<size_t>(button)); }

    std::deque<InputEvent> pending;
    std::vector<Touch> touches;
    std::array<Vector2, 2> sticks{};
    Vector2 mousePosition{};
    Vector2 wheel{};
    std::string typedText;
    bool textEntry = false;

private:
    void ForgetLastFrame() {
        for (ButtonState& key : keys_) key = {.held = key.held};
        for (ButtonState& button : buttons_) button = {.held = button.held};
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position, {0, 0}};
        wheel = {0, 0};
        typedText.clear();
    }

    bool Apply(const KeyEvent& event) {
        return static_cast<size_t>(event.key) >= kKeyCount || Of(event.key).Set(event.down);
    }

    bool Apply(const TextEvent& event) {
        typedText += event.text;
        return true;
    }

    bool Apply(const MouseMoveEvent& event) {
        if (!Apply(TouchEvent{Touch::kMouseId, TouchPhase::Moved, event.position})) return false;
        mousePosition = event.position;
        return true;
    }

    bool Apply(const MouseButtonEvent& event) {
        if (!Of(event.button).Set(event.down)) return false;
        mousePosition = event.position;
        if (event.button == MouseButton::Left)
            Apply(TouchEvent{Touch::kMouseId, event.down ? TouchPhase::Began : TouchPhase::Ended, event.position});
        return true;
    }

    bool Apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began) touches.push_back({event.id, event.phase, event.position, {0, 0}});
            return true;
        }
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            touch->phase = event.phase;
        } else if (touch->delta != Vector2(0, 0)) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }

    bool Apply(const PadStickEvent& event) {
        const float deflection = InverseLerp(kStickDeadZone, 1, Length(event.value));
        sticks.at(static_cast<size_t>(event.stick)) = Normalized(event.value) * deflection;
        return true;
    }

    bool Apply(const FocusLostEvent&) {
        bool done = true;
        for (ButtonState& key : keys_) done &= key.Set(false);
        for (ButtonState& button : buttons_) done &= button.Set(false);
        for (const Touch& touch : touches)
            done &= touch.IsOver() || Apply(TouchEvent{touch.id, TouchPhase::Canceled, touch.position});
        sticks = {};
        return done;
    }

    std::array<ButtonState, kKeyCount> keys_;
    std::array<ButtonState, 3> buttons_;
};

InputState& State() {
    return Engine::Get<InputState>();
}

float EitherHeld(Key first, Key second) {
    return Input::IsHeld(first) || Input::IsHeld(second) ? 1 : 0;
}

}  // namespace

void Input::Push(InputEvent event) {
    State().pending.push_back(std::move(event));
}

bool Input::IsHeld(Key key) {
    return State().Of(key).held;
}

bool Input::WasPressed(Key key) {
    return State().Of(key).pressed;
}

bool Input::WasReleased(Key key) {
    return State().Of(key).released;
}

bool Input::WasTyped(Key key) {
    return State().Of(key).typed;
}

bool Input::IsHeld(MouseButton button) {
    return State().Of(button).held;
}

bool Input::WasPressed(MouseButton button) {
    return State().Of(button).pressed;
}

bool Input::WasReleased(MouseButton button) {
    return State().Of(button).released;
}

Vector2 Input::MousePosition() {
    return State().mousePosition;
}

Vector2 Input::Wheel() {
    return State().wheel;
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

Vector2 Input::Stick(PadStick stick) {
    return State().sticks.at(static_cast<size_t>(stick));
}

Vector2 Input::MovementAxes() {
    const Vector2 keys(EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left),
                       EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down));
    return ClampLength(keys + Stick(PadStick::Left), 1);
}

const std::string& Input::TypedText() {
    return State().typedText;
}

void Input::SetTextEntry(bool active) {
    State().textEntry = active;
}

bool Input::IsTextEntryActive() {
    return State().textEntry;
}

}  // namespace zarn::inline engine
