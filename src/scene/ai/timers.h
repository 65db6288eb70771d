#pragma once

#include "scene/ai/fsm.h"

// Actions and decisions that depend on nothing but scaled time. Times are seconds.

namespace zarn::battle {

/// Runs down by the frame's time whenever it is asked, and winds itself up again when it has run out.
class Countdown {
public:
    explicit Countdown(float waitTime) : waitTime_(waitTime), remainingTime_(waitTime) {}
    bool Tick();

private:
    float waitTime_;
    float remainingTime_;
};

/// A wait that is cut short goes on with what remained when its state is next entered.
class WaitAction final : public StateAction {
public:
    WaitAction(float waitTime, State& nextState) : countdown_(waitTime), nextState_(nextState) {}
    void Act(FsmController& controller) override;

private:
    Countdown countdown_;
    State& nextState_;
};

class IdleAction final : public StateAction {
public:
    void Act(FsmController&) override {}
};

/// True from `delay` after its state was last entered.
class DelayDecision final : public Decision {
public:
    explicit DelayDecision(float delay) : delay_(delay) {}
    void Init() override;
    bool Decide(FsmController&) override;

private:
    float delay_;
    float decisionTime_ = 0;
};

/// True at first, then once a period, with a random extra that keeps a group of monsters out of step.
class SkillDelayDecision final : public Decision {
public:
    explicit SkillDelayDecision(float period) : period_(period) {}
    bool Decide(FsmController&) override;

private:
    float period_;
    float nextUseTime_ = 0;
};

/// True once for every `waitTime` spent asking.
class TimeoutDecision final : public Decision {
public:
    explicit TimeoutDecision(float waitTime) : countdown_(waitTime) {}
    bool Decide(FsmController&) override { return countdown_.Tick(); }

private:
    Countdown countdown_;
};

}  // namespace zarn::battle
