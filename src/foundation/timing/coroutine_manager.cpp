#include "foundation/timing/coroutine_manager.h"

namespace zarn::inline foundation {
namespace {

Routine RunThen(Routine routine, Action onFinish) {
    co_await routine;
    onFinish();
}

}  // namespace

RoutineHandle CoroutineManager::Start(Routine routine, Action onFinish) {
    return Start(RunThen(std::move(routine), std::move(onFinish)));
}

void CoroutineTask::Start() {
    using enum CoroutineTaskState;
    const CoroutineTaskState before = std::exchange(state_, Started);
    if (before == Paused) routine_.Resume();
    if (before != Stopped) return;
    routine_ = CoroutineManager::Start(factory_());
    // The first step may have paused or stopped the task before there was a handle to stop.
    if (state_ != Started) routine_.Stop();
}

void CoroutineTask::Pause() {
    if (state_ != CoroutineTaskState::Started) return;
    routine_.Stop();
    state_ = CoroutineTaskState::Paused;
}

void CoroutineTask::Stop() {
    std::exchange(routine_, {}).Stop();
    state_ = CoroutineTaskState::Stopped;
}

}  // namespace zarn::inline foundation
