#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "runner/recording/run_record.h"

namespace zarn::runner {

/// The two files that keep one level's stand-alone runs: every record, and every record's meta at the same line.
class RecordSerializer {
public:
    RecordSerializer(std::string_view sceneName, int sceneVersion);

    /// Empty when there is no file yet.
    std::vector<RunRecordMeta> ReadMetas() const;
    /// The lines count from 0 and must ascend. Throws when the file is missing or damaged.
    std::vector<RunRecordPtr> ReadRecords(const std::vector<int>& linesToLoad) const;
    /// A record that can't be encoded, or can't be written, throws and leaves both files with the runs they held.
    /// What an earlier failure left past the last run that both files hold whole is cut off first.
    void AppendRecord(const RunRecord& record) const;

    const std::filesystem::path dataFileName;
    const std::filesystem::path metaFileName;

private:
    void CutToLastGoodPair() const;
};

}  // namespace zarn::runner
