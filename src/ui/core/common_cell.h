#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace zarn::ui {

/// The base of simple cells: a picture, a line of text and, for those that can be tapped, a button.
class CommonCell : public Component {
public:
    /// Replaces the button's listeners.
    void SetListener(Action callback) {
        if (button) button->SetListener(std::move(callback));
    }

    Ref<Image> icon;
    Ref<Text> label;
    Ref<Button> button;
};

}  // namespace zarn::ui
