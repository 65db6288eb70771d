#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/game_object.h"
#include "model/battle/monster_body.h"
#include "scene/ai/fsm.h"

// The layer of the state machine that ties it to one monster: its controller, its typed states, and the actions and
// decisions that walk it over the navigation mesh.

namespace zarn::battle {

class AiCreature;
class Creature;
class Navigation;

enum class BotStateType : uint8_t { Wander = 1, Attack = 2, Idle = 3, Escape = 4, Retreat = 5, Charge = 6 };

class BotState : public State {
public:
    explicit BotState(BotStateType type) : stateType(type) {}
    const BotStateType stateType;
};

class BotAttackState final : public BotState {
public:
    BotAttackState() : BotState(BotStateType::Attack) {}
};

class BotEscapeState final : public BotState {
public:
    BotEscapeState() : BotState(BotStateType::Escape) {}
};

/// Runs one monster's machine. It starts in a short wait of its own, so that a room of monsters wakes out of step.
class BotFsmController : public FsmController {
public:
    static constexpr float kMinInitialWait = 0.2f;  ///< Seconds.
    static constexpr float kMaxInitialWait = 0.8f;

    /// Builds the machine. `nav` may be null: such a monster does not walk.
    void Init(MonsterBody& body, AiCreature& creature, Navigation* navigation);
    /// Leaves the initial wait now. Spawned monsters are on their guard from the start.
    void ForceInitialWait();

    /// Stops for good once the creature is no longer active.
    void Update() override;
    virtual bool ReadyToAttack() const { return true; }
    virtual bool IsUnaware() const { return initialWait_ && currentState == initialWait_; }

    /// Registers a state made by `MakeState` under its type. A second state of a type is an error.
    BotState& AddState(BotState& state);
    bool ContainsState(BotStateType type) const { return states_.contains(type); }
    /// Nothing while in the initial wait, which has no type.
    std::optional<BotStateType> GetCurrentStateType() const;
    /// False when already there, or when there is no such state.
    bool TransitToState(BotStateType type);
    /// Without leaving or entering anything.
    void ForceState(BotStateType type);
    using FsmController::TransitToState;

    MonsterBody* bhvr = nullptr;
    AiCreature* agent = nullptr;
    Navigation* nav = nullptr;

protected:
    virtual void InitFsm() = 0;
    /// Makes the initial wait, which leads to `first`, the current state.
    void SetInitialState(State& first);

private:
    std::map<BotStateType, BotState*> states_;
    State* initialWait_ = nullptr;
    State* firstStateAfterWait_ = nullptr;
};

/// A bot controller, for the actions and decisions that need one.
BotFsmController& AsBot(FsmController& controller);

class ApproachAction : public StateAction {
public:
    void Act(FsmController& controller) final { Approach(AsBot(controller)); }
    virtual void Approach(BotFsmController& controller) = 0;
};

class AttackAction : public StateAction {
public:
    void Act(FsmController& controller) final { Attack(AsBot(controller)); }
    virtual void Attack(BotFsmController& controller) = 0;
};

/// Walks from target to target, handing over to `stateOnReach` at each one that it reaches.
class WanderAction : public StateAction {
public:
    explicit WanderAction(State* stateOnReach) : stateOnReach_(stateOnReach) {}
    void Act(FsmController& controller) final;

protected:
    virtual bool IsTargetReached(Navigation& navigation) = 0;
    virtual void MoveToTarget(Navigation&) {}
    virtual void SetNextTarget(Creature& creature, Navigation* navigation) = 0;

private:
    State* stateOnReach_;
    bool isTargetSet_ = false;
};

class DetectTargetDecision : public Decision {
public:
    bool Decide(FsmController& controller) final { return SearchTarget(AsBot(controller)); }
    virtual bool SearchTarget(BotFsmController& controller) = 0;
};

class LowHealthDecision : public Decision {
public:
    bool Decide(FsmController&) override { return false; }
};

/// Lets go of a target that is out of range.
class TargetInRangeDecision : public Decision {
public:
    bool Decide(FsmController& controller) final;
    virtual bool IsInRange(BotFsmController& controller) = 0;
    virtual void ClearTarget(Creature& creature) = 0;
};

/// Goes after the creature's target, but stands still while the current skill is ready.
class NavMeshApproachAction final : public ApproachAction {
public:
    static constexpr float AttackRaduisModifier = 0.9f;
    static constexpr float UpdateDelay = 0.5f;  ///< Seconds between new destinations.

    void Approach(BotFsmController& controller) override;

private:
    float nextUpdateTime_ = 0;
};

class NavMeshAttackAction final : public AttackAction {
public:
    void Attack(BotFsmController& controller) override;
};

/// Starts a random ready skill whenever none is running.
class NavMeshRandomAttackAction final : public AttackAction {
public:
    void Attack(BotFsmController& controller) override;
};

class NavMeshWanderAction final : public WanderAction {
public:
    NavMeshWanderAction(State* stateOnReach, float minWanderDistance, float maxWanderDistance)
        : WanderAction(stateOnReach), minWanderDistance_(minWanderDistance), maxWanderDistance_(maxWanderDistance) {}

    /// The walk has taken longer than the longest walk should.
    bool IsStuck() const;

private:
    bool IsTargetReached(Navigation& navigation) override;
    void SetNextTarget(Creature& creature, Navigation* navigation) override;

    float minWanderDistance_;
    float maxWanderDistance_;
    float stuckTime_ = 0;
};

class NavMeshDetectTargetDecision final : public DetectTargetDecision {
public:
    static constexpr float viewAngle = 90;  ///< Degrees.
    static constexpr float searchRadius = 6;
    static constexpr float sqrSearchRadius = 36;
    static constexpr double sqrCrouchSearchRadius = 10.24;
    static constexpr float AggroPathLength = 16;

    bool SearchTarget(BotFsmController&) override { return true; }
    /// Within the view angle of the agent's model, its first child.
    static bool IsInFront(const GameObject& agent, const GameObject& target);
    /// Near enough, and as near by a walk.
    static bool IsClose(const GameObject& target, const GameObject& agent, float sqrRadius);
};

class NavMeshTargetInRangeDecision final : public TargetInRangeDecision {
public:
    static constexpr float ChaseRadius = 8;
    static constexpr float SqrChaseRadius = ChaseRadius * ChaseRadius;

    bool IsInRange(BotFsmController& controller) override;
    void ClearTarget(Creature& creature) override;
};

}  // namespace zarn::battle
