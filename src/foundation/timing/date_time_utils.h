#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarn::inline foundation {

/// A date and a time of day, in no zone of its own.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's clock, and dates as text for logs and files. Any thread may use it.
struct DateTimeUtils {
    static constexpr int MILLS_IN_DAY = 86'400'000;

    /// Unix milliseconds.
    static int64_t currentTimeMillis();
    static int64_t now() { return currentTimeMillis(); }
    static DateTime UtcNow() { return fromMills(now()); }
    static DateTime LocalNow();

    /// While this is on, changing the device's clock doesn't move ours.
    static void enableClientTimer();
    static void disableClientTimer();

    static constexpr DateTime fromMills(int64_t mills) { return DateTime(std::chrono::milliseconds(mills)); }
    static constexpr int64_t toMills(DateTime date) { return date.time_since_epoch().count(); }
    static constexpr bool isOriginDate(DateTime date) { return toMills(date) == 0; }

    /// "2024-05-17"
    static std::string formatDay(DateTime date);
    /// "13:05:09.042"
    static std::string formatFullTime(DateTime date);
    /// "2024-05-17 13:05:09.042+03", with the device's zone.
    static std::string formatFullDate(DateTime date);
    /// "2024-05-17 13:05:09"
    static std::string formatShortDate(DateTime date);
    /// A date by a pattern of "yyyy", "MM", "dd", "HH", "mm" and "ss"; every other character stands as it is.
    /// formatPattern(date, "dd-MM-yyyy HH:mm") gives "17-05-2024 13:05".
    static std::string formatPattern(DateTime date, std::string_view pattern);
    /// The device's zone as "+03:00".
    static std::string formatUtcOffset();
    /// 240517 for 2024-05-17.
    static int MilleniumDay(DateTime date);
};

}  // namespace zarn::inline foundation
