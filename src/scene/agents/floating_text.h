#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "model/battle/damage_instance.h"

namespace zarn::battle {

/// Puts a short text over a point of the world, on the battle overlay. The overlay registers one; without it the
/// battle shows no numbers.
class IDamageNotifier {
public:
    virtual ~IDamageNotifier() = default;
    virtual void Show(const GameObject& source, std::string_view text, Color color) = 0;
};

/// Chooses the words and colours that rise over a creature.
class FloatingText {
public:
    // The overlay's message colours.
    static constexpr Color White = kWhite;
    static constexpr Color Red = Color::Hex(0xFF3C3D);
    static constexpr Color Orange = Color::Hex(0xFF8B00);
    static constexpr Color Green = Color::Hex(0x63D942);
    static constexpr Color Purple{0.78f, 37 / 255.f, 0.82f};
    static constexpr Color Blue{0, 1, 1};
    static constexpr Color Gray{0.5f, 0.5f, 0.5f};
    static constexpr Color YellowBright = Color::Hex(0xE3CF1E);

    explicit FloatingText(const GameObject& node) : node_(node) {}

    /// The lost hit points, negative, with "!" for a critical hit.
    static std::string DamageText(const DamageInstance& instance);
    static Color DamageColor(const DamageInstance& instance);

    void ShowDamageNumber(const DamageInstance& instance) const;
    void ShowHealNumber(int amount) const;
    void ShowMiss() const;
    void ShowHeadstrike() const;
    void ShowNoAbilityTarget() const;
    void Show(std::string_view text, Color color) const;

private:
    const GameObject& node_;
};

}  // namespace zarn::battle
