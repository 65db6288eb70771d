/*
 * Turns the hero's running and stopping into skill use. UpdateMoving reports each change of
 * movement once; the charging kind gathers charge in Update while the hero runs, and OnStopMoving
 * spends it on a Start.
 */
#include "model/skills/passive_hero_skill.h"

#include <stdexcept>

#include "model/skills/hero_weapon_skills.h"

namespace zarn::battle {

Hero& AsHero(Creature& owner) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (!hero) throw std::invalid_argument("Only a hero has this skill, not " + owner.name);
    return *hero;
}

PassiveHeroSkill::PassiveHeroSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner), hero_(AsHero(owner)) {}

void PassiveHeroSkill::UpdateMoving(bool isMoving) {
    if (isMoving && !isMoving_) OnStartMoving();
    if (!isMoving && isMoving_) OnStopMoving();
    isMoving_ = isMoving;
}

ChargingPassiveHeroSkill::ChargingPassiveHeroSkill(const SkillDef& def, Creature& owner)
    : PassiveHeroSkill(def, owner), chargeTime_(config::Cfg::GetFloat(def.customParams, "chargeTime", 0.8f)) {}

void ChargingPassiveHeroSkill::Update(float dTime) {
    if (IsActive()) {
        PeriodicSkill::Update(dTime);
        OnUpdate(dTime);
    } else if (isMoving_) {
        Charge(dTime);
    }
}

// The first update without CanCharge only sets the deadline, 0.05 s ahead, so a brief lapse costs
// nothing and charging goes on meanwhile. The deadline is therefore set whenever it is read below.
void ChargingPassiveHeroSkill::Charge(float dTime) {
    const bool canCharge = CanCharge();
    const float now = Now();
    if (canCharge) {
        chargeFadeTime_.reset();
    } else if (!chargeFadeTime_) {
        chargeFadeTime_ = now + ChargeFadeDelay;
    }
    if (!canCharge && now > *chargeFadeTime_) return LoseCharge();
    if (charged_) return;
    curChargeTime_ += dTime;
    if (curChargeTime_ > chargeTime_) {
        charged_ = true;
        if (!IsActive()) OnCharged();
    }
}

void ChargingPassiveHeroSkill::LoseCharge() {
    curChargeTime_ = 0;
    charged_ = false;
    if (!IsActive()) OnChargeFaded();
}

void ChargingPassiveHeroSkill::OnStopMoving() {
    curChargeTime_ = 0;
    if (!charged_) return;
    // The charge is spent even if CanCharge now refuses. OnChargeFaded is then called, but not
    // when a use has begun.
    if (CanCharge()) Start();
    charged_ = false;
    if (!IsActive()) OnChargeFaded();
}

}  // namespace zarn::battle
