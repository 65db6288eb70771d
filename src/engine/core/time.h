#pragma once

#include <cstdint>

namespace zarn::inline engine {

/// The frame's clocks, in seconds. Main thread only; wall time comes from `Clock::Current()`.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// After a stall the game slows down rather than jumps.
    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr int kMaxFrameRate = 60;

    /// Scaled time since the last frame; `kPhysicsStep` inside a physics step.
    static float DeltaTime() { return state_.inPhysicsStep ? kPhysicsStep : state_.delta; }
    static float UnscaledDeltaTime() { return state_.unscaledDelta; }

    /// Scaled time since the start, constant during a frame; the step's own time inside a physics step.
    static float GameTime() { return static_cast<float>(PreciseGameTime()); }
    static double PreciseGameTime() { return state_.inPhysicsStep ? state_.physicsTime : state_.gameTime; }
    /// Real time since the start as of this frame's beginning.
    static double UnscaledTime() { return state_.unscaledTime; }
    /// Real time since the start as of now.
    static double RealTime();

    static int64_t FrameCount() { return state_.frame; }
    static bool InPhysicsStep() { return state_.inPhysicsStep; }
    /// How far this frame is past the last physics step, from 0 to 1, for drawing between steps.
    static float PhysicsBlend() { return static_cast<float>(state_.gameTime - state_.physicsTime) / kPhysicsStep; }

    /// At 0 physics stops and updates go on with no elapsed time. A change shows from the next frame.
    static float Scale() { return state_.scale; }
    static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

    static int TargetFrameRate() { return state_.frameRate; }
    static void SetTargetFrameRate(int rate) {
        state_.frameRate = rate > 0 && rate < kMaxFrameRate ? rate : kMaxFrameRate;
    }

private:
    friend class Engine;

    struct State {
        double startedAt = 0;
        double unscaledTime = 0;
        double gameTime = 0;
        double physicsTime = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        int64_t frame = 0;
        int frameRate = kMaxFrameRate;
        bool inPhysicsStep = false;
    };

    static void Reset();
    /// Waits until the next frame is due, then advances the clocks.
    static void BeginFrame();
    /// Enters the next physics step, or leaves the last one and returns false.
    static bool NextPhysicsStep();

    static State state_;
};

}  // namespace zarn::inline engine
