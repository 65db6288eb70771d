#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "foundation/singleton_behaviour.h"

namespace zarn::inline foundation {

/// Hosts routines that belong to no scene object. They go on through scene loads, so they must hold a `Ref` to anything
/// that can die.
class CoroutineManager final : public SingletonBehaviour<CoroutineManager> {
public:
    static RoutineHandle Start(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
    /// `onFinish` does not run when the routine is stopped or throws.
    static RoutineHandle Start(Routine routine, Action onFinish);
    static void Stop(RoutineHandle handle) { handle.Stop(); }
};

enum class CoroutineTaskState { Started, Paused, Stopped };

/// A routine that can be paused, and started over. It stops when the task is destroyed.
class CoroutineTask {
public:
    explicit CoroutineTask(std::function<Routine()> factory) : factory_(std::move(factory)) {}
    CoroutineTask(const CoroutineTask&) = delete;
    CoroutineTask& operator=(const CoroutineTask&) = delete;
    ~CoroutineTask() { Stop(); }

    CoroutineTaskState State() const { return state_; }
    /// A paused task goes on where it was; a stopped one runs a fresh routine.
    void Start();
    void Pause();
    void Stop();

private:
    std::function<Routine()> factory_;
    RoutineHandle routine_;
    CoroutineTaskState state_ = CoroutineTaskState::Stopped;
};

}  // namespace zarn::inline foundation
