#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace zarn::runner {

/// What is shown over a race. A scene opened without the menus has none, so fetch it with `GameRegister::Find`.
class IRaceOverlay {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetQualified(int count) = 0;
    virtual void ShowPopupText(std::string_view key, float duration, Color color) = 0;

protected:
    ~IRaceOverlay() = default;
};

}  // namespace zarn::runner
