#include "ui/menus/main_menu.h"

#include "engine/core/game_object.h"

namespace zarn::ui {

void MainMenu::Init() {
    UpdateAllParameters(true, true);
}

void MainMenu::UpdateAllParameters(bool /*coins*/, bool /*credits*/) {
    UpdatePlayTabs();
}

void MainMenu::UpdatePlayTabs() {}

bool MainMenu::IsShowed() const {
    return Node().IsActiveInHierarchy();
}

}  // namespace zarn::ui
