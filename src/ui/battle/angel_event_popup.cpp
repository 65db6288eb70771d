/*
 * Offers abilities in a popup and reports the one taken. The cells stay locked until the opening
 * has finished, then a tap goes from the cell to OnAbilitySelected, which locks them all, tells
 * the caller and closes.
 */
#include "ui/battle/angel_event_popup.h"

#include "engine/audio/audio.h"
#include "ui/battle/ability_cell.h"

namespace zarn::ui {

void AngelEventPopup::Init() {
    BaseUIWindow::Init();
    for (const Ref<AbilityCell>& cell : abilityCells)
        cell->SetOnClickListener({this, [this](config::AbilityType type) { OnAbilitySelected(type); }});
}

void AngelEventPopup::Show(const std::vector<config::AbilityType>& abilities,
                           Callback<void(config::AbilityType)> onSelected) {
    // When the popup does not open, the earlier callback and offer stay untouched.
    if (!OpenPopup({this, [this] { ToggleCellsInteraction(true); }}, "NpcWindow")) return;
    onSelected_ = std::move(onSelected);
    ToggleCellsInteraction(false);
    isSelected_ = false;
    for (size_t i = 0; i < abilityCells.size(); ++i) {
        // With two abilities for three cells, the third cell is hidden.
        const bool offered = i < abilities.size();
        abilityCells[i]->Node().SetActive(offered);
        if (offered) abilityCells[i]->SetAbility(abilities[i]);
    }
}

void AngelEventPopup::ToggleCellsInteraction(bool enable) {
    for (const Ref<AbilityCell>& cell : abilityCells) cell->SetInteractable(enable && !isSelected_);
}

void AngelEventPopup::OnAbilitySelected(config::AbilityType type) {
    if (isSelected_) return;
    isSelected_ = true;
    ToggleCellsInteraction(false);
    // Moved into a local first, so the callback may set a new one while it runs.
    if (auto selected = std::move(onSelected_)) selected(type);
    Hide();
}

void AngelEventPopup::Hide() {
    // A close during the opening tween would resume the game behind the window.
    ClosePopup();
}

}  // namespace zarn::ui
