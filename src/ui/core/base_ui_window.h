#pragma once

#include "engine/core/component.h"

namespace zarn::ui {

/// A window that reports to the `UIManager`. `Show` and `Hide` only report; the window does its own opening.
class BaseUIWindow : public Component {
public:
    virtual void Init();
    virtual void Show();
    virtual void Hide();
};

/// Stops game time while it is open. It does not look at other pausing windows when it closes.
class GamePausingUIWindow : public BaseUIWindow {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace zarn::ui
