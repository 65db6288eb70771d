#pragma once

#include <string>

#include "engine/core/templates.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"

namespace zarn::runner {

/// The tags by which zones tell characters apart, and characters what they have run into.
namespace tags {
inline constexpr std::string_view kPlayer = "Player", kRival = "Rival";
inline constexpr std::string_view kRubber = "Rubber", kTrap = "Trap", kWall = "Wall";
}  // namespace tags

/// A runner's name plate, its sounds and effects, and where a fall puts it back.
class CharacterBehaviour : public Component, public ContactListener {
public:
    static constexpr std::string_view TrapHit = "TrapHit";
    static constexpr float SoundMinRelativeVelocity = 3;

    CharacterBehaviour(TextRenderer& playerNameText, PlateRenderer& playerBackground);

    void SetTitle(const std::string& name, Color color);
    /// Wears the character down by the force of a trap's hit. The player falls at no health.
    void DealDamage(const Collision& collision);

    Ref<ParticleSystem> jumpFx;
    Template hitFx;
    bool IsPlayer = false;
    Vector3 RestorePosition;
    int restorations = 0;
    int hp = kFullHealth;
    /// A rival whose finish or elimination has been counted.
    bool isOut = false;

private:
    static constexpr int kFullHealth = 100;

    void OnStarted() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnJump(bool isBoosted, bool isUp);
    void PlaySound(std::string_view key) const;
    void PlayEffect(const Template& effect, Vector3 point) const;

    Ref<TextRenderer> playerNameText_;
    Ref<PlateRenderer> playerBackground_;
};

}  // namespace zarn::runner
