/*
 * Hides a page's contents while the page is outside the carousel, through a disabler that
 * HideWhenAway adds; until that is called, SetEnable does nothing.
 */
#include "ui/menus/main_menu_tab.h"

#include "engine/widgets/widget.h"
#include "ui/core/off_bounds_object_disabler.h"

namespace zarn::ui {

void MainMenuTab::SetEnable(bool enable) {
    if (disabler) disabler->SetEnable(enable);
}

void MainMenuTab::HideWhenAway(GameObject& content) {
    disabler = Node().Add<OffBoundsObjectDisabler>();
    disabler->body = Widget::Of(Node());
    disabler->objToHide.emplace_back(content);
    if (GameObject* carousel = Node().Parent()) disabler->bounds = Widget::Of(*carousel);
}

}  // namespace zarn::ui
