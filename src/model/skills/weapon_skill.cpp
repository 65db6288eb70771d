/*
 * Runs a skill that attacks at time stamps within a use. ModifySpeed derives the stamps and the
 * total time from the definition, Start resets the progress, and Update lets PeriodicSkill advance
 * first and then performs the attacks that fell due. Derived classes supply the attack through
 * PerformAttack.
 */
#include "model/skills/weapon_skill.h"

#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"

namespace zarn::battle {

namespace {

/// A list [x, z] as a direction on the ground.
std::optional<DVector3> ReadGroundVector(const config::CfgRecord& params, std::string_view key) {
    const auto list = config::Cfg::GetCollection(params, key);
    if (!list || list->size() != 2) return std::nullopt;
    return DVector3(config::Cfg::ParseFloat((*list)[0]), 0, config::Cfg::ParseFloat((*list)[1]));
}

}  // namespace

WeaponSkill::WeaponSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      ownerIsHero_(dynamic_cast<Hero*>(&owner) || dynamic_cast<PetCreature*>(&owner)),
      baseSpeed_(config::Cfg::GetFloat(def.customParams, "baseSpeed", 1)),
      lockedShotDir_(ReadGroundVector(def.customParams, "lockedShotDir")),
      aimDir_(ReadGroundVector(def.customParams, "aimDir")) {
    // Fills attackTimeStamps_ for the first time. During construction the virtual OnSpeedModified
    // resolves to the empty version here, so a derived class is not told of the base speed.
    ModifySpeed(baseSpeed_, 1 / baseSpeed_);
}

void WeaponSkill::ModifySpeed(float speedFactor, float durationModifier) {
    totalTime_ = def_.totalTime * durationModifier;
    // At speed factor 2 a stamp of 0.6 moves to 0.3; the total time follows durationModifier
    // alone.
    const float stretch = 1 / speedFactor;
    attackTimeStamps_.clear();
    for (const float stamp : def_.attackTimeStamps) attackTimeStamps_.push_back(stretch * stamp);
    OnSpeedModified(speedFactor);
}

void WeaponSkill::Start() {
    PeriodicSkill::Start();
    nextAttackIndex_ = 0;
    isActionFrame_ = false;
    if (IsInstant()) PerformAttack();
    PlaySound(SoundKey::AttackStart);
}

void WeaponSkill::Update(float dTime) {
    const bool wasActive = IsActive();
    isActionFrame_ = false;
    isDeactivationFrame_ = false;
    PeriodicSkill::Update(dTime);
    if (IsActive()) {
        FireDueStamps();
        OnUpdate();
    } else {
        isDeactivationFrame_ = wasActive;
    }
}

void WeaponSkill::FireDueStamps() {
    // A loop, because one long frame can pass several stamps: with 0.1 and 0.2 at time 0.25, both
    // attack. It halts at the first stamp not yet due, so stamps must ascend.
    while (nextAttackIndex_ < static_cast<int>(attackTimeStamps_.size()) &&
           attackTimeStamps_[static_cast<size_t>(nextAttackIndex_)] <= curTime_) {
        ++nextAttackIndex_;
        PerformAttack();
        isActionFrame_ = true;
    }
}

bool WeaponSkill::CanStart() const {
    const Creature* target = owner_.target.Get();
    if (!target || !PeriodicSkill::CanStart()) return false;
    // Reaches to the target's edge; comparing squares avoids a square root.
    const double reach = static_cast<double>(Range() + target->radius);
    return owner_.pos.SqrDistance(target->pos) < reach * reach;
}

bool WeaponSkill::HasAttacked() const {
    return !attackTimeStamps_.empty() && curTime_ > attackTimeStamps_.back();
}

}  // namespace zarn::battle
