/*
 * Collects log lines in memory and lets a worker thread write them to a file that holds a single
 * local day. `Append` stamps a line and adds it to the pending batch under a short lock; `Flush`
 * takes the whole batch and writes it under the file lock. The worker, `Close` and `ReadAll` all
 * write by way of `Flush`, so batches reach the file in order. Where both locks are needed, the
 * file lock is taken first.
 */
#include "foundation/logging/log_file.h"

#include <fstream>
#include <iterator>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

/// Bounds the memory of a program that never opens the file.
constexpr size_t kMaxPendingBytes = 4 << 20;

}  // namespace

void LogFile::Open(const fs::path& path) {
    Close();
    const std::scoped_lock lock(fileMutex_);
    path_ = path;
    // A new file gets its own warning if it can't be written.
    failing_ = false;
    worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void LogFile::Close() {
    // Assigning an empty `jthread` asks the old worker to stop and joins it. This must happen
    // before `fileMutex_` is taken, since the worker may be waiting for that lock inside `Flush`,
    // and the join would then never end.
    worker_ = {};
    const std::scoped_lock lock(fileMutex_);
    Flush();
    path_.clear();
}

void LogFile::Append(std::string_view message) {
    const DateTime utc = DateTimeUtils::UtcNow();
    const seconds utcOffset(Clock::Current().UtcOffsetSeconds());
    const std::string stamp = DateTimeUtils::formatFullTime(utc + utcOffset) + DateTimeUtils::formatUtcOffset();

    const std::scoped_lock lock(pendingMutex_);
    // New lines are dropped once the batch has passed the limit. The size is checked before
    // appending, so the batch can exceed it by one entry.
    if (pending_.lines.size() > kMaxPendingBytes) return;
    pending_.lines.append(stamp).append("  ").append(message) += '\n';
    // The batch keeps the time of its latest line, which decides the day it belongs to.
    pending_.utc = utc;
    pending_.utcOffset = utcOffset;
    linesWaiting_.notify_one();
}

void LogFile::Flush() {
    const std::scoped_lock fileLock(fileMutex_);
    // With no file open the lines stay pending, which is how early entries survive until `Open`.
    if (path_.empty()) return;
    std::unique_lock pendingLock(pendingMutex_);
    const Batch batch = std::exchange(pending_, {});
    // Released before the disk is touched, so appending threads don't wait for the write.
    pendingLock.unlock();
    if (batch.lines.empty()) return;

    const bool failedBefore = std::exchange(failing_, !Write(batch));
    // Warns only when writing turns from working to failing. A later success clears the flag, and
    // the next failure warns again.
    if (failing_ && !failedBefore) Console::LogWarning(Format("Can't write the log file {0}", path_.string()));
}

Bytes LogFile::ReadAll() {
    const std::scoped_lock lock(fileMutex_);
    std::error_code unreadable;
    if (!fs::is_regular_file(path_, unreadable)) return {};
    // Locks `fileMutex_` a second time on this thread, which is why that mutex is recursive.
    Flush();
    std::ifstream file(path_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

void LogFile::Work(const std::stop_token& stop) {
    std::unique_lock lock(pendingMutex_);
    // A stop request ends the loop even with lines waiting; `Close` flushes those after the join.
    while (linesWaiting_.wait(lock, stop, [this] { return !pending_.lines.empty(); }) && !stop.stop_requested()) {
        // `Flush` takes `fileMutex_` and then `pendingMutex_`, so holding the latter here would
        // break the lock order and lock it twice.
        lock.unlock();
        Flush();
        lock.lock();
    }
}

bool LogFile::Write(const Batch& batch) const {
    const auto localDay = [&](auto utc) { return floor<days>(floor<milliseconds>(utc) + batch.utcOffset); };
    std::error_code error;
    const fs::file_time_type lastWrite = fs::last_write_time(path_, error);
    // With an offset of +2 h, a last write at 21:30 UTC is 23:30 local and a batch at 22:15 UTC is
    // 00:15 the next day, so the file starts over. A missing file gives an error and is created by
    // the same branch.
    const bool isTodays = !error && localDay(file_clock::to_sys(lastWrite)) == localDay(batch.utc);

    std::ofstream file(path_, std::ios::binary | (isTodays ? std::ios::app : std::ios::trunc));
    file << batch.lines;
    // Closed before the file is dated, because writing out the buffer would set the time anew.
    file.close();
    // The file is dated by the game's clock, which need not be the system's.
    fs::last_write_time(path_, file_clock::from_sys(batch.utc), error);
    // A failure to open, write or close leaves its mark in the stream; a failure to set the date
    // isn't counted.
    return file.good();
}

}  // namespace zarn::inline foundation
