#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/record/json.h"

namespace zarn::controllers {

/// The bytes of one local table: a 16-bit little-endian tag, then JSON text in the encoding that the tag names.
class TableFile {
public:
    enum class Encoding : int16_t { NONE = 0, GZIP = 1 };

    static constexpr std::string_view kFolderName = "drask-db";

    explicit TableFile(std::string_view name);

    /// Indented in development builds.
    static JsonStyle JsonSettings();

    const std::string& Name() const { return name_; }
    bool Exists() const;
    /// Takes either encoding. Throws when the file is damaged.
    std::string Read() const;
    /// Compressed. A write that is cut short leaves the old contents. Throws.
    void Write(std::string_view json) const;
    /// Keeps what could not be read, under another name.
    void SetAside(std::string_view reason) const;

private:
    std::string name_;
    std::filesystem::path path_;
};

/// Logs a failure of a table and sends a bug report. No table ever stops the game.
void ReportTableError(const std::string& message, const std::exception& error);

}  // namespace zarn::controllers
