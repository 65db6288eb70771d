#include "controllers/tables/chapter_run_dao.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "controllers/tables/abstract_dao_internal.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"

namespace zarn::controllers {

template class AbstractDao<ChapterRunHeader, protocol::ChapterRun>;

namespace {

using namespace std::chrono;

constexpr int kSecondsInMinute = 60;
constexpr int kMinutesInHour = 60;

std::string OffsetText(int offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / kSecondsInMinute;
    return Format("{0}{1:00}:{2:00}", offsetSeconds < 0 ? "-" : "+", minutes / kMinutesInHour,
                  minutes % kMinutesInHour);
}

}  // namespace

void WriteJsonValue(JsonWriter& writer, const Timestamp& time) {
    const int offset = Clock::Current().UtcOffsetSeconds();
    const DateTime local = DateTimeUtils::fromMills(time.unixMilliseconds + int64_t{offset} * 1000);
    writer.Text(DateTimeUtils::formatDay(local) + 'T' + DateTimeUtils::formatFullTime(local) + OffsetText(offset));
}

// Takes "2026-06-01T12:00:00.000+03:00", with or without the fraction, and "Z" for UTC.
void ReadJsonValue(JsonValue json, Timestamp& time) {
    const std::string text = json.AsText();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6) {
        throw JsonError("\"" + text + "\" is not a date and time");
    }
    std::string_view rest = std::string_view(text).substr(consumed);
    int milliseconds = 0;
    if (rest.starts_with('.')) {
        size_t digits = 1;
        int scale = 100;
        for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits, scale /= 10) {
            milliseconds += (rest[digits] - '0') * scale;
        }
        rest.remove_prefix(digits);
    }
    int offsetSeconds = 0;
    if (rest == "Z") {
        rest = {};
    } else if (int hours = 0, minutes = 0;
               rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') &&
               std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d", &hours, &minutes) == 2) {
        offsetSeconds = (hours * kMinutesInHour + minutes) * kSecondsInMinute * (rest[0] == '-' ? -1 : 1);
        rest = {};
    }
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!rest.empty() || !date.ok()) throw JsonError("\"" + text + "\" is not a date and time");

    const auto local =
        sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + std::chrono::milliseconds(milliseconds);
    time.unixMilliseconds = DateTimeUtils::toMills(local) - int64_t{offsetSeconds} * 1000;
}

int ChapterRunDao::TimePointNow() {
    return static_cast<int>((DateTimeUtils::now() - Header().TimeBase.unixMilliseconds) / 1000);
}

void ChapterRunDao::Append(protocol::ChapterRun run) {
    run.duration = TimePointNow() - run.timepoint;
    AbstractDao::Append(std::move(run));
}

void ChapterRunDao::OnSync(size_t reportedCount) {
    std::vector<protocol::ChapterRun>& runs = Body();
    runs.erase(runs.begin(), runs.begin() + static_cast<ptrdiff_t>(std::min(reportedCount, runs.size())));
    // Runs that are left count their times from the old base.
    if (runs.empty()) {
        Wipe(true);
    } else {
        Persist();
    }
}

}  // namespace zarn::controllers
