#pragma once

#include "config/ability_type.h"
#include "ui/core/common_cell.h"

namespace zarn::config {
struct AbilityResource;
}

namespace zarn::ui {

class View;

/// One run ability: its picture, name and what it does. A tap takes it once, until it is made interactable again.
class AbilityCell final : public CommonCell {
public:
    /// Sized by whoever places it.
    static View Layout(std::string name = "AbilityCell");

    void SetAbility(config::AbilityType type);
    void SetOnClickListener(Callback<void(config::AbilityType)> callback) { onClick_ = std::move(callback); }
    void SetInteractable(bool interactable);
    /// Shows the ability in full colour while it takes no taps, for a window that offers or lists it rather than
    /// letting the player choose: a locked cell is otherwise greyed, as while a pick spins.
    void KeepColoursWhileLocked();
    bool IsInteractable() const { return interactable_; }
    /// What a tap does, also for a window that takes the ability on the player's behalf.
    void OnPointerClick();
    config::AbilityType Type() const;

    Ref<Button> frame;
    /// Everything that shows, which may be shaken about while the frame keeps taking taps where it stands.
    Ref<GameObject> look;
    Ref<GameObject> selectedFrame;
    Ref<Text> description;

private:
    const config::AbilityResource* res_ = nullptr;
    Callback<void(config::AbilityType)> onClick_;
    bool interactable_ = true;
};

}  // namespace zarn::ui
