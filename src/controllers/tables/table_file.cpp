/*
 * Turns the JSON text of a table into file bytes and back. Write compresses the text and puts a
 * two-byte tag before it; Read checks the length, decodes the tag and unpacks what follows. Damage
 * surfaces as an exception from Read, after which SetAside can move the file away.
 */
#include "controllers/tables/table_file.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "foundation/bytes.h"
#include "foundation/gzip_utils.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::controllers {
namespace {

constexpr size_t kTagSize = 2;

ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TableFile::TableFile(std::string_view name)
    : name_(name), path_(Application::PersistentDataPath() / kFolderName / name_) {}

JsonStyle TableFile::JsonSettings() {
    return Application::IsDevelopmentBuild() ? JsonStyle::IndentedTable : JsonStyle::Table;
}

bool TableFile::Exists() const {
    // The overload with an error code doesn't throw: a path that can't be examined counts as
    // absent, and SetAside then does nothing.
    std::error_code ignored;
    return std::filesystem::exists(path_, ignored);
}

std::string TableFile::Read() const {
    const std::optional<std::string> contents = ReadFile(path_);
    if (!contents) throw Error("There is no file " + name_);
    if (contents->size() < kTagSize) throw Error(Format("{0} bytes are too short for a table", contents->size()));

    // Each byte goes through uint8_t first, because a signed char of 0x80 or more would extend its
    // sign over the other byte. The bytes 01 00 give 1, which is GZIP.
    const auto low = static_cast<uint8_t>((*contents)[0]);
    const auto high = static_cast<uint8_t>((*contents)[1]);
    const auto tag = static_cast<int16_t>(low | (high << 8));
    const std::string_view content = std::string_view(*contents).substr(kTagSize);
    switch (static_cast<Encoding>(tag)) {
        case Encoding::NONE: return std::string(content);
        case Encoding::GZIP: return AsText(GZipUtils::GUnzip(AsBytes(content)));
    }
    // Reached by a tag that is neither 0 nor 1.
    throw Error(Format("Unsupported encoding {0}", tag));
}

// New files are tagged GZIP; the plain encoding is only read.
void TableFile::Write(std::string_view json) const {
    const Bytes packed = GZipUtils::GZip(AsBytes(json));
    std::string contents;
    contents.reserve(kTagSize + packed.size());
    const auto tag = static_cast<uint16_t>(Encoding::GZIP);
    contents.push_back(static_cast<char>(tag & 0xff));
    contents.push_back(static_cast<char>(tag >> 8));
    contents.append(packed.begin(), packed.end());
    WriteFileAtomically(path_, contents);
}

void TableFile::SetAside(std::string_view reason) const {
    if (Exists()) SetDamagedFileAside(path_, reason);
}

void ReportTableError(const std::string& message, const std::exception& error) {
    MobileLogger::logError(message, error, true);
    DebugUtils::reportBug(error, false);
}

}  // namespace zarn::controllers
