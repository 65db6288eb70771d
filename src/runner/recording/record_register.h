#pragma once

#include <vector>

#include "runner/recording/run_record.h"

namespace zarn::runner {

/// Where a race level gets its rivals' runs from, and leaves the player's.
class IRecordRegister {
public:
    virtual ~IRecordRegister() = default;

    virtual int GetPlayerIndex() = 0;
    /// Each carries its own start index.
    virtual std::vector<RunRecordPtr> GetRivalRecords() = 0;
    virtual void SaveRun(const RunRecord& rec) = 0;
};

}  // namespace zarn::runner
