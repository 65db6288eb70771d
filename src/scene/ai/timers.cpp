/*
 * Measures waits in two ways. A countdown loses time only in the frames that ask it, while the two
 * delay decisions compare against game time, which runs on unasked.
 */
#include "scene/ai/timers.h"

#include "engine/core/random_source.h"
#include "engine/core/time.h"

namespace zarn::battle {
namespace {

constexpr float kMaxExtraSkillDelay = 0.5f;

}  // namespace

bool Countdown::Tick() {
    remainingTime_ -= Time::DeltaTime();
    if (remainingTime_ >= 0) return false;
    // Starts from the full wait; any overshoot is dropped.
    remainingTime_ = waitTime_;
    return true;
}

void WaitAction::Act(FsmController& controller) {
    if (countdown_.Tick()) controller.TransitToState(&nextState_);
}

void DelayDecision::Init() {
    decisionTime_ = Time::GameTime() + delay_;
}

bool DelayDecision::Decide(FsmController&) {
    return Time::GameTime() > decisionTime_;
}

bool SkillDelayDecision::Decide(FsmController&) {
    if (Time::GameTime() < nextUseTime_) return false;
    // A period of 3 gives 3 to 3.5 seconds.
    nextUseTime_ = Time::GameTime() + period_ + RandomSource::Shared().Range(0.f, kMaxExtraSkillDelay);
    return true;
}

}  // namespace zarn::battle
