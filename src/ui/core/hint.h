#pragma once

#include <string>

#include "engine/core/component.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::ui {

class View;

/// A tooltip. Its owner places it; taps pass through.
class Hint final : public Component {
public:
    static View Layout(std::string name = "Hint");

    void ShowHint(std::string name, std::string description);
    void HideHint();

    Ref<Text> title;
    Ref<Text> desc;
};

}  // namespace zarn::ui
