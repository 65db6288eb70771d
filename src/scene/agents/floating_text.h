#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "model/battle/damage_instance.h"

namespace zarn::battle {

/// The overlay's message colours, which it paints as it likes.
ZARN_ENUM(TextColor, White, Red, Orange, Green, Purple, Blue, Gray, YellowBright);

/// Puts a short text over a point of the world, on the battle overlay. The overlay registers one; without it the
/// battle shows no numbers.
class IDamageNotifier {
public:
    virtual ~IDamageNotifier() = default;
    virtual void Show(const GameObject& source, std::string_view text, TextColor color) = 0;
};

/// Chooses the words and colours that rise over a creature.
class FloatingText {
public:
    explicit FloatingText(const GameObject& node) : node_(node) {}

    /// The lost hit points, negative, with "!" for a critical hit.
    static std::string DamageText(const DamageInstance& instance);
    static TextColor DamageColor(const DamageInstance& instance);

    void ShowDamageNumber(const DamageInstance& instance) const;
    void ShowHealNumber(int amount) const;
    void ShowMiss() const;
    void ShowHeadstrike() const;
    void ShowNoAbilityTarget() const;
    void Show(std::string_view text, TextColor color) const;

private:
    const GameObject& node_;
};

}  // namespace zarn::battle
