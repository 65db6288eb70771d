#pragma once

#include <memory>

#include "engine/core/event.h"
#include "model/battle/agent.h"
#include "model/battle/components.h"
#include "model/battle/damage_instance.h"
#include "model/skills/creature_skill.h"

namespace zarn::battle {

class Creature;
class Missile;
class MissileMovement;

/// Has a say in what a missile's contacts lead to. A contact clears the missile's `active`; set it again to fly on.
class MissileComponent {
public:
    virtual ~MissileComponent() = default;

    /// After the damage. A melee blow has no missile.
    virtual void OnCreatureCollision(Missile* /*missile*/, Creature& /*target*/) {}
    virtual void OnObstacleCollision(Missile& /*missile*/) {}
    virtual void OnUpdate(Missile& /*missile*/) {}
};

/// One shot in flight. It may outlive whoever fired it.
class Missile final : public Agent {
public:
    Missile(int id, MissileDef definition, int damage);

    /// Whose sounds it makes. Null when no skill fired it.
    const SkillDef* OwnerSkillDef() const { return ownerSkillDef_; }
    CreatureSkill* OwnerSkill() const { return ownerSkill_.Get(); }
    void SetOwnerSkill(CreatureSkill* skill);
    /// Null when the owner is gone or is no creature.
    Creature* OwnerCreature() const;
    /// Seconds; drawn anew at each call when the definition asks for that.
    float GetLifetimeAdjustment() const;

    template <class Kind, class... Args>
    void AddComponent(Args&&... args) {
        components.Add(Kind::kName, std::make_shared<Kind>(std::forward<Args>(args)...));
    }

    const MissileDef def;
    const int damage;
    DamageElement element = DamageElement::Physical;
    Ref<Agent> owner;
    bool ownerIsHero = false;
    bool ignoresWalls = false;
    float damageFactor = 1;  ///< On each hit. Bounces and earlier hits wear it down.
    float maxLifetime;
    int hitCount = 0;
    std::string hitVfx;     ///< Shown where it hits, instead of its template's.
    std::string trailName;  ///< Empty for its template's own trail.
    /// Turns a second about the vertical while it waits to move; it faces its way again once it moves.
    float waitingSpin = 0;
    std::shared_ptr<MissileMovement> movement;
    Ref<Creature> target;  ///< Whom it homes in on, or returns to.
    Components<MissileComponent> components;
    Skills skillsOnDestroy;
    /// Once, when its start delay is over.
    Event<Missile&> OnStartMove;

private:
    Ref<CreatureSkill> ownerSkill_;
    const SkillDef* ownerSkillDef_ = nullptr;  // Outlasts the skill, which may belong to a missile that has ended.
};

}  // namespace zarn::battle
