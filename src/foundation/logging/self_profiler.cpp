/*
 * Records how long named sections take, in ticks of a ten-millionth of a second. `build` lays out
 * the storage, `addTopic` fills the table, and `start` clears the records and sets the time
 * origin. Samples then pass through `logElapsed`, which updates the topic's totals and histogram
 * and, by way of `AddToFrame`, the current frame's row. A topic's index in the table is also its
 * column in each row. One mutex guards the tables, while the atomic `enabled_` lets a stopped
 * profiler return without locking.
 */
#include "foundation/logging/self_profiler.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {

void SelfProfiler::Topic::reset() {
    totalCalls = totalTime = 0;
    // One counter per time slot, so a bucket found in `timeSlots` is a valid index here.
    callSlots.assign(timeSlots.size(), 0);
}

std::string SelfProfiler::Topic::ToString() const {
    return Format("[{0} ix={1} calls={2} ticks={3}]", name, ix, totalCalls, totalTime);
}

SelfProfiler& SelfProfiler::Shared() {
    static SelfProfiler shared;
    return shared;
}

void SelfProfiler::build(std::function<int()> currentFrame, TimeSlots defaultTimeSlots, int startFrame, int frames,
                         int manifoldSize) {
    // Turns new samples away first. One already past the check in `logElapsed` waits for the lock,
    // then finds no topic and is dropped.
    stop();
    const std::scoped_lock lock(mutex_);
    currentFrame_ = std::move(currentFrame);
    defaultTimeSlots_ = std::move(defaultTimeSlots);
    topics_.clear();
    startFrame_ = startFrame;
    // Without a frame source there are no rows, and `AddToFrame` relies on this: if rows exist, it
    // may call `currentFrame_`. Negative sizes count as 0.
    frameStats_.assign(currentFrame_ ? std::max(frames, 0) : 0, {});
    manifolds_.assign(std::max(manifoldSize, 0), nullptr);
    manifoldIx_ = 0;
}

void SelfProfiler::addTopic(std::string_view name, TimeSlots timeSlotsMks, SampleFilter sampleFilter) {
    const std::scoped_lock lock(mutex_);
    const size_t index = IndexOf(name);
    // A new name gets the index one past the end, which `IndexOf` returned; a known name keeps its
    // index and so its column in the frame rows.
    if (index == topics_.size()) topics_.emplace_back();
    topics_[index] = {std::string(name), index, std::move(timeSlotsMks), std::move(sampleFilter)};
    topics_[index].reset();
}

void SelfProfiler::start() {
    const std::scoped_lock lock(mutex_);
    for (Topic& topic : topics_) topic.reset();
    for (std::vector<Tally>& frame : frameStats_) frame.assign(topics_.size(), {});
    startedAt_ = Clock::Current().MonotonicSeconds();
    // Set last, because `now` reads `startedAt_` without the lock as soon as it sees the profiler
    // enabled.
    enabled_ = true;
}

bool SelfProfiler::hasTopic(std::string_view topicName) const {
    const std::scoped_lock lock(mutex_);
    return IndexOf(topicName) < topics_.size();
}

std::optional<SelfProfiler::Topic> SelfProfiler::get(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    const size_t index = IndexOf(name);
    // Returns a copy, which the caller can read while other threads go on recording.
    return index < topics_.size() ? std::optional(topics_[index]) : std::nullopt;
}

std::vector<SelfProfiler::Topic> SelfProfiler::listTopics() const {
    const std::scoped_lock lock(mutex_);
    return topics_;
}

int64_t SelfProfiler::now() const {
    // Seconds become ticks: 0.0025 s after the start is 25000 ticks, which `microseconds` turns
    // into 2500.
    return enabled_ ? static_cast<int64_t>((Clock::Current().MonotonicSeconds() - startedAt_) * kFrequency) : 0;
}

