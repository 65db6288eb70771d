#pragma once

#include <memory>
#include <optional>

#include "config/cfg.h"
#include "config/combat/combat_classes.h"
#include "scene/ai/bot_fsm.h"

// The machines that monsters and pets run, by the name that a monster's definition gives, and the actions and
// decisions that they are made of.

namespace zarn::battle {

/// Attacks `minAttacks` to `maxAttacks` times with random ready skills, then moves on.
class RepeatedAttackAction : public StateAction {
public:
    RepeatedAttackAction(State& nextState, int minAttacks, int maxAttacks, bool transitIfAttackFailed)
        : nextState_(nextState),
          transitIfAttackFailed_(transitIfAttackFailed),
          minAttacks_(minAttacks),
          maxAttacks_(maxAttacks) {}

    void Act(FsmController& controller) override;

private:
    void UpdateAttack(BotFsmController& controller);
    void TryStartAttack(BotFsmController& controller);

    State& nextState_;
    bool attackStarted_ = false;
    bool transitIfAttackFailed_;
    int minAttacks_;
    int maxAttacks_;
    int attacksLeft_ = 0;
};

class SingleAttackAction final : public RepeatedAttackAction {
public:
    SingleAttackAction(State& nextState, bool transitIfAttackFailed)
        : RepeatedAttackAction(nextState, 1, 1, transitIfAttackFailed) {}
};

/// Keeps near the hero, slowing down as it gets close.
class GuardAction final : public StateAction {
public:
    static constexpr float MinGuardDistance = 0.8f;
    static constexpr float MaxGuardDistance = 2;
    static constexpr float SqrMaxGuardDistance = 4;
    static constexpr float TargetPointSwitchPeriod = 0.5f;  ///< Seconds.
    static constexpr float SqrSlowMovementDistance = 12.96f;
    static constexpr float SqrVerySlowMovementDistance = 5.76f;

    void Act(FsmController& controller) override;

private:
    bool IsTargetPointValid(BotFsmController& controller) const;
    void AssignTargetPoint(BotFsmController& controller);

    Ref<Creature> guardTarget_;
    std::optional<Vector3> targetPoint_;
    float lastTargetSwitchTime_ = 0;
};

/// Runs at its target and attacks whenever it can.
class FsmChaser final : public BotFsmController {
private:
    void InitFsm() override;
};

class FsmWander : public BotFsmController {
public:
    explicit FsmWander(const config::CfgRecord& params);

protected:
    float minWanderDistance_ = 4;
    float maxWanderDistance_ = 6;
};

/// Walks about and rests, and never fights.
class FsmPeacefulWander final : public FsmWander {
public:
    using FsmWander::FsmWander;

private:
    void InitFsm() override;
};

/// Wanders, and breaks off for an attack every second or so.
class FsmChaoticWander final : public FsmWander {
public:
    using FsmWander::FsmWander;
    bool CanSwitchState() const override;

private:
    void InitFsm() override;
};

/// Attacks only while resting between walks.
class FsmWanderingShooter : public FsmWander {
public:
    explicit FsmWanderingShooter(const config::CfgRecord& params);

protected:
    float waitTime_ = 0.4f;
    float skillDelay_ = 2;
    int minAttacks_ = 1;
    int maxAttacks_ = 1;

private:
    void InitFsm() override;
};

/// Wanders, and now and then chases its target for a while or until it has struck once.
class FsmWanderChaser final : public FsmWander {
public:
    explicit FsmWanderChaser(const config::CfgRecord& params);
    bool CanSwitchState() const override;

private:
    void InitFsm() override;

    float waitTime_ = 0.4f;
    float skillDelay_ = 3;
    float chaseDuration_ = 1.6f;
};

/// A pet: it keeps by the hero and attacks the hero's target.
class FsmPetGuardian final : public FsmWanderingShooter {
public:
    using FsmWanderingShooter::FsmWanderingShooter;

private:
    void InitFsm() override;
};

/// Null for a class that cannot be made.
std::shared_ptr<BotFsmController> MakeMonsterAi(config::AiClass type, const config::CfgRecord& params);

}  // namespace zarn::battle
