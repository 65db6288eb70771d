#pragma once

#include "model/battle/damage_instance.h"
#include "model/battle/temporal_effect.h"
#include "scene/agents/ai_creature_behaviour.h"

namespace zarn::battle {

struct SphereArms;

/// Part of a sphere that circles the hero: each monster it touches takes a hit and a copy of its effect. The
/// sphere's ability arms it when it switches the sphere on.
class EffectOnCollision final : public AiCreatureCollisionHandler {
public:
    void Arm(const SphereArms& arms);

    EffectPtr effect;
    int baseDamage = 0;
    DamageElement damageElement = DamageElement::Physical;
    Ref<Creature> source;

private:
    void HandleCollision(AiCreature& monster) override;
};

/// Part of the energy sphere: each monster it touches takes a hit, and lightning leaps on from it to its neighbours.
class ShockOnCollision final : public AiCreatureCollisionHandler {
public:
    void Arm(const SphereArms& arms);

    int baseDamage = 0;
    int chainDamage = 0;
    Ref<Creature> source;

private:
    void HandleCollision(AiCreature& monster) override;
};

}  // namespace zarn::battle
