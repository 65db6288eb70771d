#pragma once

#include <cstdint>
#include <optional>

#include "controllers/tables/abstract_dao.h"
#include "foundation/timing/date_time_utils.h"
#include "protocol/profile/chapter_run.h"

namespace zarn::controllers {

/// A moment, stored as ISO 8601 text with the local offset.
struct Timestamp {
    int64_t unixMilliseconds = DateTimeUtils::now();
};
void WriteJsonValue(JsonWriter& writer, const Timestamp& time);
void ReadJsonValue(JsonValue json, Timestamp& time);

struct ChapterRunHeader {
    ZARN_RECORD(ChapterRunHeader);
    ZARN_FIELD(TimeBase, Timestamp);
};

extern template class AbstractDao<ChapterRunHeader, protocol::ChapterRun>;

/// The chapter runs that the server has not confirmed yet, oldest first.
class ChapterRunDao final : public AbstractDao<ChapterRunHeader, protocol::ChapterRun> {
public:
    ChapterRunDao() : AbstractDao("runs.db") {}

    /// The clock of runs and check-ins: whole seconds since the table's base time, never below 0. The device's clock
    /// is read once for each base; from then on the steady clock counts, so that moving the device's clock during a
    /// run neither shortens nor stretches it.
    int TimePointNow();
    /// The run ends now, which sets its duration; a run begun under an earlier base or before the device's clock
    /// was set back lasts no less than nothing.
    void Append(protocol::ChapterRun run) override;
    /// The server has confirmed the first `reportedCount` runs. The clock starts over only when no others remain.
    void OnSync(size_t reportedCount);

private:
    /// Where the device's clock stood against the table's base when it was read, and the steady clock then.
    struct Reading {
        int64_t base = 0;
        int64_t sinceBase = 0;
        int64_t steady = 0;
    };
    std::optional<Reading> reading_;
};

/// Made-up runs, for trying the check-in and the server with a full table.
struct TestDataGenerator {
    /// Each run is longer and later than the one before; their experience levels the profile up as the server would.
    static void generateData(ChapterRunDao& table, int rowCount);
};

}  // namespace zarn::controllers
