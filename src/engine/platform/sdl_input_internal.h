#pragma once

#include <array>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"

namespace zarn::inline engine {

/// Turns SDL's events into `Input`'s, and keeps the connected game pads open.
class SdlInput {
public:
    /// `windowSize` is in the units of SDL's mouse positions, which are not pixels on a dense display.
    void Handle(const SDL_Event& event, Vector2 windowSize);

private:
    void MoveStick(const SDL_ControllerAxisEvent& event);

    std::vector<std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>> pads_;
    std::array<Vector2, 2> sticks_{};
};

}  // namespace zarn::inline engine
