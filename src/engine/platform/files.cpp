#include "engine/platform/files.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/platform/device.h"

namespace zarn::inline engine {
namespace {

// Closes the descriptor on every way out, throws included. It may hold the negative result of a
// failed open, which is not closed.
struct OpenFile {
    const int descriptor;

    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

Error Failure(std::string_view action, const std::filesystem::path& file, int code) {
    return Error("Cannot " + std::string(action) + " " + file.string() + ": " + std::generic_category().message(code));
}

std::mutex fullDiskMutex;
std::shared_ptr<const std::function<bool(const std::filesystem::path&)>> fullDisk;

bool IsDiskFull(const std::filesystem::path& file) {
    std::shared_ptr<const std::function<bool(const std::filesystem::path&)>> isFull;
    {
        const std::scoped_lock lock(fullDiskMutex);
        // Only the pointer is copied under the lock. The function runs outside it, so a slow one
        // holds up no other thread, and the copy keeps it alive if it is replaced meanwhile.
        isFull = fullDisk;
    }
    return isFull && (*isFull)(file);
}

constexpr std::string_view kDraftEnding = ".tmp";
constexpr size_t kDraftTagLength = 8;  // Hexadecimal digits.
/// Far longer than any write takes, so that a draft this old was left by a process that died while writing.
constexpr auto kAbandonedDraftAge = std::chrono::minutes(1);

// For example, save.json gives save.json.1a2b3c4d.tmp. The draft shares the target's folder
// because rename cannot cross file systems, and the random tag keeps simultaneous writers apart.
std::string DraftOf(const std::filesystem::path& file) {
    return file.string() + "." + SecureRandomHex(kDraftTagLength / 2) + std::string(kDraftEnding);
}

/// Removes the drafts of this file that earlier processes left when they were killed in the middle of a write.
void RemoveAbandonedDrafts(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".";
    const auto abandonedBefore = std::filesystem::file_time_type::clock::now() - kAbandonedDraftAge;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        // For save.json the prefix has 10 characters, so a draft's name has 10 + 8 + 4 = 22. The
        // exact length spares the drafts of a neighbour such as save.json.bak, which start and end
        // alike.
        const bool isDraft = name.size() == prefix.size() + kDraftTagLength + kDraftEnding.size() &&
                             name.starts_with(prefix) && name.ends_with(kDraftEnding);
        if (isDraft && entry.last_write_time(ignored) < abandonedBefore) std::filesystem::remove(entry.path(), ignored);
    }
}

// A write may take only part of the contents, or be interrupted before it takes any, so the loop
// goes on with what is left. After false, errno holds the reason, which the callers read.
bool WriteAndSync(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return fdatasync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const OpenFile input{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (input.descriptor < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw Failure("read", file, errno);
    }

    std::string contents;
    char block[16 * 1024];
    // Zero means the end of the file. An interrupted read gives -1, which keeps the loop going and
    // appends nothing.
    while (const ssize_t count = read(input.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) throw Failure("read", file, errno);
        if (count > 0) contents.append(block, count);
    }
    return contents;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, FileAccess access) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);

    RemoveAbandonedDrafts(file);
    const std::string draft = DraftOf(file);
    // The mode applies from creation, so private contents never sit in a file that others may
    // open. The rename carries it over to the target, whatever mode the old file had.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const OpenFile output{open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)};
    if (output.descriptor < 0) throw Failure("write", file, errno);
    if (IsDiskFull(file)) {
        errno = ENOSPC;
    } else if (WriteAndSync(output.descriptor, contents) && rename(draft.c_str(), file.c_str()) == 0) {
        return;
    }

    // Saved first, since unlink may change errno.
    const int code = errno;
    unlink(draft.c_str());
    throw Failure("write", file, code);
}

void AppendToFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);

    const OpenFile output{open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666)};
    if (output.descriptor < 0) throw Failure("append to", file, errno);
    // The size to cut back to after a failure. O_APPEND puts each write at the end by itself, so
    // the seek serves only to learn it.
    const off_t sizeBefore = lseek(output.descriptor, 0, SEEK_END);
    if (sizeBefore < 0) throw Failure("append to", file, errno);
    if (IsDiskFull(file)) {
        errno = ENOSPC;
    } else if (WriteAndSync(output.descriptor, contents)) {
        return;
    }

    const int code = errno;
    // What went in before the failure would be taken for the start of a next entry.
    if (ftruncate(output.descriptor, sizeBefore) != 0)
        Console::LogWarning("Cannot undo a failed append to " + file.string());
    throw Failure("append to", file, code);
}

void TruncateFile(const std::filesystem::path& file, uintmax_t size) {
    std::error_code failure;
    std::filesystem::resize_file(file, size, failure);
    if (failure) throw Failure("cut", file, failure.value());
}

void SetFullDiskForTests(std::function<bool(const std::filesystem::path& file)> isFull) {
    // An empty function becomes a null pointer, which IsDiskFull takes for a disk with room.
    auto replacement =
        isFull ? std::make_shared<const std::function<bool(const std::filesystem::path&)>>(std::move(isFull)) : nullptr;
    const std::scoped_lock lock(fullDiskMutex);
    fullDisk = std::move(replacement);
}

void SetDamagedFileAside(const std::filesystem::path& file, std::string_view reason) {
    Console::LogWarning(file.string() + " is damaged and has been set aside: " + std::string(reason));
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
}

}  // namespace zarn::inline engine
