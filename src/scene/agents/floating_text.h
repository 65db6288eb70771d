#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "model/battle/damage_instance.h"

namespace zarn::battle {

/// Chooses the words and colours that rise over a creature.
class FloatingText {
public:
    explicit FloatingText(const GameObject& node) : node_(node) {}

    void ShowDamageNumber(const DamageInstance& instance) const;
    void ShowHealNumber(int amount) const;
    void ShowMiss() const;
    void ShowHeadstrike() const;
    void ShowNoAbilityTarget() const;

private:
    void Show(const std::string& text, Color color) const;

    const GameObject& node_;
};

}  // namespace zarn::battle
