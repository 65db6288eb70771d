/*
 * Builds the monsters' machines out of states, actions and decisions, and runs their series of
 * attacks. Each `InitFsm` makes its states first, because actions and transitions point at one
 * another's states, and names the initial one last. Actions switch states by themselves when they
 * are done, while decisions switch only when `CanSwitchState` allows it.
 */
#include "scene/ai/monster_ai.h"

#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "model/battle/ai_creature.h"
#include "scene/ai/navigation.h"
#include "scene/ai/timers.h"

namespace zarn::battle {
namespace {

using config::Cfg;

constexpr float kChaoticAttackPeriod = 1;  ///< Seconds.
constexpr float kChaoticPause = 0.4f;

}  // namespace

void RepeatedAttackAction::Act(FsmController& controller) {
    BotFsmController& bot = AsBot(controller);
    // Zero means that no series is under way. The upper end is exclusive, hence the + 1: limits of
    // 1 and 3 draw from 1, 2 and 3.
    if (attacksLeft_ == 0) attacksLeft_ = RandomSource::Shared().Range(minAttacks_, maxAttacks_ + 1);
    if (attackStarted_) return UpdateAttack(bot);
    TryStartAttack(bot);
}

void RepeatedAttackAction::UpdateAttack(BotFsmController& controller) {
    if (controller.agent->IsCurrentSkillActive()) return;
    attackStarted_ = false;
    // The last attack of a series leaves 0, so a new number is drawn when the state runs again.
    // With 2 left, this leaves 1 and the next update tries another attack.
    if (attacksLeft_-- == 1) controller.TransitToState(&nextState_);
}

void RepeatedAttackAction::TryStartAttack(BotFsmController& controller) {
    // Holds indices into `skills`, where a slot may be empty.
    std::vector<int> ready;
    const Skills& skills = controller.agent->skills;
    for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
        if (skills[i] && skills[i]->CanStart()) ready.push_back(i);
    }
    if (ready.empty() || !controller.bhvr) {
        // Without the flag the action simply tries again at the next update. With it, the rest of
        // the series is dropped.
        if (!transitIfAttackFailed_) return;
        attacksLeft_ = 0;
        return controller.TransitToState(&nextState_);
    }
    controller.bhvr->SelectSkill(ready[RandomSource::Shared().Range(0, static_cast<int>(ready.size()))]);
    controller.bhvr->StartCurrentSkill();
    attackStarted_ = true;
}

void FsmChaser::InitFsm() {
    State& hunt = MakeState();
    hunt.AddAction<NavMeshApproachAction>().AddAction<NavMeshRandomAttackAction>();
    SetInitialState(hunt);
}

FsmWander::FsmWander(const config::CfgRecord& params) {
    // The member's initial value is passed as the fallback.
    minWanderDistance_ = Cfg::GetFloat(params, "minWanderDistance", minWanderDistance_);
    maxWanderDistance_ = Cfg::GetFloat(params, "maxWanderDistance", maxWanderDistance_);
}

void FsmPeacefulWander::InitFsm() {
    State& wander = MakeState();
    State& pause = MakeState();
    wander.AddAction<NavMeshWanderAction>(&pause, minWanderDistance_, maxWanderDistance_);
    pause.AddAction<WaitAction>(kChaoticPause, wander);
    SetInitialState(wander);
}

bool FsmChaoticWander::CanSwitchState() const {
    // A running weapon holds back the any state's decision, which would otherwise enter the attack
    // again in the middle of a strike.
    return !bhvr || !bhvr->IsWeaponActive();
}

void FsmChaoticWander::InitFsm() {
    State& wander = MakeState();
    State& pause = MakeState();
    State& attack = MakeState();
    wander.AddAction<NavMeshWanderAction>(&pause, minWanderDistance_, maxWanderDistance_);
    pause.AddAction<WaitAction>(kChaoticPause, wander);
    attack.AddAction<SingleAttackAction>(pause, true);
    // Fires 1 to 1.5 seconds after it last fired, whatever the state, and for the first time as
    // soon as it is asked.
    anyState.AddTransition(std::make_unique<SkillDelayDecision>(kChaoticAttackPeriod), &attack);
    SetInitialState(wander);
}

FsmWanderingShooter::FsmWanderingShooter(const config::CfgRecord& params) : FsmWander(params) {
    waitTime_ = Cfg::GetFloat(params, "waitTime", waitTime_);
    skillDelay_ = Cfg::GetFloat(params, "skillDelay", skillDelay_);
    minAttacks_ = Cfg::GetInt(params, "minAttacks", minAttacks_);
    maxAttacks_ = Cfg::GetInt(params, "maxAttacks", maxAttacks_);
}

void FsmWanderingShooter::InitFsm() {
    State& wander = MakeState();
    State& pause = MakeState();
    State& attack = MakeState();
    wander.AddAction<NavMeshWanderAction>(&pause, minWanderDistance_, maxWanderDistance_);
    pause.AddAction<WaitAction>(waitTime_, wander);
    // Asked only during a pause, but its clock runs on through the walks. If the wait ends in the
    // same update, the attack wins, because transitions come after actions.
    pause.AddTransition(std::make_unique<SkillDelayDecision>(skillDelay_), &attack);
    attack.AddAction<RepeatedAttackAction>(wander, minAttacks_, maxAttacks_, true);
    SetInitialState(wander);
}

FsmWanderChaser::FsmWanderChaser(const config::CfgRecord& params) : FsmWander(params) {
    waitTime_ = Cfg::GetFloat(params, "waitTime", waitTime_);
    skillDelay_ = Cfg::GetFloat(params, "skillDelay", skillDelay_);
    chaseDuration_ = Cfg::GetFloat(params, "chaseDuration", chaseDuration_);
}

bool FsmWanderChaser::CanSwitchState() const {
    return !bhvr || !bhvr->IsWeaponActive();
}

void FsmWanderChaser::InitFsm() {
    State& wander = MakeState();
    State& pause = MakeState();
    State& chase = MakeState();
    wander.AddAction<NavMeshWanderAction>(&pause, minWanderDistance_, maxWanderDistance_);
    pause.AddAction<WaitAction>(waitTime_, wander);
    // With false, the chase goes on until some skill is ready, and ends once that attack is over.
    chase.AddAction<NavMeshApproachAction>().AddAction<SingleAttackAction>(wander, false);
    // By default a chase is given 1.6 seconds, and the next can start no sooner than 3 seconds
    // after this one did.
    anyState.AddTransition(std::make_unique<SkillDelayDecision>(skillDelay_), &chase);
    chase.AddTransition(std::make_unique<DelayDecision>(chaseDuration_), &wander);
    SetInitialState(wander);
}

}  // namespace zarn::battle
