#include "app/role_bindings.h"

#include "foundation/game_register.h"
#include "ui/core/loading_popup.h"
#include "ui/core/message_box.h"
#include "ui/core/popup_message.h"

namespace zarn::app {

void BindRoles() {
    GameRegister::Bind<net::IToasts, ui::PopupMessage>();
    GameRegister::Bind<net::IDialogs, ui::MessageBox>();
    GameRegister::Bind<net::ILoadingIndicator, ui::LoadingPopup>();
}

}  // namespace zarn::app
