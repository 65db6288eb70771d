/*
 * Builds the node tree of a level's interface: one part that fills its parent, with the overlay
 * and the windows as its children. Each child is built by its own class and bound to the matching
 * reference of the menu, through which the menu opens it later.
 */
#include "ui/battle/angel_event_popup.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/fortune_wheel_event_popup.h"
#include "ui/battle/game_over_menu.h"
#include "ui/battle/merchant_event_popup.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/scene_menu.h"
#include "ui/battle/trainer_event_popup.h"
#include "ui/battle/victory_menu.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View SceneMenu::Layout() {
    return kit::Part<SceneMenu>("SceneMenu",
                                [](SceneMenu& self) -> Views {
                                    // SceneMenu::Init calls into these nine references without
                                    // testing them, so each has to be bound here. Being inside
                                    // this part is also how ForgetOpenWindows tells the level's
                                    // windows from others.
                                    return {
                                        BattleUI::Layout().Bind(self.battleUI),
                                        VictoryMenu::Layout().Bind(self.victoryMenu),
                                        GameOverMenu::Layout().Bind(self.gameOverMenu),
                                        TrainerEventPopup::Layout().Bind(self.trainerEventPopup),
                                        AngelEventPopup::Layout().Bind(self.angelEventPopup),
                                        FortuneWheelEventPopup::Layout().Bind(self.fortuneWheelPopup),
                                        MerchantEventPopup::Layout().Bind(self.merchantEventPopup),
                                        NewAbilityWindow::Layout().Bind(self.newAbilityWindow),
                                        PauseMenu::Layout().Bind(self.pauseMenu),
                                    };
                                })
        .Fill();
}

}  // namespace zarn::ui
