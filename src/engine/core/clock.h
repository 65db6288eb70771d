#pragma once

#include <atomic>
#include <cstdint>

namespace zarn::inline engine {

/// The source of all time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
    /// The same in whole milliseconds: what durations and periods of play are measured in.
    int64_t MonotonicMilliseconds() const;
    virtual int64_t UnixMilliseconds() const = 0;
    /// Local time minus UTC.
    virtual int UtcOffsetSeconds() const = 0;
    /// Lets time pass: by sleeping on the system clock, at once on a virtual one. Main thread only.
    virtual void Wait(double seconds) = 0;
    virtual bool IsVirtual() const = 0;

    /// The running engine's clock, or the system's while there is no engine.
    static Clock& Current();

private:
    friend class Engine;
    static void SetCurrent(Clock* clock);
};

/// Time that passes only when told to, so that tests and scripts run faster than real time and repeat exactly.
class VirtualClock final : public Clock {
public:
    /// A Monday noon in 2026, far from any change of day.
    static constexpr int64_t kDefaultStart = 1'780'315'200'000;

    explicit VirtualClock(int64_t unixMilliseconds = kDefaultStart) : wallStart_(unixMilliseconds) {}

    double MonotonicSeconds() const override { return elapsed_; }
    int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override { return utcOffset_; }
    void Wait(double seconds) override { elapsed_ = elapsed_ + seconds; }
    bool IsVirtual() const override { return true; }

    /// Changes the date as a user would, without time passing.
    void SetUnixMilliseconds(int64_t now) { wallStart_ += now - UnixMilliseconds(); }
    void SetUtcOffsetSeconds(int offset) { utcOffset_ = offset; }

private:
    std::atomic<double> elapsed_ = 0;
    std::atomic<int64_t> wallStart_;
    std::atomic<int> utcOffset_ = 0;
};

}  // namespace zarn::inline engine
