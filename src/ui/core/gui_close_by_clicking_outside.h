#pragma once

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"

namespace zarn::ui {

/// On a popup's backdrop: a tap deactivates the popup at once, without a tween or a callback.
class GuiCloseByClickingOutside final : public Button {
public:
    explicit GuiCloseByClickingOutside(Ref<GameObject> guiObject) : guiObject(guiObject) { pressedScale = 1; }

    Ref<GameObject> guiObject;
    bool donNotClose = false;

private:
    void OnClick() override {
        if (!donNotClose) guiObject->SetActive(false);
    }
};

}  // namespace zarn::ui
