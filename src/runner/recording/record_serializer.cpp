/*
 * Keeps a level's runs in two files that grow together, one of whole records and one of their
 * metas. Neither has an index, so reading goes from the front, and a run's line is its place in
 * that order. Before an append, both files are compared run by run and cut back to the last pair
 * that agrees. A reader of metas goes by the same comparison but changes nothing.
 */
#include "runner/recording/record_serializer.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "foundation/game_settings.h"
#include "runner/recording/record_format.h"

namespace zarn::runner {
namespace {

/// The meta block that opens every record, and that the meta file repeats.
constexpr size_t kMetaBytes = 10;

Bytes ReadOrEmpty(const std::filesystem::path& file) {
    // A file that can't be read counts as an empty one, which is how a level without runs starts.
    const std::string contents = ReadFile(file).value_or("");
    return {contents.begin(), contents.end()};
}

void Append(const std::filesystem::path& file, const Bytes& bytes) {
    AppendToFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

/// Cuts the file down to `keep` bytes when it holds more.
void CutTo(const std::filesystem::path& file, size_t keep, size_t size) {
    if (keep == size) return;
    Console::LogWarning(
        Format("{0} held {1} bytes past its last whole run, which are cut off", file.string(), size - keep));
    TruncateFile(file, keep);
}

}  // namespace

/// How far the two files agree, run by run, from their starts.
struct RecordSerializer::WholePairs {
    // The byte counts cover the agreeing runs, and the file sizes cover everything read; the
    // difference is what gets cut.
    std::vector<RunRecordMeta> metas;
    size_t metaBytes = 0;
    size_t metaFileSize = 0;
    size_t recordBytes = 0;
    size_t recordFileSize = 0;
};

RecordSerializer::RecordSerializer(std::string_view sceneName, int sceneVersion)
    : sceneName_(sceneName), sceneVersion_(sceneVersion) {}

std::filesystem::path RecordSerializer::DataFile() const {
    // The meta file's name is built from this one, so the setting moves both files together.
    const int version =
        sceneVersion_ + (GameSettings::Current().RestoreOnFall ? GameSettings::RestoreOnFallLevelVersionModifier : 0);
    return Application::PersistentDataPath() / "StreamingAssets" / Format("{0}_{1}", sceneName_, version);
}

std::filesystem::path RecordSerializer::MetaFile() const {
    return DataFile().string() + "_meta";
}

std::vector<RunRecordMeta> RecordSerializer::ReadMetas() const {
    WholePairs pairs = ReadWholePairs();
    // Record bytes that have no meta yet give no warning here, as no listed run is lost with them.
    if (pairs.metaBytes < pairs.metaFileSize)
        Console::LogWarning(Format("{0} runs of {1} can be read, and no more", pairs.metas.size(), sceneName_));
    return std::move(pairs.metas);
}

std::vector<RunRecordPtr> RecordSerializer::ReadRecords(const std::vector<int>& linesToLoad) const {
    if (linesToLoad.empty()) return {};
    const std::filesystem::path file = DataFile();
    if (!std::filesystem::exists(file)) throw Error("Could not find file " + file.string());
    const Bytes bytes = ReadOrEmpty(file);
    ByteSpan in = bytes;
    std::vector<RunRecordPtr> records;
    for (int line = 0; !in.empty() && records.size() < linesToLoad.size(); ++line) {
        RunRecordPtr record = ReadRecord(in);
        if (line == linesToLoad[records.size()]) records.push_back(std::move(record));
    }
    return records;
}

void RecordSerializer::AppendRecord(const RunRecord& record) const {
    Bytes meta;
    Bytes data;
    // Both are encoded before a file is touched, so a record that can't be encoded changes
    // neither.
    WriteMeta(meta, record.Meta);
    WriteRecord(data, record);
    // New bytes must directly follow the last whole pair. Behind a torn one, no later read would
    // reach them.
    CutToLastGoodPair();
    // The record goes first: nothing counts it until its meta follows, so a failure in between costs only this run.
    Append(DataFile(), data);
    Append(MetaFile(), meta);
}

RecordSerializer::WholePairs RecordSerializer::ReadWholePairs() const {
    const Bytes metas = ReadOrEmpty(MetaFile());
    const Bytes records = ReadOrEmpty(DataFile());
    WholePairs pairs{.metaFileSize = metas.size(), .recordFileSize = records.size()};
    ByteSpan metasLeft = metas;
    ByteSpan recordsLeft = records;
    while (!metasLeft.empty() && !recordsLeft.empty()) {
        // The reads move these copies, and the originals follow once the pair has passed. With
        // three metas, 30 bytes, and a third record that is torn, `metaBytes` ends at 20.
        ByteSpan nextMetas = metasLeft;
        ByteSpan nextRecords = recordsLeft;
        try {
            RunRecordMeta meta = ReadMeta(nextMetas);
            // The record is read for its length and soundness and then dropped. After both reads
            // each span is known to hold the ten bytes compared next.
            ReadRecord(nextRecords);
            // A meta that is not its record's own opening belongs to some other run: the files part there.
            if (!std::ranges::equal(metasLeft.first(kMetaBytes), recordsLeft.first(kMetaBytes))) break;
            pairs.metas.push_back(meta);
        } catch (const std::exception&) {
            break;
        }
        metasLeft = nextMetas;
        recordsLeft = nextRecords;
    }
    pairs.metaBytes = metas.size() - metasLeft.size();
    pairs.recordBytes = records.size() - recordsLeft.size();
    return pairs;
}

void RecordSerializer::CutToLastGoodPair() const {
    const WholePairs pairs = ReadWholePairs();
    CutTo(MetaFile(), pairs.metaBytes, pairs.metaFileSize);
    CutTo(DataFile(), pairs.recordBytes, pairs.recordFileSize);
}

}  // namespace zarn::runner
