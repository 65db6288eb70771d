/*
 * Runs the pause menu of a stage: it shows the sound switch and the run's abilities, and leads
 * back into the level or out of it. Show reads the stored sound choice and rebuilds the cells
 * before the popup opens. Hide keeps time stopped until the popup has closed, and then lets it run
 * only if nothing else holds the game. Leaving for home passes through the same Hide after the
 * player has agreed.
 */
#include "ui/battle/pause_menu.h"

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "ui/battle/ability_cell.h"
#include "ui/battle/race_screens.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/core/message_box.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/settings_menu.h"

namespace zarn::ui {
namespace {

/// A race's finish popup holds the race still until the popup itself closes, though it is no pausing window.
bool IsRaceAtItsFinish() {
    // The screens and their popup may each be absent, so both are tested before the popup is asked
    // whether it is in view.
    const auto* race = GameRegister::Find<RaceScreens>();
    return race && race->finishPopup && race->finishPopup->Node().IsActiveInHierarchy();
}

}  // namespace

void PauseMenu::Init() {
    BaseUIWindow::Init();
    // Cleared first, so that a second Init does not leave two subscriptions and handle each flip
    // twice.
    soundBtn->changed.Clear();
    soundBtn->changed.Subscribe(this, &PauseMenu::OnSoundChanged);
}

// Null while the main menu or its settings menu does not exist, so callers must test the result.
GameObject* PauseMenu::SoundController() const {
    const Ref<MainMenu>& menu = GameRegister::Get<AppMenu>().mainMenu;
    return menu && menu->settingsMenu ? menu->settingsMenu->soundController.Get() : nullptr;
}

void PauseMenu::Show() {
    const std::string stored(Trim(Preferences::GetString(kSoundKey)));
    GameObject* sounds = SoundController();
    if (!stored.empty()) {
        // Any stored text other than "on" counts as off. The switch is set silently, so that
        // opening the menu neither clicks nor writes the preference again.
        const bool on = stored == "on";
        soundBtn->SetCheckedSilently(on);
        if (sounds) sounds->SetActive(on);
    } else {
        // Nothing chosen yet: the switch tells how the sound already is.
        soundBtn->SetCheckedSilently(sounds ? sounds->IsActive() : Audio::IsSoundEnabled());
    }
    RebuildCells();
    title->SetTerm("Pause");
    OpenPopup();
}

void PauseMenu::RebuildCells() {
    // The cells go back to the pool before the map is cleared and refilled, so a second Show does
    // not add to the cells of the first.
    abilityCellsPool->ReturnAll();
    abilityCells_.clear();
    for (const config::AbilityType type : GameRegister::Get<model::UserProfile>().sceneData.abilities) {
        GameObject& object = abilityCellsPool->GetObject();
        object.SetParent(abilityCellsContainer.Get(), Keep::Local);
        auto& cell = object.Get<AbilityCell>();
        cell.SetAbility(type);
        // A cell from the pool may have served before, so its ability, listener and tappable state
        // are all set anew.
        cell.SetOnClickListener({this, [this](config::AbilityType tapped) { Explain(tapped); }});
        cell.SetInteractable(true);
        // Keeps the first cell of a repeated ability. A run with abilities 5, 5 and 7 shows three
        // cells but holds two entries, so the map tells whether there are abilities, not how many
        // cells are shown.
        abilityCells_.try_emplace(type, cell);
    }
    abilitiesLabel->SetActive(!abilityCells_.empty());
    // A run that has taken nothing shows no empty well; the panel closes up round the sound switch and the buttons.
    abilitiesPanel->SetActive(!abilityCells_.empty());
    popupTransform->SetHeight(abilityCells_.empty() ? kHeightWithoutAbilities : kHeight);
}

void PauseMenu::Explain(config::AbilityType type) {
    // An ability without a resource shows no message, but its cells are still made tappable below.
    if (const auto* res = GameRegister::Get<config::ResourceManager>().GetAbility(type)) {
        GameRegister::Get<MessageBox>().Show(Localization::Translate(res->nameKey),
                                             Localization::Translate(res->descriptionKey), true);
    }
    // Every cell of a repeated ability explains it again.
    for (GameObject* object : abilityCellsContainer->Children()) {
        // The type is read only if the child has a cell, as the container may hold other objects.
        if (auto* cell = object->Find<AbilityCell>(); cell && cell->Type() == type) cell->SetInteractable(true);
    }
}

void PauseMenu::OnSoundChanged(bool on) {
    Audio::Play("Click");
    MobileLogger::log(std::string("Sound is ") + (on ? "on" : "off"));
    soundBtn->SetCheckedSilently(on);
    if (GameObject* sounds = SoundController()) sounds->SetActive(on);
    // Stored and saved at once, so the choice lasts even if the game is closed from this menu.
    // Show reads the same key.
    Preferences::SetString(kSoundKey, on ? "on" : "off");
    Preferences::Save();
}

void PauseMenu::Hide() {
    // The level stays still until the menu has gone, unless another window has stopped it meanwhile.
    const Action resume{this, [] {
                            // Time must not start under another pausing window or under a race's
                            // finish popup. The popup is asked about separately, since the
                            // manager's test does not cover it.
                            if (!GameRegister::Get<UIManager>().IsGamePausingMenuActive() && !IsRaceAtItsFinish())
                                Time::SetScale(1);
                        }};
    // Time is held at zero only if a closing has begun; otherwise the scale stays as it was.
    if (ClosePopup(resume)) Time::SetScale(0);
}

void PauseMenu::OnResumeClick() {
    Audio::Play("Click");
    // An ability's explanation may still be open, and it must not stay over the running level.
    GameRegister::Get<MessageBox>().Hide();
    Hide();
}

void PauseMenu::OnHomeClick() {
    Audio::Play("Click");
    GameRegister::Get<MessageBox>().ShowOkCancel(Localization::Translate("Attention"),
                                                 Localization::Translate("BattleLeaveWarning"),
                                                 {this,
                                                  [this](bool ok) {
                                                      // On refusal the menu stays open and the level stays
                                                      // paused.
                                                      if (!ok) return;
                                                      // The menu begins to close before the scene is left,
                                                      // so the popup does not remain behind.
                                                      Hide();
                                                      AppMenu::Main().sceneMenu->LeaveThroughPauseMenu();
                                                  }},
                                                 Localization::Translate("Yes"));
}

}  // namespace zarn::ui
