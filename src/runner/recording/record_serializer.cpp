#include "runner/recording/record_serializer.h"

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

void Write(const std::filesystem::path& file, const Bytes& bytes) {
    WriteFileAtomically(file, std::string(bytes.begin(), bytes.end()));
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
    Bytes metas = ReadOrEmpty(metaFileName);
    Bytes records = ReadOrEmpty(dataFileName);
    WriteMeta(metas, record.Meta);
    WriteRecord(records, record);
    Write(metaFileName, metas);
    Write(dataFileName, records);
}

}  // namespace zarn::runner
