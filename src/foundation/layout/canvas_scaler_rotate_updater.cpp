/*
 * Compares the screen's orientation with the last one applied, and sets the canvas's reference
 * resolution when they differ.
 */
#include "foundation/layout/canvas_scaler_rotate_updater.h"

#include "foundation/game_register.h"

namespace zarn::inline foundation {

void CanvasScalerRotateUpdater::Update() {
    const ScreenOrientation orientation = Screen::Orientation();
    // Returning before the new orientation is stored keeps the difference alive until the battle
    // ends. The empty initial value makes the first update outside a battle apply.
    if (orientation == deviceOrientation_ || GameRegister::Get<IChapterBattleStatus>().IsInChapterBattle()) return;
    deviceOrientation_ = orientation;

    const Vector2 upright = referenceResolution_;
    Node().Get<Canvas>().SetReferenceResolution(Screen::IsLandscape() ? Vector2(upright.y, upright.x) : upright);
}

}  // namespace zarn::inline foundation
