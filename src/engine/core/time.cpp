/*
 * Advances real and game time once a frame, then lets physics catch up with game time in fixed
 * steps. `BeginFrame` must come before that frame's calls to `NextPhysicsStep`, which go on until
 * it returns false.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace zarn::inline engine {

Time::State Time::state_;

double Time::RealTime() {
    return Clock::Current().MonotonicSeconds() - state_.startedAt;
}

void Time::Reset() {
    state_ = {.startedAt = Clock::Current().MonotonicSeconds()};
}

void Time::BeginFrame() {
    const double due = state_.unscaledTime + 1.0 / state_.frameRate;
    if (const double early = due - RealTime(); early > 0) Clock::Current().Wait(early);

    const double now = RealTime();
    state_.unscaledDelta = std::min(static_cast<float>(now - state_.unscaledTime), kMaxFrameTime);
    // Takes the uncapped time, so a stall is dropped rather than spread over later frames: after
    // 0.5 s the delta is 0.1 and the rest is lost.
    state_.unscaledTime = now;
    state_.delta = state_.unscaledDelta * state_.scale;
    state_.gameTime += state_.delta;
    ++state_.frame;
}

bool Time::NextPhysicsStep() {
    // What is less than a step waits for a later frame.
    state_.inPhysicsStep = state_.physicsTime + kPhysicsStep <= state_.gameTime;
    if (state_.inPhysicsStep) state_.physicsTime += kPhysicsStep;
    return state_.inPhysicsStep;
}

}  // namespace zarn::inline engine
