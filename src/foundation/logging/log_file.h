#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "foundation/bytes.h"
#include "foundation/timing/date_time_utils.h"

namespace zarn::inline foundation {

/// One local day of time-stamped lines. A worker does the writing, so logging never waits for the disk.
/// Any thread may append, flush and read.
class LogFile {
public:
    ~LogFile() { Close(); }

    /// Lines appended before this are kept for the file.
    void Open(const std::filesystem::path& path);
    /// Writes what is still waiting.
    void Close();

    void Append(std::string_view message);
    /// Lines that can't be written are lost, with one warning on the console.
    void Flush();
    /// Empty, without flushing, when there is no file yet.
    Bytes ReadAll();

private:
    /// Carries its own time, so that the worker never reads a clock that may be going away.
    struct Batch {
        std::string lines;
        DateTime utc;
        std::chrono::milliseconds utcOffset{};
    };

    void Work(const std::stop_token& stop);
    bool Write(const Batch& batch) const;

    std::recursive_mutex fileMutex_;  // Taken before `pendingMutex_`.
    std::filesystem::path path_;
    bool failing_ = false;

    std::mutex pendingMutex_;
    std::condition_variable_any linesWaiting_;
    Batch pending_;

    std::jthread worker_;
};

}  // namespace zarn::inline foundation
