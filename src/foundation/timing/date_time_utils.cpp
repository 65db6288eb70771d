#include "foundation/timing/date_time_utils.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace zarn::inline foundation {
namespace {

using namespace std::chrono;

constexpr int64_t kClientTimerOff = INT64_MIN;
/// The Unix time at which the monotonic clock read zero.
std::atomic<int64_t> clientTimerOrigin = kClientTimerOff;

std::string WithoutLast(size_t count, const std::string& text) {
    return text.substr(0, text.size() - count);
}

}  // namespace

int64_t DateTimeUtils::currentTimeMillis() {
    const int64_t origin = clientTimerOrigin;
    return origin == kClientTimerOff ? Clock::Current().UnixMilliseconds()
                                     : origin + Clock::Current().MonotonicMilliseconds();
}

DateTime DateTimeUtils::LocalNow() {
    return UtcNow() + seconds(Clock::Current().UtcOffsetSeconds());
}

void DateTimeUtils::enableClientTimer() {
    clientTimerOrigin = Clock::Current().UnixMilliseconds() - Clock::Current().MonotonicMilliseconds();
}

void DateTimeUtils::disableClientTimer() {
    clientTimerOrigin = kClientTimerOff;
}

std::string DateTimeUtils::formatDay(DateTime date) {
    const year_month_day day(floor<days>(date));
    return fmt::format("{:04}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

std::string DateTimeUtils::formatFullTime(DateTime date) {
    const hh_mm_ss time(date - floor<days>(date));
    return fmt::format("{:02}:{:02}:{:02}.{:03}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::string DateTimeUtils::formatFullDate(DateTime date) {
    return formatDay(date) + ' ' + formatFullTime(date) + WithoutLast(sizeof ":00" - 1, formatUtcOffset());
}

std::string DateTimeUtils::formatShortDate(DateTime date) {
    return formatDay(date) + ' ' + WithoutLast(sizeof ".000" - 1, formatFullTime(date));
}

std::string DateTimeUtils::formatPattern(DateTime date, std::string_view pattern) {
    const year_month_day day(floor<days>(date));
    const hh_mm_ss time(date - floor<days>(date));
    const auto field = [&](std::string_view token) -> std::string {
        if (token == "yyyy") return fmt::format("{:04}", int(day.year()));
        if (token == "MM") return fmt::format("{:02}", unsigned(day.month()));
        if (token == "dd") return fmt::format("{:02}", unsigned(day.day()));
        if (token == "HH") return fmt::format("{:02}", time.hours().count());
        if (token == "mm") return fmt::format("{:02}", time.minutes().count());
        return fmt::format("{:02}", time.seconds().count());
    };
    static constexpr std::string_view kTokens[] = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const std::string_view rest = pattern.substr(at);
        const auto token = std::ranges::find_if(kTokens, [&](std::string_view t) { return rest.starts_with(t); });
        if (token != std::end(kTokens)) {
            text += field(*token);
            at += token->size();
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

std::string DateTimeUtils::formatUtcOffset() {
    const hh_mm_ss offset(seconds(Clock::Current().UtcOffsetSeconds()));
    return fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

int DateTimeUtils::MilleniumDay(DateTime date) {
    const year_month_day day(floor<days>(date));
    return int(day.year()) % 1000 * 10000 + static_cast<int>(unsigned(day.month()) * 100 + unsigned(day.day()));
}

}  // namespace zarn::inline foundation
