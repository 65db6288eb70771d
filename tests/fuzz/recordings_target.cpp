#include <algorithm>

#include "engine/core/assets.h"
#include "foundation/game_settings.h"
#include "foundation/gzip_utils.h"
#include "runner/recording/record_format.h"
#include "tests/fuzz/fuzz_target.h"

namespace zarn::fuzz {
namespace {

using namespace runner;

// The first byte picks how the bytes arrive, and whether the records end with teleports.
enum Way : uint8_t { kPacked, kRecords, kMetas };

Bytes Written(const RunRecord& record) {
    Bytes bytes;
    WriteRecord(bytes, record);
    return bytes;
}

/// A record that the game has read, it must also write, and read back as it was.
void CheckRoundTrip(const RunRecord& record) {
    Bytes first;
    if (Refused([&] { first = Written(record); })) return;  // States too far apart to encode.
    ByteSpan in = first;
    const RunRecordPtr again = ReadRecord(in);
    if (!in.empty()) Fault("a written record reads back with bytes to spare");
    if (Written(*again) != first) Fault("a record changes in a round trip: " + record.ToString());

    RunRecordPtr unpacked;
    if (Refused([&] { unpacked = UnpackRecord(PackRecord(record)); })) Fault("a packed record can't be unpacked");
    if (Written(*unpacked) != first) Fault("a record changes when packed");
}

void Run(ByteSpan input) {
    if (input.empty()) return;
    GameSettings::Current().RestoreOnFall = input[0] & 0x80;
    ByteSpan rest = input.subspan(1);
    switch ((input[0] & 0x7F) % 3) {
        case kPacked: {
            RunRecordPtr record;
            if (!Refused([&] { record = UnpackRecord(rest); })) CheckRoundTrip(*record);
            return;
        }
        case kRecords:
            while (!rest.empty()) {
                RunRecordPtr record;
                if (Refused([&] { record = ReadRecord(rest); })) return;
                CheckRoundTrip(*record);
            }
            return;
        case kMetas:
            while (!rest.empty())
                if (Refused([&] { ReadMeta(rest); })) return;
            return;
    }
}

/// A few runs of every course: the mutations reach the rest soon enough, and a short run has time for them.
std::vector<Bytes> Seeds() {
    constexpr size_t kRunsOfACourse = 3;
    std::vector<Bytes> seeds;
    for (const auto& course : std::filesystem::directory_iterator(Assets::Root() / "rivals")) {
        const std::vector<std::filesystem::path> runs = FilesUnder(course.path());
        for (size_t i = 0; i < std::min(runs.size(), kRunsOfACourse); ++i) {
            const Bytes packed = BytesOf(Assets::Read(std::filesystem::relative(runs[i], Assets::Root()).string()));
            if (i == 0) seeds.push_back(Tagged(kPacked, packed));
            for (const uint8_t teleports : {0, 0x80})
                seeds.push_back(Tagged(kRecords | teleports, GZipUtils::GUnzip(packed)));
        }
    }
    return seeds;
}

}  // namespace

Target RecordingsTarget() {
    return {
        .name = "recordings",
        .about = "rivals' recorded runs, packed as they travel and bare as the device keeps them",
        .prepare = [] {},
        .seeds = Seeds,
        .run = Run,
    };
}

}  // namespace zarn::fuzz
