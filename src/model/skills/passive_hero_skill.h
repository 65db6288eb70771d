#pragma once

#include <optional>

#include "model/battle/hero.h"
#include "model/skills/periodic_skill.h"

namespace zarn::battle {

/// A skill that the hero's starting and stopping drives.
class PassiveHeroSkill : public PeriodicSkill {
public:
    PassiveHeroSkill(const SkillDef& def, Creature& owner);

    /// Every frame, after `Update`.
    void UpdateMoving(bool isMoving);

protected:
    virtual void OnStartMoving() {}
    virtual void OnStopMoving() {}

    Hero& hero_;
    bool isMoving_ = false;
};

/// Charges while the hero runs, and starts when it stops.
class ChargingPassiveHeroSkill : public PassiveHeroSkill {
public:
    /// Seconds for which a charge survives its condition.
    static constexpr float ChargeFadeDelay = 0.05f;

    void Update(float dTime) override;
    bool IsCharged() const { return charged_; }

protected:
    ChargingPassiveHeroSkill(const SkillDef& def, Creature& owner);

    /// Every frame of a use.
    virtual void OnUpdate(float /*dTime*/) {}
    virtual bool CanCharge() const { return true; }
    virtual void OnCharged() {}
    virtual void OnChargeFaded() {}

private:
    void OnStopMoving() override;
    void Charge(float dTime);
    void LoseCharge();

    const float chargeTime_;
    float curChargeTime_ = 0;
    std::optional<float> chargeFadeTime_;
    bool charged_ = false;
};

}  // namespace zarn::battle
