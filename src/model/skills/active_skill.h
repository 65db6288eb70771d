#pragma once

#include <memory>

#include "config/combat/skill_def.h"
#include "model/battle/hero.h"

namespace zarn::battle {

using config::ActiveSkillDef;

/// A special attack that the hero's kills and wounds charge, and that the player sets off.
class ActiveSkill : public Object {
public:
    /// Does nothing unless charged, and keeps the charge while the hero has no target.
    void Start();
    virtual void Update(float dTime) = 0;

    int GetCharge() const { return charge_.value; }
    void IncreaseCharge() { charge_.Change(1); }
    void SetCharge(int value) { charge_.ChangeTo(value, true); }
    bool IsCharged() const { return charge_.IsFull(); }
    /// The callback is given each change of the charge.
    void SetOnChangedEvent(Callback<void(int)> callback) { charge_.ChangedEvent.Subscribe(std::move(callback)); }
    int GetDamage() const;

    const ActiveSkillDef& def;

protected:
    ActiveSkill(const ActiveSkillDef& def, Hero& owner);

    virtual void Execute(Creature& target) = 0;

    Hero& owner_;
    const float damageModifier_;

private:
    ParamValue charge_;
};

/// Throws for a definition without a class.
std::shared_ptr<ActiveSkill> CreateActiveSkill(const ActiveSkillDef& def, Hero& hero);

}  // namespace zarn::battle
