#pragma once

#include "engine/core/object.h"

namespace zarn::inline engine {
class Joystick;
}

namespace zarn::ui {

class BuyItemPopup;
class CoinsPurchaseBox;
class LevelUpPopup;
class MainMenu;

/// The way to the main menu, and through it to every window. Start-up fills it once.
class AppMenu : public Object {
public:
    /// The main menu of the registry's instance.
    static MainMenu& Main();

    Ref<MainMenu> mainMenu;
    Ref<Joystick> joystick;
    Ref<LevelUpPopup> lvlUpPopup;
    Ref<BuyItemPopup> buyItemPopup;
    Ref<CoinsPurchaseBox> coinsPurchaseBox;
};

}  // namespace zarn::ui
