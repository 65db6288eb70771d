#pragma once

#include "engine/core/object.h"
#include "scene/controls/on_screen_stick.h"

namespace zarn::inline engine {
class Joystick;
}

namespace zarn::ui {

class BuyItemPopup;
class CoinsPurchaseBox;
class LevelUpPopup;
class MainMenu;

/// The way to the main menu, and through it to every window. Start-up fills it once, but for the stick, which each
/// level's controls bring.
class AppMenu : public Object, public battle::IOnScreenStick {
public:
    /// The main menu of the registry's instance.
    static MainMenu& Main();

    Joystick* SceneStick() override { return joystick.Get(); }

    Ref<MainMenu> mainMenu;
    /// The level's movement stick; empty once its scene is gone.
    Ref<Joystick> joystick;
    Ref<LevelUpPopup> lvlUpPopup;
    Ref<BuyItemPopup> buyItemPopup;
    Ref<CoinsPurchaseBox> coinsPurchaseBox;
};

}  // namespace zarn::ui
