/*
 * Keeps the unconfirmed chapter runs and the clock that times them. The header's base time is
 * stored as text with a local offset, and `TimePointNow` counts seconds from it. `Append` uses
 * that clock to close a run, and `OnSync` drops confirmed runs and renews the base once the table
 * is empty. `TestDataGenerator` fills the same table with random runs, past `Append`.
 */
#include "controllers/tables/chapter_run_dao.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "config/resources/resource_manager.h"
#include "controllers/tables/abstract_dao_internal.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

// The header declares this instantiation `extern`, so the other files that use the table link to
// the code made here.
template class AbstractDao<ChapterRunHeader, protocol::ChapterRun>;

namespace {

using namespace std::chrono;

constexpr int kSecondsInMinute = 60;
constexpr int16_t kFirstScroll = 6000;
constexpr int16_t kLastScroll = 6099;
/// Made-up runs start this far apart.
constexpr int kRunSpacing = 300;
constexpr int kShortestRun = 120;
constexpr int kStagesInFirstRun = 5;
/// One stage in so many drops an item, and one in so many a scroll.
constexpr int kDropOdds = 5;
constexpr int kMinutesInHour = 60;

// The sign is taken from the seconds because the minutes are made absolute. An offset of -16200
// gives 270 minutes and so "-04:30".
std::string OffsetText(int offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / kSecondsInMinute;
    return Format("{0}{1:00}:{2:00}", offsetSeconds < 0 ? "-" : "+", minutes / kMinutesInHour,
                  minutes % kMinutesInHour);
}

}  // namespace

void WriteJsonValue(JsonWriter& writer, const Timestamp& time) {
    // The offset is the one in force now, even for an older moment. That does no harm to the
    // value, since the same offset is added to the time and written beside it.
    const int offset = Clock::Current().UtcOffsetSeconds();
    const DateTime local = DateTimeUtils::fromMills(time.unixMilliseconds + int64_t{offset} * 1000);
    writer.Text(DateTimeUtils::formatDay(local) + 'T' + DateTimeUtils::formatFullTime(local) + OffsetText(offset));
}

// Takes "2026-06-01T12:00:00.000+03:00", with or without the fraction, and "Z" for UTC.
void ReadJsonValue(JsonValue json, Timestamp& time) {
    const std::string text = json.AsText();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // `%n` stores how many characters were read but does not count towards the result, hence 6 for
    // seven arguments.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6) {
        throw JsonError("\"" + text + "\" is not a date and time");
    }
    std::string_view rest = std::string_view(text).substr(consumed);
    int milliseconds = 0;
    if (rest.starts_with('.')) {
        size_t digits = 1;
        int scale = 100;
        // ".25" gives 2 * 100 + 5 * 10 = 250. After three digits `scale` is 0, so further digits
        // are skipped without changing the value.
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
        // The sign covers hours and minutes alike: "-03:30" gives -(3 * 60 + 30) * 60 = -12600.
        offsetSeconds = (hours * kMinutesInHour + minutes) * kSecondsInMinute * (rest[0] == '-' ? -1 : 1);
        rest = {};
    }
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Whatever is left in `rest` was not understood. A text that ends right after the time passes,
    // with an offset of 0. `ok()` turns down days that do not exist, such as 30 February.
    if (!rest.empty() || !date.ok()) throw JsonError("\"" + text + "\" is not a date and time");

    const auto local =
        sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + std::chrono::milliseconds(milliseconds);
    // Local time is ahead of UTC by the offset, so 12:00 at +03:00 becomes 09:00.
    time.unixMilliseconds = DateTimeUtils::toMills(local) - int64_t{offsetSeconds} * 1000;
}

