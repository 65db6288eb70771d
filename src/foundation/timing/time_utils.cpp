/*
 * Reads the clock in Unix time and turns a number of seconds into countdown text. Each text method
 * first builds a Countdown, which raises negative input to zero and splits the rest into units,
 * and then picks the units to show. Plain and Padded write one unit with its translated label. The
 * blank that Padded puts in front is what separates units once they are strung together, so a text
 * that starts with a padded unit has to be trimmed.
 */
#include "foundation/timing/time_utils.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"

namespace zarn::inline foundation {
namespace {

struct Countdown {
    /// One that has run out stays at zero.
    explicit Countdown(int64_t sec) : total(std::max<int64_t>(sec, 0)) {}

    // Must stay the first member, because the fields below are computed from it in order of
    // declaration. 90061 splits into 1 day, 1 hour, 1 minute and 1 second.
    int64_t total;
    int64_t days = total / 86400;
    int64_t hours = total / 3600 % 24;
    int64_t minutes = total / 60 % 60;
    int64_t seconds = total % 60;
};

std::string Plain(int64_t count, std::string_view unitTerm) {
    return Format("{0} {1}", count, Localization::Translate(unitTerm));
}

std::string Padded(int64_t count, std::string_view unitTerm) {
    return (count < 10 ? " 0" : " ") + Plain(count, unitTerm);
}

}  // namespace

int32_t TimeUtils::Current() {
    return static_cast<int32_t>(CurrentTimeMills() / 1000);
}

int64_t TimeUtils::CurrentTimeMills() {
    return Clock::Current().UnixMilliseconds();
}

std::string TimeUtils::StringTime(int64_t sec) {
    const Countdown left(sec);
    // Taken from the total because `left.hours` wraps at 24: 90000 seconds must read 25:00:00, not
    // 01:00:00.
    const int64_t hours = left.total / 3600;
    return Format(hours > 0          ? "{0}:{1:00}:{2:00}"
                  : left.minutes > 0 ? "{1:00}:{2:00}"
                                     : "{2:00}",
                  hours, left.minutes, left.seconds);
}

std::string TimeUtils::LongStringTime(int64_t sec, const LongTimeStyle& style) {
    const Countdown left(sec);
    std::vector<std::string> units;
    if (style.showDays && (left.days > 0 || style.showDaysForcibly)) units.push_back(Plain(left.days, "DaysShort"));
    if (style.showHours && (left.total >= 3600 || style.showHoursForcibly)) {
        units.push_back(style.disableZeroBeforeHours ? ' ' + Plain(left.hours, "HoursShort")
                                                     : Padded(left.hours, "HoursShort"));
    }
    if (style.showMinutes && (left.total >= 60 || style.showMinutesForcibly))
        units.push_back(Padded(left.minutes, "MinutesShort"));
    if (style.showSeconds) units.push_back(Padded(left.seconds, "SecondsShort"));
    // A lone unit is returned as built, leading blank included; DayStringTime trims it.
    return style.onlyHighest && !units.empty() ? units.front() : std::string(Trim(Join(units, "")));
}

std::string TimeUtils::LocalizedMinimalSymbolsTime(int64_t sec) {
    const Countdown left(sec);
    std::string text;
    if (left.hours > 0) text = Plain(left.hours, "HoursShort");
    if (left.minutes > 0) text += Padded(left.minutes, "MinutesShort");
    // Seconds stand in only when hours and minutes are both zero, so 3605 shows the hour alone and
    // 0 shows "00" with its label.
    if (text.empty()) text = Padded(left.seconds, "SecondsShort");
    return std::string(Trim(text));
}

std::string TimeUtils::DayStringTime(int64_t sec) {
    const Countdown left(sec);
    return left.days > 0 ? Plain(left.days, "DaysLong") : std::string(Trim(LongStringTime(sec, {.onlyHighest = true})));
}

}  // namespace zarn::inline foundation
