#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "foundation/singleton_behaviour.h"

namespace zarn::inline foundation {

/// Does something later, through scene loads, unless the action's owner has died by then:
/// `Wait::ForSeconds(2, {this, [this] { Hide(); }})`
class Wait final : public SingletonBehaviour<Wait> {
public:
    /// Scaled time. Never sooner than the next frame.
    static void ForSeconds(float delay, Action action) { Start(Seconds(delay), std::move(action)); }
    static void ForNextFrame(Action action) { Start(NextFrame(), std::move(action)); }
    /// With 0 frames or fewer the action runs inside the call.
    static void ForFrames(int frames, Action action) { Start(Frames(frames), std::move(action)); }
    static void ForEndOfFrame(Action action) { Start(EndOfFrame(), std::move(action)); }
    /// The condition is tested inside the call and then once a frame, but never after the action's owner has died.
    static void While(std::function<bool()> condition, Action action);

    template <class Download>
    static void WhenDownload(std::shared_ptr<Download> download, Action action) {
        While([download] { return !download->IsDone(); }, std::move(action));
    }

    /// Cancels everybody's waits.
    static void StopWaiting() { Instance().StopAllRoutines(); }

private:
    static void Start(RoutineWait wait, Action action);
};

}  // namespace zarn::inline foundation
