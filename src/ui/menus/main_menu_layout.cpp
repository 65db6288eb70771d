#include "engine/widgets/canvas.h"
#include "ui/core/intro.h"
#include "ui/core/kit.h"
#include "ui/core/loading_popup.h"
#include "ui/core/loading_screen.h"
#include "ui/core/message_box_behaviour.h"
#include "ui/core/network_indicator.h"
#include "ui/core/popup_message.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {

View MainMenu::Layout() {
    return kit::Part<MainMenu>("MainMenu", [](MainMenu& self) -> Views {
        return {
            kit::Wallpaper("Background"),
            NetworkIndicator::Layout().At(Align::kTopRight, {-24, -200}).Bind(self.networkIndicator),
            IntroBehaviour::Layout().Bind(self.intro),
            LoadingScreen::Layout().Bind(self.loadingScreen),
            MessageBoxBehaviour::Layout().Bind(self.msgBox),
            LoadingPopup::Layout().Bind(self.loadingPopup),
            PopupMessageBehaviour::Layout().Bind(self.popupMessage),
        };
    });
}

}  // namespace zarn::ui
