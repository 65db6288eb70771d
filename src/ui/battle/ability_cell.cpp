/*
 * Fills one ability cell from the resource of its type and handles the tap on it. SetAbility has
 * to find a resource first: without one the cell takes no taps and Type gives the zero value.
 */
#include "ui/battle/ability_cell.h"

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::ui {

void AbilityCell::SetAbility(config::AbilityType type) {
    res_ = GameRegister::Get<config::ResourceManager>().GetAbility(type);
    // An unknown type leaves the last picture and texts standing, but res_ is null by now.
    if (!res_) {
        MobileLogger::logError("AbilityCell: no ability " + std::to_string(static_cast<int>(type)));
        return;
    }
    icon->SetSprite(res_->name);
    label->SetTerm(res_->nameKey);
    description->SetTerm(res_->descriptionKey);
    selectedFrame->SetActive(false);
}

config::AbilityType AbilityCell::Type() const {
    return res_ ? res_->abilityType : config::AbilityType{};
}

void AbilityCell::SetInteractable(bool interactable) {
    interactable_ = interactable;
    frame->SetInteractable(interactable);
}

void AbilityCell::KeepColoursWhileLocked() {
    frame->greyWhenDisabled = false;
}

void AbilityCell::OnPointerClick() {
    if (!interactable_ || !res_) return;
    selectedFrame->SetActive(true);
    // Locked before the callback runs, so a callback that unlocks the cell again has the last
    // word.
    SetInteractable(false);
    Tweens::PunchScale(Node(), Vector3(0.15f), 0.1f, 5, 0.5f).Unscaled();
    if (onClick_) onClick_(Type());
    Audio::Play("SpinAbilityChoose");
}

}  // namespace zarn::ui
