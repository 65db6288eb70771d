#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/debug_manifold.h"

namespace zarn::inline foundation {

/// Measures named sections of code: totals, a histogram of single calls, and each frame's share within a window of
/// frames. Build it, add topics, start it. Any thread may then record; while it is stopped, recording does nothing.
class SelfProfiler {
public:
    static constexpr std::string_view TOTAL_NAME = "_TOTAL", UPDATE_GAME = "update_game", FRAME_NAME = "frame",
                                      PHYSICS_NAME = "physics", PING_NAME = "ping", GC_NAME = "gc", MATH_NAME = "math",
                                      COLLISION_NAME = "collision", SNAPSHOT_NAME = "snapshot", SYNC_NAME = "sync",
                                      NAVIGATOR_NAME = "navigator", BOT_FRAME_NAME = "bot_frame";
    /// Ticks a second.
    static constexpr int64_t kFrequency = 10'000'000;

    /// The buckets' upper limits in microseconds, ascending. The last bucket also takes whatever is longer.
    using TimeSlots = std::vector<int64_t>;
    using SampleFilter = std::function<bool(int64_t calls, int64_t elapsedTicks)>;

    struct Topic {
        std::string name;
        size_t ix = 0;
        TimeSlots timeSlots;
        SampleFilter sampleFilter;
        std::vector<int64_t> callSlots;
        int64_t totalCalls = 0;
        int64_t totalTime = 0;  ///< Ticks.

        void reset();
        bool hasDetails() const { return !timeSlots.empty(); }
        std::string ToString() const;
    };

    static SelfProfiler& Shared();
    static constexpr int64_t microseconds(int64_t elapsedTicks) { return elapsedTicks / (kFrequency / 1'000'000); }
    static constexpr int64_t milliseconds(int64_t elapsedTicks) { return elapsedTicks / (kFrequency / 1000); }

    /// Stops, and forgets every topic and record.
    void build(std::function<int()> currentFrame = {}, TimeSlots defaultTimeSlots = {}, int startFrame = 0,
               int frames = 0, int manifoldSize = 0);
    void addTopic(std::string_view name) { addTopic(name, defaultTimeSlots_); }
    /// Replaces a topic of the same name.
    void addTopic(std::string_view name, TimeSlots timeSlotsMks, SampleFilter sampleFilter = {});
    void start();
    void stop() { enabled_ = false; }

    bool isEnabled() const { return enabled_; }
    bool isEnabled(std::string_view topicName) const { return enabled_ && hasTopic(topicName); }
    bool hasTopic(std::string_view topicName) const;
    std::optional<Topic> get(std::string_view name) const;
    std::vector<Topic> listTopics() const;

    /// Ticks since the start, or 0 while stopped.
    int64_t now() const;
    void logSample(std::string_view name, int64_t startTime) { logElapsed(name, now() - startTime); }
    void logElapsed(std::string_view name, int64_t elapsed, int64_t calls = 1);
    void logElapsedMills(std::string_view name, int64_t elapsedMills, int64_t calls = 1) {
        logElapsed(name, elapsedMills * (kFrequency / 1000), calls);
    }
    /// Runs `action` over and over for `timeMks` microseconds, or just once while stopped.
    void profile(const std::function<void()>& action, int64_t timeMks, std::string_view topic);

    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return startFrame_ + getFrameStatsLength(); }
    int getFrameStatsLength() const { return static_cast<int>(frameStats_.size()); }
    /// Writes each frame's calls and ticks in turn, for as many frames as fit.
    void dumpFrameStat(std::string_view topic, std::span<int64_t> output) const;

    bool isManifoldEnabled() const { return !manifolds_.empty(); }
    /// Overwrites the oldest record when the ring is full.
    void logManifold(std::shared_ptr<const DebugManifold> manifold);

    /// The kept records of one kind, in their own order.
    template <class Kind>
    std::vector<std::shared_ptr<const Kind>> dumpManifolds() const {
        const std::scoped_lock lock(mutex_);
        std::vector<std::shared_ptr<const Kind>> records;
        for (const auto& manifold : manifolds_) {
            if (auto record = std::dynamic_pointer_cast<const Kind>(manifold)) records.push_back(std::move(record));
        }
        std::ranges::sort(records, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
        return records;
    }

private:
    struct Tally {
        int64_t calls = 0;
        int64_t ticks = 0;
    };

    /// The number of topics when there is none of that name.
    size_t IndexOf(std::string_view name) const;
    void AddToFrame(size_t topicIndex, Tally sample);

    mutable std::mutex mutex_;
    std::atomic<bool> enabled_ = false;
    double startedAt_ = 0;
    std::function<int()> currentFrame_;
    TimeSlots defaultTimeSlots_;
    std::vector<Topic> topics_;
    int startFrame_ = 0;
    std::vector<std::vector<Tally>> frameStats_;  // By frame, then by topic.
    std::vector<std::shared_ptr<const DebugManifold>> manifolds_;
    size_t manifoldIx_ = 0;
};

}  // namespace zarn::inline foundation
