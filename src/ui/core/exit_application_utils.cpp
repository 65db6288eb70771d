/*
 * Warns on the first back press and quits on a second one within two seconds.
 */
#include "ui/core/exit_application_utils.h"

#include "engine/core/localization.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/timing/wait.h"
#include "ui/core/popup_message.h"

namespace zarn::ui {

void ExitApplicationUtils::OnExit() {
    constexpr float kSecondPressSeconds = 2;
    if (backButtonPressed_) return Application::Quit();
    GameRegister::Get<PopupMessage>().ShowStaticTextAtBottom(Localization::Translate("OnExitDescription"),
                                                             MessageColor::White, kSecondPressSeconds);
    backButtonPressed_ = true;
    // The wait lasts as long as the message, so the chance to quit ends about when the warning
    // does. A press after that starts over with a new warning.
    Wait::ForSeconds(kSecondPressSeconds, {this, [this] { backButtonPressed_ = false; }});
}

}  // namespace zarn::ui
