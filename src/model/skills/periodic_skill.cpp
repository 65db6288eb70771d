/*
 * Runs a skill as a timed use: Start opens it, Update adds up its time, and Halt closes it or, for
 * a repeatable skill with an active owner, begins it again. PeriodicEffectSkill adds an effect
 * that may end before the use does. The cooldown runs down only through UpdateCooldown, apart from
 * Update.
 */
#include "model/skills/periodic_skill.h"

namespace zarn::battle {

void PeriodicSkill::Start() {
    restartDue_ = false;
    active_ = true;
    curTime_ = 0;
    if (IsInstant()) Halt();
}

void PeriodicSkill::Update(float dTime) {
    if (restartDue_) {
        restartIn_ -= dTime;
        if (restartIn_ > 0) return;
        restartDue_ = false;
        if (owner_.active) Start();
        return;
    }
    if (!active_) return;
    curTime_ += dTime;
    if (totalTime_ <= curTime_) Halt();
}

void PeriodicSkill::Halt() {
    if (def_.repeatable && owner_.active) {
        // Restarting an instant skill from here would never return, so it waits for a later update: after its
        // cooldown, or it would attack in every frame.
        if (IsInstant()) {
            active_ = false;
            restartDue_ = true;
            restartIn_ = def_.cooldownTime;
        } else {
            Start();
        }
        return;
    }
    restartDue_ = false;
    active_ = false;
    cooldownTime_ = def_.cooldownTime;
}

void PeriodicSkill::UpdateCooldown(float dTime) {
    if (cooldownTime_ > 0) cooldownTime_ -= dTime;
}

PeriodicEffectSkill::PeriodicEffectSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner), endTime_(config::Cfg::GetFloat(def.customParams, "duration", 1)) {}

void PeriodicEffectSkill::Start() {
    active_ = true;
    curTime_ = 0;
    if (IsInstant()) {
        Halt();
        if (!active_) return;
    }
    ToggleEffect(true);
}

// With a total of 3 and a duration of 1, the effect goes off at 1 and the use ends at 3.
void PeriodicEffectSkill::Update(float dTime) {
    if (active_) {
        curTime_ += dTime;
        if (totalTime_ <= curTime_) Halt();
    } else {
        PeriodicSkill::Update(dTime);  // A deferred restart.
    }
    if (activated_ && curTime_ >= endTime_) ToggleEffect(false);
}

void PeriodicEffectSkill::Halt() {
    // The effect goes off before the base call, which may start a new use; afterwards this would
    // switch off the new effect.
    if (activated_) ToggleEffect(false);
    PeriodicSkill::Halt();
}

void PeriodicEffectSkill::ToggleEffect(bool on) {
    if (on) PlaySound(SoundKey::Attack);
    activated_ = on;
}

}  // namespace zarn::battle
