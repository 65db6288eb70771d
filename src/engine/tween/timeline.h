#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/tween.h"

namespace zarn::inline engine {

/// What a `Tween` handle points to: delay, loops and callbacks around one pass of some change.
class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    Timeline(Owner target, Ease ease, float passLength) : target(target), ease(ease), passLength(passLength) {}
    virtual ~Timeline() = default;

    bool IsActive() const { return !killed && !completed_ && target.IsAlive(); }
    /// Infinite for an endless loop.
    double Length() const;

    void Advance(double seconds) { Seek(time_ + seconds); }
    /// Moves to a time since the start, running the callbacks that it passes on the way forward.
    void Seek(double time);

    const Owner target;
    Ease ease;
    double passLength;
    double delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    Action onStart, onUpdate, onLoop, onComplete;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;

protected:
    /// The delay is over: read the starting values.
    virtual void Begin() {}
    /// Shows the change at this many seconds into a pass.
    virtual void Show(double position) = 0;

private:
    void Rewind(double time);
    void ShowPass(int pass, double position);
    int PassAt(double played) const;
    bool CanShow() const { return !killed && target.IsAlive(); }

    double time_ = 0;
    int pass_ = 0;
    bool begun_ = false;
    bool completed_ = false;
};

/// A change of values: a function of eased progress, made when the tween begins.
class ValueTimeline final : public Timeline {
public:
    using Setter = std::function<void(float progress)>;

    ValueTimeline(Owner target, float seconds, std::function<Setter()> begin)
        : Timeline(target, Ease::OutQuad, seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

private:
    void Begin() override { set_ = begin_(); }
    void Show(double position) override;

    std::function<Setter()> begin_;
    Setter set_;
};

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Owner owner) : Timeline(owner, Ease::Linear, 0) {}

    void Insert(double start, std::shared_ptr<Timeline> child);
    void Shift(double seconds);

    double lastAppendedAt = 0;

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> child;
    };

    void Show(double position) override;

    std::vector<Entry> entries_;  // By start time, then in the order they were added.
    double position_ = 0;
};

/// Advances the timelines in the order they were made.
class TweenSystem final : public System {
public:
    void Add(std::shared_ptr<Timeline> timeline);
    /// In the order they were made.
    std::vector<Tween> ActiveOn(Owner target) const;

private:
    void Animate() override;
    void Forget(const Timeline& timeline);

    std::vector<std::shared_ptr<Timeline>> timelines_;
    /// The same timelines by target, for the many that ask what plays on a target of their own: every missile that
    /// ends, every monster that is hit.
    std::unordered_map<Owner, std::vector<Timeline*>, Owner::Hash> byTarget_;
};

}  // namespace zarn::inline engine
