#pragma once

#include <optional>
#include <string_view>

#include "config/combat/skill_def.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "model/battle/damage_instance.h"

namespace zarn::battle {

class Creature;

/// What the battle asks of whatever carries a creature in the world: the scene's behaviour in a level, or a test's
/// stand-in without a scene. It is the only place where a creature takes a hit, and so where it dies.
class CreatureBody {
public:
    virtual ~CreatureBody() = default;

    virtual Creature& GetCreature() const = 0;
    /// Seconds of the level's scaled clock.
    virtual float GameTime() const = 0;
    /// Where its shots leave its model, when it has such a point.
    virtual std::optional<Vector3> MuzzlePoint() const = 0;

    /// Takes a hit that has been resolved: nothing for an immune creature, one without hit points, or a miss.
    virtual void Damage(const DamageInstance& instance) = 0;
    /// Takes all hit points at once.
    virtual void Headstrike() = 0;
    virtual void Heal(int amount) = 0;
    /// Moves the creature at once, if it is one that can be pushed.
    virtual void Push(Vector3 offset) = 0;
    /// A boss is never held.
    virtual void Freeze() = 0;
    /// Any hit but damage over time thaws.
    virtual void BreakFreeze(DamageType type) = 0;
    virtual void Stun() = 0;
    virtual void RemoveStun() = 0;
    virtual void EnableCollider(bool enabled) = 0;
    /// The shields, the ghostly look or the immunity glow of a skill.
    virtual void ToggleEffect(config::CreatureEffectType type, bool active) = 0;
    /// Dresses the creature in the material of an effect, or in its own with `None`.
    virtual void ToggleMaterial(config::CreatureEffectType type) = 0;
    /// A named visual hung on the creature while an effect runs.
    virtual void ShowEffectVfx(std::string_view name, bool shown) = 0;
    /// The word for a blow that fell short, over the creature's head.
    virtual void ShowMiss() = 0;
    /// Says over the hero that its special attack has nothing to strike.
    virtual void ShowNoAbilityTarget() = 0;
    /// A pooled visual played once at a place beside the creature, `scale` times its size.
    virtual void PlayEffect(std::string_view name, Vector3 position, float scale) = 0;
    virtual void EnableHealthBar(bool enabled) = 0;
    /// Whether it keeps clear of others, and they of it.
    virtual void SetObstacleAvoidance(bool enabled) = 0;
    /// The attack animation of a skill's `animationTypeId`.
    virtual void HandleAttackAnimation(int typeId) = 0;
};

}  // namespace zarn::battle
