#include "scene/agents/floating_text.h"

#include "foundation/game_register.h"
#include "foundation/localization_helper.h"

namespace zarn::battle {

std::string FloatingText::DamageText(const DamageInstance& instance) {
    return std::to_string(-instance.value) + (instance.isCrit ? "!" : "");
}

Color FloatingText::DamageColor(const DamageInstance& instance) {
    switch (instance.element) {
        case DamageElement::Energy: return YellowBright;
        case DamageElement::Fire: return Orange;
        case DamageElement::Frost: return Blue;
        case DamageElement::Poison: return Purple;
        default: return instance.isCrit ? Red : White;
    }
}

void FloatingText::ShowDamageNumber(const DamageInstance& instance) const {
    Show(DamageText(instance), DamageColor(instance));
}

void FloatingText::ShowHealNumber(int amount) const {
    Show("+" + std::to_string(amount), Green);
}

void FloatingText::ShowMiss() const {
    Show(LocalizationHelper::Localize("miss"), Gray);
}

void FloatingText::ShowHeadstrike() const {
    Show(LocalizationHelper::Localize("Headshot"), Red);
}

void FloatingText::ShowNoAbilityTarget() const {
    Show(LocalizationHelper::Localize("NoAbilityTarget"), Red);
}

void FloatingText::Show(std::string_view text, Color color) const {
    if (IDamageNotifier* notifier = GameRegister::Find<IDamageNotifier>()) notifier->Show(node_, text, color);
}

}  // namespace zarn::battle
