#include "runner/recording/record_serializer.h"

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "runner/recording/record_format.h"

namespace zarn::runner {
namespace {

Bytes ReadOrEmpty(const std::filesystem::path& file) {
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

RecordSerializer::RecordSerializer(std::string_view sceneName, int sceneVersion)
    : dataFileName(Application::PersistentDataPath() / "StreamingAssets" / Format("{0}_{1}", sceneName, sceneVersion)),
      metaFileName(dataFileName.string() + "_meta") {}

std::vector<RunRecordMeta> RecordSerializer::ReadMetas() const {
    const Bytes bytes = ReadOrEmpty(metaFileName);
    std::vector<RunRecordMeta> metas;
    for (ByteSpan in = bytes; !in.empty();) metas.push_back(ReadMeta(in));
    return metas;
}

std::vector<RunRecordPtr> RecordSerializer::ReadRecords(const std::vector<int>& linesToLoad) const {
    if (linesToLoad.empty()) return {};
    if (!std::filesystem::exists(dataFileName)) throw Error("Could not find file " + dataFileName.string());
    const Bytes bytes = ReadOrEmpty(dataFileName);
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
    WriteMeta(meta, record.Meta);
    WriteRecord(data, record);
    CutToLastGoodPair();
    // The record goes first: nothing counts it until its meta follows, so a failure in between costs only this run.
    Append(dataFileName, data);
    Append(metaFileName, meta);
}

void RecordSerializer::CutToLastGoodPair() const {
    const Bytes metas = ReadOrEmpty(metaFileName);
    const Bytes records = ReadOrEmpty(dataFileName);
    ByteSpan metasLeft = metas;
    ByteSpan recordsLeft = records;
    while (!metasLeft.empty() && !recordsLeft.empty()) {
        ByteSpan nextMetas = metasLeft;
        ByteSpan nextRecords = recordsLeft;
        try {
            ReadMeta(nextMetas);
            ReadRecord(nextRecords);
        } catch (const std::exception&) {
            break;
        }
        metasLeft = nextMetas;
        recordsLeft = nextRecords;
    }
    CutTo(metaFileName, metas.size() - metasLeft.size(), metas.size());
    CutTo(dataFileName, records.size() - recordsLeft.size(), records.size());
}

}  // namespace zarn::runner
