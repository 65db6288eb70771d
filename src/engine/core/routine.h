#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

// Work spread over frames, written as a coroutine:
//
//     Routine Gate::Open() {
//         co_await Seconds(0.5f);
//         co_await Until([this] { return heroIsNear_; });
//         co_await RaiseBars();
//     }
//     StartRoutine(Open());
//
// Take parameters by value: a reference would dangle after the first wait.

namespace zarn::inline engine {

struct RoutineState;

/// What a routine is waiting for. Make one with the functions below.
struct RoutineWait {
    enum class Kind { Frames, GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition ? condition() : kind == Kind::Frames && amount <= 0; }
    void await_suspend(auto routine) { Begin(*routine.promise().state); }
    void await_resume() const {}

private:
    void Begin(RoutineState& state);
};

inline RoutineWait Frames(int count) {
    return {RoutineWait::Kind::Frames, static_cast<double>(count)};
}
inline RoutineWait NextFrame() {
    return Frames(1);
}
/// Scaled time. Like `RealSeconds`, it always waits for a later frame.
inline RoutineWait Seconds(float seconds) {
    return {RoutineWait::Kind::GameTime, seconds};
}
inline RoutineWait RealSeconds(float seconds) {
    return {RoutineWait::Kind::RealTime, seconds};
}
inline RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}
/// Tested at once, then once a frame.
inline RoutineWait Until(std::function<bool()> condition) {
    return {RoutineWait::Kind::Condition, 0, std::move(condition)};
}

/// A coroutine that has not run yet. Start it, or await it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Handle caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Keeps a coroutine lambda, and so its captures, alive for as long as it runs.
    template <class Lambda>
        requires std::is_invocable_r_v<Routine, Lambda&>
    Routine(Lambda lambda) : Routine(Keep(std::move(lambda))) {}

    bool await_ready() const { return !handle_; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle_(handle) {}

    template <class Lambda>
    static Routine Keep(Lambda lambda) {
        co_await lambda();
    }

    Handle handle_;
};

/// Controls a started routine. It may be dropped, and may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// False once it has finished, been stopped or lost its owner.
    bool IsRunning() const;
    /// A routine may stop itself; it then ends at its next wait.
    void Stop();
    /// Goes on with a stopped routine at once, from the wait it was stopped in.
    void Resume();

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    std::shared_ptr<RoutineState> state_;
};

/// Runs the first step now and the rest on later frames, for as long as `owner` lives.
/// Components use their own `StartRoutine`, which also stops when their object is deactivated.
RoutineHandle StartRoutine(Owner owner, Routine routine);

}  // namespace zarn::inline engine
