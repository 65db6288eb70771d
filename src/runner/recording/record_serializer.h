#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runner/recording/run_record.h"

namespace zarn::runner {

/// The two files that keep one level's stand-alone runs: every record, and every record's meta at the same line.
/// Runs recorded while falls restore end with teleports and the others don't, so each kind has files of its own,
/// raised in version as the server files them, and a change of the setting never mixes them.
class RecordSerializer {
public:
    RecordSerializer(std::string_view sceneName, int sceneVersion);

    /// The metas of the runs that both files hold whole and alike. So a write torn by a crash, or anything else that
    /// can't be read, costs only the runs from there on, and never the level. Empty when there is no file yet.
    std::vector<RunRecordMeta> ReadMetas() const;
    /// The lines count from 0 and must ascend. Throws when the file is missing or damaged.
    std::vector<RunRecordPtr> ReadRecords(const std::vector<int>& linesToLoad) const;
    /// A record that can't be encoded, or can't be written, throws and leaves both files with the runs they held.
    /// What an earlier failure left past the last run that both files hold whole is cut off first.
    void AppendRecord(const RunRecord& record) const;

    /// The files of the runs that the current setting of restoring falls reads and writes.
    std::filesystem::path DataFile() const;
    std::filesystem::path MetaFile() const;

private:
    struct WholePairs;
    WholePairs ReadWholePairs() const;
    void CutToLastGoodPair() const;

    std::string sceneName_;
    int sceneVersion_;
};

}  // namespace zarn::runner
