/*
 * Steps coroutines across frames until they finish, are stopped or lose their owner. Start wraps a
 * coroutine in a shared RoutineState and takes the first step; from then on Run asks each listed
 * state whether its wait is over and steps those that are due. A wait writes its deadline into
 * that state, and nested routines share the state of their caller, so `innermost` is the one
 * handle to resume. An exception climbs from a nested routine to its caller and ends in Step.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/routine_runner.h"
#include "engine/core/time.h"

namespace zarn::inline engine {

struct RoutineState {
    Owner owner;
    Routine root;
    Routine::Handle innermost;  // Empty once the routine has finished.
    RoutineWait wait;           // Its amount is the deadline.
    int64_t waitFrame = 0;
    bool stopped = false;
    bool stepping = false;
    bool listed = false;

    bool IsRunning() const { return innermost && !stopped && owner.IsAlive(); }

    bool IsDue(bool atEndOfFrame) const {
        using enum RoutineWait::Kind;
        // The two passes do not wake each other's waits. An end-of-frame wait can be due in the
        // very frame it began.
        if (atEndOfFrame || wait.kind == EndOfFrame) return atEndOfFrame && wait.kind == EndOfFrame;
        // Makes even Seconds(0) wait for a later frame.
        if (Time::FrameCount() == waitFrame) return false;
        if (wait.kind == Condition) return wait.condition();
        return Now(wait.kind) >= wait.amount;
    }

    static double Now(RoutineWait::Kind kind) {
        if (kind == RoutineWait::Kind::GameTime) return Time::PreciseGameTime();
        if (kind == RoutineWait::Kind::RealTime) return Time::UnscaledTime();
        return static_cast<double>(Time::FrameCount());
    }
};

void RoutineWait::Begin(RoutineState& state) {
    // Frames(1) begun in frame 10 gets the deadline 11, so it is due once FrameCount() reaches 11.
    state.wait = {kind, RoutineState::Now(kind) + amount, std::move(condition)};
    state.waitFrame = Time::FrameCount();
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // A root has no caller, so this leaves `innermost` empty, which marks the whole routine as
    // finished.
    promise.state->innermost = promise.caller;
    // The caller must not go on if the nested routine has just destroyed their owner.
    if (promise.state->IsRunning()) return promise.caller;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) {
    handle_.promise().caller = caller;
    handle_.promise().state = caller.promise().state;
    return handle_.promise().state->innermost = handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    return state_ && state_->IsRunning();
}

void RoutineHandle::Stop() {
    if (state_) state_->stopped = true;
}

void RoutineHandle::Resume() {
    // The copy keeps the state alive even if the step destroys this handle.
    if (state_ && state_->stopped) Engine::Current().Routines().Resume(std::shared_ptr(state_));
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return Engine::Current().Routines().Start(owner, std::move(routine));
}

RoutineHandle RoutineRunner::Start(Owner owner, Routine routine) {
    if (!routine.handle_) return {};
    const Routine::Handle handle = routine.handle_;
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine), handle);
    handle.promise().state = state.get();
    Resume(state);
    return RoutineHandle(state);
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
    state->stopped = false;
    if (!std::exchange(state->listed, true)) routines_.push_back(state);
    // A routine that resumes itself in the middle of a step is not suspended, so it must not be
    // entered again.
    if (state->IsRunning() && !state->stepping) Step(*state);
}

void RoutineRunner::Clear() {
    for (const auto& state : std::exchange(routines_, {})) {
        state->innermost = {};
        state->root = {};
    }
}

void RoutineRunner::Run(bool atEndOfFrame) {
    // The count is taken once, so routines started during the pass wait for the next one. Indexing
    // still works when the list grows.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& state = *routines_[i];
        bool due = false;
        if (!Guarded([&] { due = state.IsRunning() && state.IsDue(atEndOfFrame); })) state.stopped = true;
        // Asked again, since the condition may have stopped the routine or destroyed its owner.
        if (due && state.IsRunning()) Step(state);
    }

    // Set aside before they are released, since a routine's locals may start others as they are destroyed.
    std::vector<std::shared_ptr<RoutineState>> over;
    std::erase_if(routines_, [&](const auto& state) {
        // A stopped routine leaves the list too, but its suspended coroutine survives while a
        // handle holds the state, and Resume lists it again.
        state->listed = state->IsRunning();
        if (!state->listed) over.push_back(state);
        return !state->listed;
    });
}

void RoutineRunner::Step(RoutineState& state) {
    state.stepping = true;
    state.innermost.resume();
    state.stepping = false;
    if (state.innermost) return;
    // Rethrows what escaped the root, so that it ends here and not in the frame loop.
    Guarded([&] { state.root.await_resume(); });
    state.root = {};
}

}  // namespace zarn::inline engine
