#pragma once

#include <string>

#include "config/ability_type.h"
#include "engine/core/callback.h"
#include "model/battle/damage_instance.h"
#include "model/battle/dvector3.h"
#include "model/battle/temporal_effect.h"

namespace zarn::battle {

class Creature;
class Hero;

/// What one of the spheres that circle the hero deals on each touch.
struct SphereArms {
    int baseDamage = 0;
    DamageElement element = DamageElement::Physical;
    EffectPtr effect;     ///< Copied onto whatever it touches; none for the energy sphere.
    int chainDamage = 0;  ///< Of the lightning that the energy sphere sends on.
    Hero* source = nullptr;
};

/// What the hero's leap and abilities ask of the hero's body besides what every creature's does: the scene's hero
/// behaviour, or a test's stand-in.
class HeroBody {
public:
    virtual ~HeroBody() = default;

    virtual void EnableControls(bool enabled) = 0;
    /// Whether the hero can walk to the point.
    virtual bool CanReach(const DVector3& point) const = 0;
    /// Where to land on the way to `target`: `approachRange` from it along the walkable path, and ahead of it when it
    /// runs at the hero. On it when there is no such path.
    virtual DVector3 LeapLandingPoint(const Creature& target, float approachRange) const = 0;
    /// Along an arc `height` high; `landed` runs at the end.
    virtual void Jump(const DVector3& to, float height, float seconds, Callback<void()> landed) = 0;
    virtual void ClearNavigationTarget() = 0;
    /// Null hides it.
    virtual void ShowTargetMarker(const Creature* target) = 0;
    virtual void HandleSpecialAttackAnimation(int typeId) = 0;
    /// The ring that shows a shock wave going out.
    virtual void AnimateCircleWave() = 0;

    // What abilities change about the hero's look and its companions.
    /// After the maximum hit points have changed.
    virtual void ReInitHealthBar() = 0;
    /// After the weapon's range has changed.
    virtual void UpdateAttackRadius() = 0;
    virtual void ShowShields() = 0;
    /// Switches on the sphere of that ability, or refreshes it, with what each of its touches deals.
    virtual void ArmSphere(config::AbilityType sphere, const SphereArms& arms) = 0;
    virtual void ShowExplosion(const DVector3& at, float radius) = 0;
    /// The weapon's trail and look of an elemental attack, by its name ("AttackFire" and the like).
    virtual void ShowAttackType(const std::string& name) = 0;
};

}  // namespace zarn::battle
