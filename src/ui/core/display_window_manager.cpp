/*
 * Hands the back key to the latest callback, or to the exit prompt when there is none.
 */
#include "ui/core/display_window_manager.h"

#include "foundation/game_register.h"
#include "ui/core/exit_application_utils.h"

namespace zarn::ui {

void DisplayWindowManager::RemoveExitCallback(Owner owner) {
    // A window that closes late must not clear a callback that another owner has set since.
    if (last_.GetOwner() == owner) last_ = {};
}

void DisplayWindowManager::OnExit() {
    if (last_) return last_();
    GameRegister::Get<ExitApplicationUtils>().OnExit();
}

}  // namespace zarn::ui
