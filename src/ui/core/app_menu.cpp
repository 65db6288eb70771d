/*
 * Resolves the main menu through the registry, so `mainMenu` must be bound before the first call.
 */
#include "ui/core/app_menu.h"

#include "foundation/game_register.h"

namespace zarn::ui {

MainMenu& AppMenu::Main() {
    return *GameRegister::Get<AppMenu>().mainMenu;
}

}  // namespace zarn::ui
