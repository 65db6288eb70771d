#pragma once

#include "engine/core/component.h"

namespace zarn::inline engine {
class Image;
}

namespace zarn::ui {

class View;

/// Ten crystals for a video, on the campaign and runner pages. The pages decide when it shows.
class FreeCrystalsButton final : public Component {
public:
    static View Layout();

    /// Shows or hides the button's own group.
    void SetVisible(bool value);
    void OnClick();

    Ref<Image> Icon;

private:
    void OnWatched();
};

}  // namespace zarn::ui
