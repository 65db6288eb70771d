#pragma once

#include "engine/core/callback.h"

namespace zarn::ui {

/// Decides who gets the back key: the window that asked for it last, else the running level, else the main menu.
/// It is not a stack: removing the latest callback does not bring back an earlier one.
class DisplayWindowManager : public Object {
public:
    void AddExitCallback(Action callback) { last_ = std::move(callback); }
    bool HasExitCallback() const { return static_cast<bool>(last_); }
    void RemoveExitCallback(Owner owner);
    void OnExit();

private:
    Action last_;
};

}  // namespace zarn::ui
