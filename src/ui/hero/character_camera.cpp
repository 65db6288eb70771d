#include "ui/hero/character_camera.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/game_settings.h"

namespace zarn::ui {

float CharacterCamera::TurnBackDegrees(float degrees) {
    return degrees > 180 ? 360 - degrees : -degrees;
}

void CharacterCamera::OnEnabled() {
    uiScaleRatio =
        static_cast<float>(GameSettings::GUI_SCREEN_WIDTH) / static_cast<float>(std::max(1, Screen::Width()));
    isRotating = false;
}

GameObject* CharacterCamera::Pivot() {
    if (!pivot && displayAnchor && displayAnchor->ChildCount() > 0) pivot = displayAnchor->Child(0);
    return pivot.Get();
}

void CharacterCamera::DragBegun() {
    StopTweenRotation();
    isRotating = true;
}

void CharacterCamera::OnDrag(float dx) {
    GameObject* turning = Pivot();
    if (!isRotating || dx == 0 || !turning) return;
    // About the downward axis, so that the figure's front follows the finger.
    turning->Rotate({0, -dx * uiScaleRatio * rotationSensitivity, 0});
}

void CharacterCamera::DrugEnd() {
    isRotating = false;
    GameObject* turning = Pivot();
    if (!turning) return;
    // Only the yaw ever changes, so the other two angles stay as they are.
    const float yaw = turning->LocalEulerAngles().y;
    Tweens::LocalRotateBy(*turning, {0, TurnBackDegrees(yaw), 0}, kTurnBackSeconds).Unscaled();
}

void CharacterCamera::StopTweenRotation() {
    if (GameObject* turning = Pivot()) Tweens::Kill(*turning);
}

}  // namespace zarn::ui
