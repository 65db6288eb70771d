#pragma once

#include "model/battle/hero_body.h"
#include "model/skills/passive_hero_skill.h"

namespace zarn::battle {

/// After a run-up the hero leaps at a target beyond its weapon's reach, untouchable until it lands.
class HeroLeapSkill final : public ChargingPassiveHeroSkill {
public:
    HeroLeapSkill(const SkillDef& def, Creature& owner) : ChargingPassiveHeroSkill(def, owner) {}

    void Start() override;
    void Update(float dTime) override;
    bool IsLeaping() const { return isLeaping_; }

    // What abilities add to the landing.
    void AddImmunityDuration(float seconds) { immunityDuration_ += seconds; }
    void AddStunDuration(float seconds) { stunDuration_ += seconds; }
    void AddLeapDamageModifier(float share) { leapDamageModifier_ += share; }
    float ImmunityDuration() const { return immunityDuration_; }
    float StunDuration() const { return stunDuration_; }
    float LeapDamageModifier() const { return leapDamageModifier_; }
    bool shockWave = false;

    /// Seconds for which nothing can touch the hero after it has landed.
    static constexpr float EvasionDuration = 0.3f;
    /// Seconds between two immunities that landings give.
    static constexpr float ImmunityCooldown = 3;

private:
    bool CanCharge() const override;
    void OnCharged() override;
    void OnChargeFaded() override;

    /// The hero's target, if it is alive and can be walked to.
    Creature* GetReachableTarget() const;
    /// From the hero's centre to the target's when the weapon just reaches.
    float WeaponReach(const Creature& target) const;
    DVector3 GetLandingPoint(const Creature& target) const;
    HeroBody* Body() const;

    void EnterLeapMode(Creature& target);
    void OnTargetReached();
    void DealDamage(Creature& target);
    void HitMainTarget(Creature& target, int damage);
    void KnockBackAround(const Creature& target) const;
    void ExitLeapMode();

    Ref<Creature> target_;
    bool isLeaping_ = false;
    bool jumping_ = false;
    float nextImmunityTime_ = 0;
    float immunityDuration_ = 0;
    float stunDuration_ = 0;
    float leapDamageModifier_ = 1;
};

}  // namespace zarn::battle
