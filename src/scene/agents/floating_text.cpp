/*
 * Turns damage, healing and other battle events into a text and a colour, and passes them to the
 * registered notifier through `Show`.
 */
#include "scene/agents/floating_text.h"

#include "foundation/game_register.h"
#include "foundation/localization_helper.h"

namespace zarn::battle {

std::string FloatingText::DamageText(const DamageInstance& instance) {
    // A critical hit with a value of 35 reads "-35!".
    return std::to_string(-instance.value) + (instance.isCrit ? "!" : "");
}

TextColor FloatingText::DamageColor(const DamageInstance& instance) {
    // The element outranks the critical hit: a critical frost hit stays blue and only its "!"
    // tells. Red is left for critical hits of the elements not listed here.
    switch (instance.element) {
        case DamageElement::Energy: return TextColor::YellowBright;
        case DamageElement::Fire: return TextColor::Orange;
        case DamageElement::Frost: return TextColor::Blue;
        case DamageElement::Poison: return TextColor::Purple;
        default: return instance.isCrit ? TextColor::Red : TextColor::White;
    }
}

void FloatingText::ShowDamageNumber(const DamageInstance& instance) const {
    Show(DamageText(instance), DamageColor(instance));
}

void FloatingText::ShowHealNumber(int amount) const {
    // The sign is put in front as text, so the amount must not be negative: -5 would read "+-5".
    Show("+" + std::to_string(amount), TextColor::Green);
}

void FloatingText::ShowMiss() const {
    Show(LocalizationHelper::Localize("miss"), TextColor::Gray);
}

void FloatingText::ShowHeadstrike() const {
    Show(LocalizationHelper::Localize("Headshot"), TextColor::Red);
}

void FloatingText::ShowNoAbilityTarget() const {
    Show(LocalizationHelper::Localize("NoAbilityTarget"), TextColor::Red);
}

void FloatingText::Show(std::string_view text, TextColor color) const {
    // Looked up for each text, so the overlay may register after this object is made.
    if (IDamageNotifier* notifier = GameRegister::Find<IDamageNotifier>()) notifier->Show(node_, text, color);
}

}  // namespace zarn::battle
