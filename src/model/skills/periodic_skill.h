#pragma once

#include "model/battle/creature.h"
#include "model/battle/sound_group_ex.h"
#include "model/skills/creature_skill.h"

namespace zarn::battle {

/// A skill with a duration and a cooldown.
class PeriodicSkill : public CreatureSkill {
public:
    const SkillDef& Def() const final { return def_; }
    /// An instant skill has halted again by the time this returns.
    void Start() override;
    void Update(float dTime) override;
    /// A repeatable skill of a living owner starts again instead: at once, or at the next update if it is instant.
    void Halt() override;
    bool CanStart() const override { return !active_ && !HasCooldown(); }
    bool IsActive() const final { return active_; }

    void UpdateCooldown(float dTime) final;
    void SetOnCooldown() final { cooldownTime_ = def_.cooldownTime; }
    bool HasCooldown() const { return cooldownTime_ > 0; }

    void SetParamModifier(float modifier) override { paramModifier_ = modifier; }
    void SetTriggerAgent(Agent* agent) final { triggerAgent_ = agent; }
    void SetRange(float value) final { range_ = value; }
    float Range() const final { return range_; }
    float SqrRange() const final { return range_ * range_; }
    uint8_t AnimationTypeId() const final { return def_.animationTypeId; }

    Creature& GetOwner() const { return owner_; }
    float CurTime() const { return curTime_; }
    float TotalTime() const { return totalTime_; }
    float CooldownTime() const { return cooldownTime_; }

protected:
    /// Both must outlive the skill.
    PeriodicSkill(const SkillDef& def, Creature& owner)
        : def_(def), owner_(owner), totalTime_(def.totalTime), range_(def.range) {}

    bool IsInstant() const { return totalTime_ < 1e-5f; }
    /// The level's clock, as the owner's body has it; 0 for an owner without one.
    float Now() const {
        const CreatureBody* body = owner_.behaviour.Get();
        return body ? body->GameTime() : 0;
    }
    /// The definition's sound, where the owner stands.
    void PlaySound(SoundKey key) const { SoundGroupEx::PlaySound(&def_, key, owner_); }
    const config::CfgRecord& Params() const { return def_.customParams; }

    const SkillDef& def_;
    Creature& owner_;
    Ref<Agent> triggerAgent_;
    float curTime_ = 0;  ///< Since this use began.
    float totalTime_;
    float cooldownTime_ = 0;  ///< What is left; may fall below 0.
    float paramModifier_ = 1;
    bool active_ = false;

private:
    float range_;
    bool restartDue_ = false;
    float restartIn_ = 0;  ///< Seconds until an instant repeatable skill starts again.
};

/// Holds an effect for the first "duration" seconds of each use.
class PeriodicEffectSkill : public PeriodicSkill {
public:
    PeriodicEffectSkill(const SkillDef& def, Creature& owner);

    void Start() override;
    void Update(float dTime) override;
    void Halt() override;

    bool IsEffectOn() const { return activated_; }

protected:
    virtual void ToggleEffect(bool on);

    float endTime_;
    bool activated_ = false;
};

}  // namespace zarn::battle
