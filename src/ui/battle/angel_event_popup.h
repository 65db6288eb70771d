/*
 * Declares the popup whose Show needs both an offer and someone to tell, which is why the
 * inherited Show is made private.
 */
#pragma once

#include <vector>

#include "config/ability_type.h"
#include "ui/core/tweened_window.h"

namespace zarn::ui {

class AbilityCell;
class View;

/// The angel: a free choice of abilities.
class AngelEventPopup final : public Tweened<GamePausingUIWindow> {
public:
    static View Layout();

    void Init() override;
    void Show(const std::vector<config::AbilityType>& abilities, Callback<void(config::AbilityType)> onSelected);
    void Hide() override;
    void OnAbilitySelected(config::AbilityType type);

    // Show pairs these with the offered abilities by index.
    std::vector<Ref<AbilityCell>> abilityCells;

private:
    using GamePausingUIWindow::Show;  // Opening needs what to offer.

    void ToggleCellsInteraction(bool enable);

    Callback<void(config::AbilityType)> onSelected_;
    // Stays set from a pick until the next Show.
    bool isSelected_ = false;
};

}  // namespace zarn::ui
