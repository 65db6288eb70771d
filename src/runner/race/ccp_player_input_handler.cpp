/*
 * Merges keyboard and touch input behind one interface. A jump counts from either source, while
 * for movement a keyboard axis in use replaces the stick. The camera is read from the stick
 * controls alone.
 */
#include "runner/race/ccp_player_input_handler.h"

#include "engine/core/error.h"
#include "engine/core/scene.h"

namespace zarn::runner {

void CcpPlayerInputHandler::OnStarted() {
    stickControls_ = Node().Get<StickControls>();
    keyboard_ = Node().Find<KeyboardInputHandler>();
    // Inactive objects are searched too, so a jump button that is hidden at the start is still
    // found; the first match is kept.
    for (TouchButton* button : Scene::FindAllComponents<TouchButton>(Inactive::Include)) {
        if (!jump_ && button->ActionName() == kJumpAction) jump_ = button;
    }
}

bool CcpPlayerInputHandler::GetBool(std::string_view actionName) const {
    if (!IsActive) return false;
    return (keyboard_ && keyboard_->GetBool(actionName)) || (actionName == kJumpAction && jump_ && jump_->Value());
}

float CcpPlayerInputHandler::GetFloat(std::string_view) const {
    throw Error("CcpPlayerInputHandler.GetFloat is not implemented");
}

Vector2 CcpPlayerInputHandler::GetVector2(std::string_view actionName) const {
    constexpr float kLeastSquaredInput = 1e-10f;
    if (!IsActive || !stickControls_) return {};
    // Compares squared lengths, so keys shorter than 1e-5 count as released and the stick takes
    // over.
    if (const Vector2 keys = GetVorlaVector2Input(actionName); glm::dot(keys, keys) >= kLeastSquaredInput) return keys;
    if (actionName == kMovementAction) return stickControls_->GetMoveAxis();
    return actionName == kCameraAction ? stickControls_->GetCameraAxis() : Vector2();
}

Vector2 CcpPlayerInputHandler::GetVorlaVector2Input(std::string_view actionName) const {
    if (actionName != kMovementAction || !keyboard_) return {};
    const Vector2 keys = keyboard_->GetVector2(actionName);
    // Relies on `GetVector2` having checked `stickControls_` before the call.
    return stickControls_->GetCalibratedAxis(keys.x, keys.y);
}

}  // namespace zarn::runner
