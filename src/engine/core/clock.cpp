/*
 * Supplies the system clock and chooses which clock the program reads. Current returns the
 * replacement set through SetCurrent, or else a system clock made on first use. The replacement is
 * not owned here, so it must outlive its use.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace zarn::inline engine {
namespace {

using namespace std::chrono;

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override {
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    int64_t UnixMilliseconds() const override {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    int UtcOffsetSeconds() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // The reentrant form fills a local buffer, so threads don't share a result. The offset
        // includes daylight saving time.
        localtime_r(&now, &local);
        return static_cast<int>(local.tm_gmtoff);
    }

    void Wait(double seconds) override { std::this_thread::sleep_for(duration<double>(seconds)); }
    bool IsVirtual() const override { return false; }
};

std::atomic<Clock*> replacement = nullptr;

}  // namespace

Clock& Clock::Current() {
    static auto* system = new SystemClock;  // Never destroyed: the log is stamped during exit.
    // Read once: a second read could find null after the test had passed.
    Clock* clock = replacement;
    return clock ? *clock : *system;
}

void Clock::SetCurrent(Clock* clock) {
    replacement = clock;
}

int64_t Clock::MonotonicMilliseconds() const {
    return std::llround(MonotonicSeconds() * 1000);
}

int64_t VirtualClock::UnixMilliseconds() const {
    // The date follows elapsed time: 1.5 s after the start it is wallStart_ + 1500.
    return wallStart_ + std::llround(elapsed_ * 1000);
}

}  // namespace zarn::inline engine
