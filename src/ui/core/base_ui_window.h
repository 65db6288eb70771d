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

/// Stops game time while it is open. Closing it starts time again unless another pausing window is still open, as when
/// a level-up's pick closes over a character's window: the fight stays still behind that one.
class GamePausingUIWindow : public BaseUIWindow {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace zarn::ui
