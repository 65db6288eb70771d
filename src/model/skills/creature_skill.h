#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/combat/skill_def.h"
#include "engine/core/object.h"

namespace zarn::battle {

using config::MissileDef;
using config::SkillDef;
class Agent;

/// One creature's instance of a skill. Its owner starts it, then updates it every frame; times are seconds.
class CreatureSkill : public Object {
public:
    virtual const SkillDef& Def() const = 0;
    virtual void Start() = 0;
    virtual void Update(float dTime) = 0;
    virtual void UpdateCooldown(float dTime) = 0;
    virtual void SetOnCooldown() = 0;
    virtual void SetParamModifier(float modifier) = 0;
    /// The agent on whose account it runs, when that is not its owner: a missile that ends.
    virtual void SetTriggerAgent(Agent* agent) = 0;
    virtual void SetRange(float value) = 0;
    virtual void Halt() = 0;
    virtual bool IsActive() const = 0;
    virtual bool CanStart() const = 0;
    virtual uint8_t AnimationTypeId() const = 0;
    virtual float Range() const = 0;
    virtual float SqrRange() const = 0;
};

using SkillPtr = std::shared_ptr<CreatureSkill>;
using Skills = std::vector<SkillPtr>;

}  // namespace zarn::battle
