#pragma once

#include <string>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "foundation/timing/date_time_utils.h"

namespace zarn::inline foundation {

/// A stopwatch that tells the console how long a loading step took.
struct Metric {
    static Metric Start(std::string metricId) { return {DateTimeUtils::now(), std::move(metricId)}; }
    void Stop() const { Console::Log(Format("Metric {0} waste {1} ms.", metricId, DateTimeUtils::now() - startTime)); }

    int64_t startTime = 0;
    std::string metricId;
};

}  // namespace zarn::inline foundation
