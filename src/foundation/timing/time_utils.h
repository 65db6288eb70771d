#pragma once

#include <cstdint>
#include <string>

namespace zarn::inline foundation {

/// Which units a long countdown shows. A unit above seconds shows once it, or a larger one, is above zero.
struct LongTimeStyle {
    bool showDays = true;
    bool showHours = true;
    bool showMinutes = true;
    bool showSeconds = true;
    bool showDaysForcibly = false;
    bool showHoursForcibly = false;
    bool showMinutesForcibly = false;
    bool onlyHighest = false;  ///< Stops after one unit, which begins with a blank unless it is the days.
    bool disableZeroBeforeHours = false;
};

/// The device's clock in Unix time, and the countdown texts of the menus.
struct TimeUtils {
    /// Seconds.
    static int32_t Current();
    static int64_t CurrentTimeMills();

    /// "05", "01:05", "25:00:00"
    static std::string StringTime(int64_t sec);
    /// "1 d 01 h 01 m 01 s"
    static std::string LongStringTime(int64_t sec, const LongTimeStyle& style = {});
    /// "1 h 02 m", "59 s". Whole days are dropped.
    static std::string LocalizedMinimalSymbolsTime(int64_t sec);
    /// The largest unit alone: "3 days", "05 h".
    static std::string DayStringTime(int64_t sec);
};

}  // namespace zarn::inline foundation
