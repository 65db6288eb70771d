/*
 * Answers a character's requests for input from the space bar, the game pad's south button and the
 * movement axes; an action name that it doesn't know gives false, 0 or no movement.
 */
#include "engine/character/input_handler.h"

#include "engine/platform/input.h"

namespace zarn::inline engine {

bool KeyboardInputHandler::GetBool(std::string_view actionName) const {
    return actionName == kJumpAction && (Input::IsHeld(Key::Space) || Input::IsHeld(Key::PadSouth));
}

float KeyboardInputHandler::GetFloat(std::string_view actionName) const {
    return GetBool(actionName) ? 1 : 0;
}

Vector2 KeyboardInputHandler::GetVector2(std::string_view actionName) const {
    return actionName == kMovementAction ? Input::MovementAxes() : Vector2();
}

}  // namespace zarn::inline engine
