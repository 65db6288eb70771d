#include "ui/core/off_bounds_object_disabler.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace zarn::ui {

void OffBoundsObjectDisabler::SetEnable(bool enable) {
    SetEnabled(enable);
    enable ? CheckVisibility() : ShowContents(false);
}

// Late, so that a page moved in this frame's update is not drawn empty.
void OffBoundsObjectDisabler::LateUpdate() {
    if (Vector2(body->Node().LocalPosition()) != lastPos_) CheckVisibility();
}

void OffBoundsObjectDisabler::CheckVisibility() {
    lastPos_ = body->Node().LocalPosition();
    const float apart = std::abs(lastPos_.x - bounds->Node().LocalPosition().x);
    ShowContents(apart <= (bounds->Width() + body->Width()) / 2);
}

void OffBoundsObjectDisabler::ShowContents(bool show) {
    for (const Ref<GameObject>& object : objToHide) object->SetActive(show);
}

}  // namespace zarn::ui
