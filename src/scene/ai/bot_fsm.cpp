/*
 * Runs a monster's state machine and the actions and decisions that its states are built from.
 * `Init` stores the body, the creature and the navigation before it calls `InitFsm`, so the states
 * can be built with all three at hand. The machine begins in an untyped wait and moves on to typed
 * states, found by type in a map. Actions steer by giving the navigation a target point or
 * clearing it, and attack through the body.
 */
#include "scene/ai/bot_fsm.h"

#include "engine/core/error.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/random/random_utils.h"
#include "model/battle/ai_creature.h"
#include "scene/ai/movement_utils.h"
#include "scene/ai/navigation.h"
#include "scene/ai/timers.h"

namespace zarn::battle {
namespace {

/// The skills that could start now, by their index in the list.
std::vector<int> ReadySkills(const AiCreature& creature) {
    std::vector<int> ready;
    for (int i = 0; i < static_cast<int>(creature.skills.size()); ++i) {
        if (creature.skills[i] && creature.skills[i]->CanStart()) ready.push_back(i);
    }
    return ready;
}

bool CurrentSkillCanStart(const AiCreature& creature) {
    return creature.currentSkill && creature.currentSkill->CanStart();
}

}  // namespace

// The cast is unchecked: these actions and decisions may only run under a `BotFsmController`.
BotFsmController& AsBot(FsmController& controller) {
    return static_cast<BotFsmController&>(controller);
}

void BotFsmController::Init(MonsterBody& body, AiCreature& creature, Navigation* navigation) {
    bhvr = &body;
    agent = &creature;
    nav = navigation;
    InitFsm();
}

void BotFsmController::SetInitialState(State& first) {
    const float wait = RandomSource::Shared().Range(kMinInitialWait, kMaxInitialWait);
    // The wait is not registered with `AddState`, so it has no type and `TransitToState` by type
    // cannot lead back to it.
    initialWait_ = &MakeState();
    initialWait_->AddAction<WaitAction>(wait, first);
    firstStateAfterWait_ = &first;
    currentState = initialWait_;
}

void BotFsmController::ForceInitialWait() {
    if (initialWait_ && currentState == initialWait_) TransitToState(firstStateAfterWait_);
}

void BotFsmController::Update() {
    if (active && agent && !agent->active) active = false;
    FsmController::Update();
}

BotState& BotFsmController::AddState(BotState& state) {
    if (!states_.emplace(state.stateType, &state).second)
        throw Error("A bot has a second state of type " + std::to_string(static_cast<int>(state.stateType)));
    return state;
}

std::optional<BotStateType> BotFsmController::GetCurrentStateType() const {
    if (const auto* state = dynamic_cast<const BotState*>(currentState)) return state->stateType;
    return std::nullopt;
}

bool BotFsmController::TransitToState(BotStateType type) {
    const auto found = states_.find(type);
    // During the initial wait the current type is empty and equals no type, so a transition by
    // type also ends the wait.
    if (found == states_.end() || GetCurrentStateType() == type) return false;
    TransitToState(found->second);
    return true;
}

void BotFsmController::ForceState(BotStateType type) {
    const auto found = states_.find(type);
    if (found != states_.end() && GetCurrentStateType() != type) currentState = found->second;
}

void WanderAction::Act(FsmController& controller) {
    BotFsmController& bot = AsBot(controller);
    if (bot.agent->IsImmobile() || !bot.nav) {
        // Without a state to hand over to, a monster that cannot walk simply stays.
        if (stateOnReach_) bot.TransitToState(stateOnReach_);
        return;
    }
    if (IsTargetReached(*bot.nav)) {
        // The flag tells a walk that has ended from one not yet begun. On the first pass there is
        // no target, so one is chosen instead of handing over; the handover clears the flag, and
        // the next visit starts with a new target.
        if (stateOnReach_ && isTargetSet_) {
            isTargetSet_ = false;
            return bot.TransitToState(stateOnReach_);
        }
        SetNextTarget(*bot.agent, bot.nav);
        isTargetSet_ = true;
    }
    MoveToTarget(*bot.nav);
}

bool TargetInRangeDecision::Decide(FsmController& controller) {
    BotFsmController& bot = AsBot(controller);
    if (IsInRange(bot)) return true;
    ClearTarget(*bot.agent);
    return false;
}

void NavMeshApproachAction::Approach(BotFsmController& controller) {
    if (!controller.bhvr || !controller.nav || controller.bhvr->IsWeaponActive()) return;
    const Creature* target = controller.agent->target.Get();
    // With the skill ready the monster has to stop, or it would keep walking towards its last
    // destination.
    if (!target || !target->active || CurrentSkillCanStart(*controller.agent)) return controller.nav->ClearTarget();
    // Limits how often a new destination is set: after one at 10.0 seconds the next comes at 10.5
    // or later. Stopping, above, does not wait for this.
    if (Time::GameTime() < nextUpdateTime_) return;
    controller.nav->SetTargetPoint(ToVector3(target->pos));
    nextUpdateTime_ = Time::GameTime() + UpdateDelay;
}

void NavMeshAttackAction::Attack(BotFsmController& controller) {
    if (controller.bhvr && CurrentSkillCanStart(*controller.agent)) controller.bhvr->StartCurrentSkill();
}

void NavMeshRandomAttackAction::Attack(BotFsmController& controller) {
    if (!controller.bhvr || controller.agent->IsCurrentSkillActive()) return;
    const std::vector<int> ready = ReadySkills(*controller.agent);
    if (ready.empty()) return;
    // The draw is a place in `ready`, not in the skill list: if skills 1 and 2 are ready, places 0
    // and 1 stand for them. Selecting comes first, since the start acts on the current skill.
    controller.bhvr->SelectSkill(ready[RandomSource::Shared().Range(0, static_cast<int>(ready.size()))]);
    controller.bhvr->StartCurrentSkill();
}

bool NavMeshWanderAction::IsStuck() const {
    return Time::GameTime() > stuckTime_;
}

bool NavMeshWanderAction::IsTargetReached(Navigation& navigation) {
    // A walk that took too long counts as reached, so a blocked monster gets a new target instead
    // of pushing on. It also holds before the first walk, when `stuckTime_` is 0.
    if (IsStuck()) return true;
    if (!navigation.IsNearTarget()) return false;
    navigation.ClearTarget();
    return true;
}

void NavMeshWanderAction::SetNextTarget(Creature& creature, Navigation* navigation) {
    if (!navigation) return;
    navigation->SetTargetPoint(
        RandomUtils::GetRandomPos(ToVector3(creature.pos), minWanderDistance_, maxWanderDistance_));
    // Time for the longest walk in a straight line: 6 metres at a speed of 2 allow 3 seconds.
    stuckTime_ = Time::GameTime() + maxWanderDistance_ / creature.speed;
}

bool NavMeshDetectTargetDecision::IsInFront(const GameObject& agent, const GameObject& target) {
    const GameObject* model = agent.ChildCount() > 0 ? &agent.Child(0) : &agent;
    const Vector3 toTarget = target.Position() - agent.Position();
    // The angle is measured to either side, so 90 degrees covers the whole half in front of the
    // model.
    return Angle(toTarget, model->Forward()) < viewAngle;
}

bool NavMeshDetectTargetDecision::IsClose(const GameObject& target, const GameObject& agent, float sqrRadius) {
    // The cheap distance test spares most far targets a path search. `sqrRadius` is already
    // squared: 36 for 6 metres. The path then rules out a target that is near but behind a long
    // detour.
    if (LengthSquared(target.Position() - agent.Position()) >= sqrRadius) return false;
    const NavMeshPath path = NavMesh::CalculatePath(agent.Position(), target.Position());
    return path.status == PathStatus::Complete && NavMeshUtils::GetPathLength(path) < AggroPathLength;
}

bool NavMeshTargetInRangeDecision::IsInRange(BotFsmController& controller) {
    const Creature* target = controller.agent->target.Get();
    // Squares are compared, so the limit is 64 for 8 metres, and exactly 8 is out of range. A
    // target that is gone counts as out of range too.
    if (target && target->pos.SqrDistance(controller.agent->pos) < SqrChaseRadius) return true;
    // Stops the walk here; `Decide` then makes the creature forget its target through
    // `ClearTarget`.
    if (controller.nav) controller.nav->ClearTarget();
    return false;
}

void NavMeshTargetInRangeDecision::ClearTarget(Creature& creature) {
    creature.target = nullptr;
}

}  // namespace zarn::battle
