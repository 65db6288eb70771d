/*
 * Stores one monotonic time stamp per action name in the engine's Timers system and compares
 * against it.
 */
#include "foundation/timing/timers.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace zarn::inline foundation {

void Timers::Update(const std::string& action) {
    Engine::Get<Timers>().actionTimers_[action] = Clock::Current().MonotonicMilliseconds();
}

bool Timers::CheckAndUpdate(const std::string& action, int64_t interval) {
    const auto& stamps = Engine::Get<Timers>().actionTimers_;
    const auto last = stamps.find(action);
    // An unknown action passes at once. A gap equal to `interval` is still refused, and a refusal
    // leaves the old stamp, so repeated tries don't prolong the wait.
    if (last != stamps.end() && Clock::Current().MonotonicMilliseconds() - last->second <= interval) return false;
    Update(action);
    return true;
}

}  // namespace zarn::inline foundation
