#pragma once

#include <cstdint>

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

    /// The clock of runs and check-ins: whole seconds since the table's base time.
    int TimePointNow();
    /// The run ends now, which sets its duration.
    void Append(protocol::ChapterRun run) override;
    /// The server has confirmed the first `reportedCount` runs. The clock starts over only when no others remain.
    void OnSync(size_t reportedCount);
};

/// Made-up runs, for trying the check-in and the server with a full table.
struct TestDataGenerator {
    /// Each run is longer and later than the one before; their experience levels the profile up as the server would.
    static void generateData(ChapterRunDao& table, int rowCount);
};

}  // namespace zarn::controllers
