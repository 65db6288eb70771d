/*
 * Makes a pet hover around the hero between attacks, and creates machines by their configured
 * class. Guarding picks a random point near the hero, walks there and picks another once that
 * point is reached or the hero has left it behind. The pet's speed is set anew with each point.
 */
#include "engine/core/time.h"
#include "foundation/random/random_utils.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"
#include "scene/ai/monster_ai.h"
#include "scene/ai/navigation.h"
#include "scene/ai/timers.h"
#include "scene/runner/game_context.h"

namespace zarn::battle {

void GuardAction::Act(FsmController& controller) {
    BotFsmController& bot = AsBot(controller);
    // Looked up again whenever there is no target, as the hero may not exist yet.
    if (!guardTarget_) {
        if (const auto& hero = GameContext::Current().playerHero) guardTarget_ = hero.get();
    }
    if (!guardTarget_ || !bot.nav) return;
    // The time is tested first, so points are checked and replaced at most about twice a second.
    if (Time::GameTime() > lastTargetSwitchTime_ + TargetPointSwitchPeriod && !IsTargetPointValid(bot))
        AssignTargetPoint(bot);
}

bool GuardAction::IsTargetPointValid(BotFsmController& controller) const {
    if (!targetPoint_) return false;
    // Also true when the navigation refused the point, so an unreachable one is replaced at the
    // next check. Arrival clears the navigation's target as a side effect.
    if (controller.nav->IsNearTarget()) {
        controller.nav->ClearTarget();
        return false;
    }
    return LengthSquared(*targetPoint_ - ToVector3(guardTarget_->pos)) < SqrMaxGuardDistance;
}

void GuardAction::AssignTargetPoint(BotFsmController& controller) {
    lastTargetSwitchTime_ = Time::GameTime();
    targetPoint_ = RandomUtils::GetRandomPos(ToVector3(guardTarget_->pos), MinGuardDistance, MaxGuardDistance);
    controller.nav->SetTargetPoint(*targetPoint_);
    AiCreature& agent = *controller.agent;
    const float sqrDistance = LengthSquared(ToVector3(agent.pos) - *targetPoint_);
    // Depends on the distance to the new point, not to the hero. The limits are squares of 2.4 and
    // 3.6 units: a point 3 units away gives 9, hence half speed. The share holds until the next
    // point is picked.
    const float share = sqrDistance < SqrVerySlowMovementDistance ? 0.25f
                        : sqrDistance < SqrSlowMovementDistance   ? 0.5f
                                                                  : 1.f;
    agent.speed = agent.def.maxSpeed * share;
}

void FsmPetGuardian::InitFsm() {
    State& guard = MakeState();
    State& attack = MakeState();
    guard.AddAction<GuardAction>();
    // Counted from the return to guarding, so each series of attacks is followed by a full delay.
    guard.AddTransition(std::make_unique<DelayDecision>(skillDelay_), &attack);
    attack.AddAction<RepeatedAttackAction>(guard, minAttacks_, maxAttacks_, true);
    SetInitialState(guard);
}

std::shared_ptr<BotFsmController> MakeMonsterAi(config::AiClass type, const config::CfgRecord& params) {
    using enum config::AiClass;
    switch (type) {
        // The only machine here that takes nothing from `params`.
        case Chaser: return std::make_shared<FsmChaser>();
        case PeacefulWander: return std::make_shared<FsmPeacefulWander>(params);
        case ChaoticWander: return std::make_shared<FsmChaoticWander>(params);
        case WanderingShooter: return std::make_shared<FsmWanderingShooter>(params);
        case WanderChaser: return std::make_shared<FsmWanderChaser>(params);
        case PetGuardian: return std::make_shared<FsmPetGuardian>(params);
    }
    return nullptr;
}

}  // namespace zarn::battle