int ChapterRunDao::TimePointNow() {
    const int64_t base = Header().TimeBase.unixMilliseconds;
    const Clock& clock = Clock::Current();
    // A new base, as after a wipe, makes the old reading useless, so both clocks are read again.
    if (!reading_ || reading_->base != base) {
        reading_ = {.base = base,
                    .sinceBase = std::max<int64_t>(DateTimeUtils::now() - base, 0),
                    .steady = clock.MonotonicMilliseconds()};
    }
    // With `sinceBase` 5000, `steady` 20000 and the steady clock now at 23500, 8500 ms have
    // passed, which gives 8.
    return static_cast<int>((reading_->sinceBase + clock.MonotonicMilliseconds() - reading_->steady) / 1000);
}

void ChapterRunDao::Append(protocol::ChapterRun run) {
    // `timepoint` is the run's start on the same clock: a run begun at 320 and appended at 500
    // lasts 180.
    run.duration = std::max(TimePointNow() - run.timepoint, 0);
    AbstractDao::Append(std::move(run));
}

void ChapterRunDao::OnSync(size_t reportedCount) {
    std::vector<protocol::ChapterRun>& runs = Body();
    // The minimum keeps the erase inside the list when the count is larger than the table.
    runs.erase(runs.begin(), runs.begin() + static_cast<ptrdiff_t>(std::min(reportedCount, runs.size())));
    // Runs that are left count their times from the old base.
    if (runs.empty()) {
        // The fresh header takes the present moment as its base, so `TimePointNow` begins again
        // near 0.
        Wipe(true);
    } else {
        Persist();
    }
}

void TestDataGenerator::generateData(ChapterRunDao& table, int rowCount) {
    RandomSource& random = RandomSource::Shared();
    const auto next = [&random](int count) { return random.Range(0, count); };
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    // Items have ids above the scroll range, so no currency lands in both lists.
    const auto items =
        resources.FindCurrencies([](const config::CurrencyResource& kind) { return kind.id > kLastScroll; });
    const auto scrolls = resources.FindCurrencies(
        [](const config::CurrencyResource& kind) { return kind.id >= kFirstScroll && kind.id <= kLastScroll; });
    const auto& profile = GameRegister::Get<model::UserProfile>();
    int experience = profile.experience;
    int level = profile.level;

    for (int i = 0; i < rowCount; ++i) {
        // Run 0 starts at 300 and run 1 at 600. A duration stays below 240, so each run is over
        // before the next begins.
        protocol::ChapterRun run{.chapter = 1,
                                 .timepoint = kRunSpacing * i + kRunSpacing,
                                 .duration = kShortestRun + next(kShortestRun),
                                 .energy = kDropOdds * next(kDropOdds)};
        for (int stage = 0; stage < i + kStagesInFirstRun; ++stage) {
            run.stages.push_back(static_cast<int16_t>(stage + 1));
            run.coins.push_back(static_cast<int16_t>(i + 10 + next(10)));
            const auto at = static_cast<int16_t>(stage);
            // The check for an empty list comes first because an index into it could not be drawn.
            if (!items.empty() && next(kDropOdds) == 0) {
                run.drops.push_back({.stage = at,
                                     .currency = items[next(static_cast<int>(items.size()))]->id,
                                     .level = static_cast<int16_t>(stage + next(2))});
            }
            if (!scrolls.empty() && next(kDropOdds) == 0) {
                run.scrolls.push_back({.stage = at, .currency = scrolls[next(static_cast<int>(scrolls.size()))]->id});
            }
        }
        run.expDelta = run.TotalCoins();
        experience += run.expDelta;
        // One run can raise several levels, and the remainder carries over: 950 against thresholds
        // of 400 and 500 leaves 50, two levels up. A threshold of 0 or less ends the loop. Only
        // the local copies change, not the profile.
        for (int threshold = resources.GetExperience(level); threshold > 0 && experience >= threshold;
             threshold = resources.GetExperience(level)) {
            experience -= threshold;
            ++level;
        }
        run.level = level;
        // `Append` would replace the made-up duration with one taken from the clock, so the row
        // goes straight into the body.
        table.Body().push_back(std::move(run));
    }
    table.Persist();
}

}  // namespace zarn::controllers
