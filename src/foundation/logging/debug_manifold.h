#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace zarn::inline foundation {

/// A debug record that can be written as one line of semicolon-separated values, and ordered among those of its kind.
class DebugManifold {
public:
    virtual ~DebugManifold() = default;
    virtual std::string getCsvHeader() const = 0;
    virtual std::string toCsvString() const = 0;
    /// Negative, zero or positive. `other` must be of the same class.
    virtual int CompareTo(const DebugManifold& other) const = 0;
};

/// A named event, numbered in order of creation across all threads.
class ArbitraryEventManifold final : public DebugManifold {
public:
    ArbitraryEventManifold() = default;
    ArbitraryEventManifold(int64_t timestamp, int frame, std::string eventName, std::string eventArgs)
        : timestamp(timestamp), frame(frame), eventName(std::move(eventName)), eventArgs(std::move(eventArgs)) {}

    std::string getCsvHeader() const override { return "id;timestamp;frame;eventName;eventArgs"; }
    std::string toCsvString() const override;
    int CompareTo(const DebugManifold& other) const override;

    int id = ++lastId_;
    int64_t timestamp = 0;
    int frame = 0;
    std::string eventName;
    std::string eventArgs;

private:
    static inline std::atomic<int> lastId_ = 0;
};

}  // namespace zarn::inline foundation
