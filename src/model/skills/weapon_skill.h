#pragma once

#include <optional>
#include <vector>

#include "model/skills/periodic_skill.h"

namespace zarn::battle {

/// A skill that attacks at its definition's time stamps.
class WeaponSkill : public PeriodicSkill {
public:
    /// An instant skill attacks once, after it has halted.
    void Start() override;
    void Update(float dTime) override;
    /// Also needs a target within range.
    bool CanStart() const override;

    /// Always from the definition's times, so calls don't compound.
    void ModifySpeed(float speedFactor, float durationModifier);
    void ModifySpeed(float speedFactor) { ModifySpeed(speedFactor, 1 / speedFactor); }

    /// The last stamp of this use has passed.
    virtual bool HasAttacked() const;
    virtual DVector3 GetTargetPosition() const = 0;
    virtual int GetDamage() const { return def_.damage; }

    /// The last update attacked.
    bool IsActionFrame() const { return isActionFrame_; }
    /// The last update ended the use.
    bool IsDeactivationFrame() const { return isDeactivationFrame_; }
    float BaseSpeed() const { return baseSpeed_; }
    const std::vector<float>& AttackTimeStamps() const { return attackTimeStamps_; }

protected:
    WeaponSkill(const SkillDef& def, Creature& owner);

    virtual void PerformAttack() = 0;
    /// Every frame of a use, after the attacks that were due.
    virtual void OnUpdate() {}
    virtual void OnSpeedModified(float /*speedFactor*/) {}

    const bool ownerIsHero_;  ///< Or the hero's pet.
    const float baseSpeed_;
    std::vector<float> attackTimeStamps_;
    int nextAttackIndex_ = 0;  ///< During `PerformAttack`, the number of this attack from 1.
    std::optional<DVector3> lockedShotDir_;
    std::optional<DVector3> aimDir_;

private:
    void FireDueStamps();

    bool isActionFrame_ = false;
    bool isDeactivationFrame_ = false;
};

}  // namespace zarn::battle
