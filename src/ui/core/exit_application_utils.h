#pragma once

#include "engine/core/object.h"

namespace zarn::ui {

/// The back key at the main menu: the first press warns, and a second one soon after quits.
class ExitApplicationUtils : public Object {
public:
    void OnExit();

private:
    bool backButtonPressed_ = false;
};

}  // namespace zarn::ui