void SelfProfiler::logElapsed(std::string_view name, int64_t elapsed, int64_t calls) {
    if (!enabled_) return;
    const std::scoped_lock lock(mutex_);
    const size_t index = IndexOf(name);
    if (index == topics_.size()) return;
    Topic& topic = topics_[index];
    // The filter gets the time of the whole batch, not of one call. It runs under the lock, so it
    // must not call the profiler's locking methods.
    if (topic.sampleFilter && !topic.sampleFilter(calls, elapsed)) return;

    topic.totalCalls += calls;
    topic.totalTime += elapsed;
    // A batch of several calls has no single duration to sort into a bucket, so it adds to the
    // totals only.
    if (topic.hasDetails() && calls == 1) {
        // Leaving the last limit out of the search sends anything longer to the last bucket. With
        // limits 50, 100 and 200, a call of 70 µs lands in bucket 1 and one of 900 µs in bucket 2.
        // A call of exactly 100 µs also goes to bucket 2, as a limit is not part of its own
        // bucket.
        const auto bucket = std::upper_bound(topic.timeSlots.begin(), topic.timeSlots.end() - 1, microseconds(elapsed));
        ++topic.callSlots[bucket - topic.timeSlots.begin()];
    }
    AddToFrame(index, {calls, elapsed});
}

// Runs the action without holding the lock, so it may record samples of its own. With an action of
// 300 µs and `timeMks` of 1000, the total is still short after three runs and passes 1000 on the
// fourth, so one batch of 4 calls is logged.
void SelfProfiler::profile(const std::function<void()>& action, int64_t timeMks, std::string_view topic) {
    const int64_t startTime = now();
    int64_t runs = 0;
    do {
        action();
        ++runs;
    } while (enabled_ && microseconds(now() - startTime) < timeMks);
    logElapsed(topic, now() - startTime, runs);
}

void SelfProfiler::dumpFrameStat(std::string_view topic, std::span<int64_t> output) const {
    const std::scoped_lock lock(mutex_);
    const size_t index = IndexOf(topic);
    for (size_t frame = 0; frame < std::min(frameStats_.size(), output.size() / 2); ++frame) {
        // An unknown topic, or one added after the row was last sized, has no column and reads as
        // zeros. Frame 3 of the window goes to `output[6]` and `output[7]`; elements beyond the
        // last pair are left untouched.
        const Tally tally = index < frameStats_[frame].size() ? frameStats_[frame][index] : Tally{};
        output[2 * frame] = tally.calls;
        output[2 * frame + 1] = tally.ticks;
    }
}

void SelfProfiler::logManifold(std::shared_ptr<const DebugManifold> manifold) {
    const std::scoped_lock lock(mutex_);
    // Also keeps the remainder below from dividing by zero when the ring has no slots. Records are
    // taken even while the profiler is stopped.
    if (!isManifoldEnabled()) return;
    manifolds_[manifoldIx_] = std::move(manifold);
    manifoldIx_ = (manifoldIx_ + 1) % manifolds_.size();
}

// The caller must hold `mutex_`, and the index is good only until the table is rebuilt.
size_t SelfProfiler::IndexOf(std::string_view name) const {
    return std::ranges::find(topics_, name, &Topic::name) - topics_.begin();
}

void SelfProfiler::AddToFrame(size_t topicIndex, Tally sample) {
    if (frameStats_.empty()) return;
    // Called with `mutex_` held, so the frame source must not lock the profiler again.
    const int frame = currentFrame_();
    // The end is exclusive: with a start of 100 and 10 frames, frames 100 to 109 are kept, and
    // frame 103 goes to row 3.
    if (frame < getStartFrame() || frame >= getEndFrame()) return;
    std::vector<Tally>& row = frameStats_[frame - startFrame_];
    // Makes room for topics added after `start` sized the rows; the new columns begin at zero.
    row.resize(topics_.size());
    row[topicIndex].calls += sample.calls;
    row[topicIndex].ticks += sample.ticks;
}

}  // namespace zarn::inline foundation
