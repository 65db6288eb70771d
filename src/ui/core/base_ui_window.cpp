/*
 * Reports windows to the `UIManager` and stops game time around the pausing ones.
 */
#include "ui/core/base_ui_window.h"

#include "engine/core/time.h"
#include "foundation/game_register.h"
#include "ui/core/ui_manager.h"

namespace zarn::ui {

void BaseUIWindow::Init() {
    GameRegister::Get<UIManager>().RegisterWindow(*this);
}
void BaseUIWindow::Show() {
    GameRegister::Get<UIManager>().WindowShown(*this);
}
void BaseUIWindow::Hide() {
    GameRegister::Get<UIManager>().WindowHidden(*this);
}

void GamePausingUIWindow::Show() {
    BaseUIWindow::Show();
    Time::SetScale(0);
}

void GamePausingUIWindow::Hide() {
    BaseUIWindow::Hide();
    // The hide is reported first, so the manager is already up to date when asked whether another
    // pausing window remains.
    if (!GameRegister::Get<UIManager>().IsGamePausingMenuActive(this)) Time::SetScale(1);
}

}  // namespace zarn::ui
