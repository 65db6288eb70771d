#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read and written at once. Any thread may use these.

namespace zarn::inline engine {

enum class FileAccess { Default, OwnerOnly };

/// Nothing when there is no such file. Throws when there is one that can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// A crash leaves the old contents or the new, never a mixture, and the draft that it leaves is removed by a later
/// write of the same file. Creates missing folders; throws on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileAccess access = FileAccess::Default);

/// Adds `contents` at the end of the file, which is created with its folders when missing. A failure throws and leaves
/// the file as it was; a crash in the middle may leave part of `contents` at its end.
void AppendToFile(const std::filesystem::path& file, std::string_view contents);

/// Cuts the file to its first `size` bytes. Throws on failure.
void TruncateFile(const std::filesystem::path& file, uintmax_t size);

/// Stands in for a full disk in tests: while it answers true for a file, writing that file fails as on a full disk.
/// Empty by default. Any thread may write while it is set, so it must be safe to call on any thread.
void SetFullDiskForTests(std::function<bool(const std::filesystem::path& file)> isFull);

/// Renames a file that can't be understood to "NAME.damaged" and logs why, so that starting afresh destroys nothing.
void SetDamagedFileAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace zarn::inline engine
