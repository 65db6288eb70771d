#pragma once

#include "engine/character/input_handler.h"
#include "runner/race/stick_controls.h"

namespace zarn::runner {

inline constexpr std::string_view kCameraAction = "Camera";

/// The player's inputs: the keyboard or game pad when they are in use, and otherwise the touch controls.
/// It shares its object with a `StickControls` and, if there is one, a `KeyboardInputHandler`.
class CcpPlayerInputHandler : public InputHandler {
public:
    bool GetBool(std::string_view actionName) const override;
    float GetFloat(std::string_view actionName) const override;
    Vector2 GetVector2(std::string_view actionName) const override;

    bool IsActive = true;  ///< While false, nothing is pressed.

private:
    void OnStarted() override;
    Vector2 GetVorlaVector2Input(std::string_view actionName) const;

    Ref<StickControls> stickControls_;
    Ref<TouchButton> jump_;
    Ref<KeyboardInputHandler> keyboard_;
};

}  // namespace zarn::runner
