/*
 * Reports from the settings whether the menu tour is over and, when it is finished, enables two
 * tabs before telling the listeners.
 */
#include "ui/menus/gui_instructor_controller.h"

#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {

bool GuiInstructorController::IsTutorialPassed() const {
    return !GameSettings::Current().GUI_TUTORIAL;
}

void GuiInstructorController::FinishTutorial() {
    MainMenu& menu = AppMenu::Main();
    for (MainMenuScreenIndex tab : {MainMenuScreenIndex::EQUIPMENTS, MainMenuScreenIndex::TALENTS}) {
        if (!menu.IsTabActive(tab)) menu.EnableTab(tab);
    }
    NotifyGuiTutorialComplete();
}

void GuiInstructorController::NotifyGuiTutorialComplete() {
    MobileLogger::log("OnGuiTutorialComplete, notifying listeners...");
    // Listeners whose owner is gone are dropped before the calls, so the list doesn't keep growing
    // with dead ones.
    std::erase_if(listeners_, [](const Action& listener) { return !listener.GetOwner().IsAlive(); });
    // The loop runs over a copy: a listener that subscribes another would grow the member and
    // invalidate its iterators.
    const std::vector<Action> listeners = listeners_;
    try {
        for (const Action& listener : listeners) listener();
    } catch (const std::exception& error) {
        MobileLogger::logError("OnGuiTutorialComplete notify error ", error, true);
        DebugUtils::reportBug(error, false);
    }
}

}  // namespace zarn::ui
