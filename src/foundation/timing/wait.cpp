/*
 * Runs each wait as a coroutine on the singleton, which calls the action once the wait is over.
 */
#include "foundation/timing/wait.h"

namespace zarn::inline foundation {
namespace {

Routine CallAfter(RoutineWait wait, Action action) {
    co_await wait;
    action();
}

}  // namespace

void Wait::While(std::function<bool()> condition, Action action) {
    // Read before `action` is moved away below. A dead owner ends the wait without testing a
    // condition that may use it.
    const Owner owner = action.GetOwner();
    Start(Until([owner, condition = std::move(condition)] { return !owner.IsAlive() || !condition(); }),
          std::move(action));
}

void Wait::Start(RoutineWait wait, Action action) {
    Instance().StartRoutine(CallAfter(std::move(wait), std::move(action)));
}

}  // namespace zarn::inline foundation
