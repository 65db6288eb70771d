#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

/// A direction on the ground: x and y are the world's x and z.
inline constexpr std::string_view kMovementAction = "Movement";
inline constexpr std::string_view kJumpAction = "Jump";

/// Where a character's brain gets its inputs from, by name.
class InputHandler : public Component {
public:
    virtual bool GetBool(std::string_view actionName) const = 0;
    virtual float GetFloat(std::string_view actionName) const = 0;
    virtual Vector2 GetVector2(std::string_view actionName) const = 0;
};

/// The keyboard and the game pad.
class KeyboardInputHandler : public InputHandler {
public:
    bool GetBool(std::string_view actionName) const override;
    float GetFloat(std::string_view actionName) const override;
    Vector2 GetVector2(std::string_view actionName) const override;
};

}  // namespace zarn::inline engine
