#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/tween/ease.h"

namespace zarn::inline engine {

class Timeline;

enum class Loop { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// A handle to a change over time, made by `Tweens`. It plays whether or not the handle is kept, also on an inactive
/// object, and dies with its target. On an empty or finished handle every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// `OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes in all, or `kLoopForever`.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs on real time, so also while the game is paused. Inside a sequence, the sequence decides.
    Tween Unscaled(bool unscaled = true) const;

    /// Each replaces the callback set before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    Tween Play() const;
    Tween Pause() const;
    /// Stops where it is, without its completion callback.
    void Kill() const;
    /// Jumps to the end and completes now. An endless tween is killed instead.
    void Complete() const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// With the delay and all loops.
    float Duration() const;

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> timeline_;
};

/// Tweens, pauses and callbacks on one timeline. It can be added to while it plays. Empty handles are skipped.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Starts playing with the next tweens; call `Pause` to build it for later.
    explicit Sequence(Owner owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Prepend(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;

private:
    template <class Edit>
    Sequence Add(const Tween& tween, Edit edit) const;
};

}  // namespace zarn::inline engine
