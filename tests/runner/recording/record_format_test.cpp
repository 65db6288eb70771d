/*
 * Covers the binary form of recorded runs, the pair of files that stores them, and the register
 * that picks rivals and the player's place from those files. A save adds a fixed-size meta to one
 * file and the record to the other, and the two must stay in step through failed writes, files cut
 * short and changes of the fall setting. Some tests alter bytes at fixed offsets of one sample
 * run, so the sample and those offsets have to change together.
 */
#include "runner/recording/record_format.h"

#include <functional>
#include <numeric>

#include "engine/core/error.h"
#include "engine/platform/files.h"
#include "foundation/game_settings.h"
#include "foundation/gzip_utils.h"
#include "runner/recording/local_file_record_register.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using RecordFormatTest = FoundationFixture;

// The two states lie close together, so the second can be stored as a small difference. Place and
// time are the parts that vary, and the tests use them to tell runs apart.
RunRecord SampleRun(uint8_t startIndex = 2, float totalTime = 1.5f) {
    RunRecord run({.serialVersion = 3, .startIndex = startIndex}, {});
    run.AddMove(0.5f, {0.7071f, -0.7071f});
    run.AddJump(0.75f);
    run.AddState({0.26f, {1, 0.5f, 2}, {0, 0, 4}});
    run.AddState({0.51f, {1, 0.5f, 3.02f}, {0, 0, 4.1f}});
    run.AddStop(totalTime, true);
    return run;
}

Bytes Encoded(const RunRecord& run) {
    Bytes bytes;
    WriteRecord(bytes, run);
    return bytes;
}

TEST_F(RecordFormatTest, WritesTheKnownBytesAndReadsThemBack) {
    // Pins the layout itself: a change made to writer and reader alike would pass a round trip but
    // not this.
    const Bytes expected = ByteArray::hexToBytes(
        "03000000020000c03f01" + std::string(40, '0') + "020000000000003f47b90000c03f0000010000000000403f02000000" +
        "b81e853e0000803f0000003f00000040000000000000000000008040c40900000000fc0300000000140000000000");
    EXPECT_EQ(Encoded(SampleRun()), expected);

    const RunRecordPtr read = UnpackRecord(PackRecord(SampleRun()));
    EXPECT_EQ(read->ToString(), "Run[Meta_v3[2, 1.5s, True], 2 moves, 1 jumps, 2 states]");
    EXPECT_EQ(read->Moves[0].dir, Vector2(0.71f, -0.71f));
    // The second state is stored as a rounded difference, so it is compared within a thousandth.
    EXPECT_LT(Distance(read->States[1].pos, {1, 0.5f, 3.02f}), 1e-3f);
    EXPECT_LT(Distance(read->States[1].velocity, {0, 0, 4.1f}), 1e-3f);
}

TEST_F(RecordFormatTest, TeleportsAreThereOnlyWhileFallsRestore) {
    RunRecord run = SampleRun();
    run.AddTeleport(1, {4, 5, 6});
    const RunRecordPtr read = UnpackRecord(PackRecord(run));
    EXPECT_EQ(read->Teleports.at(0).pos, Vector3(4, 5, 6));
    EXPECT_FALSE(read->useTeleports);

    GameSettings::Current().RestoreOnFall = false;
    // The run still holds its teleport, but with the setting off the writer leaves that part out.
    EXPECT_EQ(Encoded(run).size(), 100u);
    EXPECT_TRUE(UnpackRecord(PackRecord(run))->Teleports.empty());
}

TEST_F(RecordFormatTest, AnOldRecordHasEveryStateInFullAndTheNextIsStillFound) {
    Bytes stream = Encoded(SampleRun());
    stream[0] = 1;
    // The first state takes the 28 bytes from 58, and the second, as a difference, the 14 from 86.
    // The copy is made before the stream is changed, since erasing shifts what follows.
    const Bytes firstState(stream.begin() + 58, stream.begin() + 86);
    stream.erase(stream.begin() + 86, stream.begin() + 100);
    stream.insert(stream.begin() + 86, firstState.begin(), firstState.end());
    WriteRecord(stream, SampleRun(7));

    ByteSpan in = stream;
    const RunRecordPtr old = ReadRecord(in);
    EXPECT_EQ(old->States.at(1).pos, Vector3(1, 0.5f, 2));
    // The span moves on by what was read, so a wrong length for the old record would spoil this
    // one.
    EXPECT_EQ(ReadRecord(in)->Meta.startIndex, 7);
    EXPECT_TRUE(in.empty());

    // Written back, it keeps its version and so the full states that its readers expect.
    const Bytes again = Encoded(*old);
    EXPECT_EQ(again, Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(again.size())));
    EXPECT_EQ(UnpackRecord(PackRecord(*old))->States.at(1).pos, Vector3(1, 0.5f, 2));
}

TEST_F(RecordFormatTest, HostileBytesAreRefused) {
    const Bytes sound = Encoded(SampleRun());
    // Every shorter length is tried, from empty on, each in an intact gzip wrapper, so that the
    // record reader has to notice.
    for (size_t size = 0; size < sound.size(); ++size)
        EXPECT_THROW(UnpackRecord(GZipUtils::GZip(ByteSpan(sound).first(size))), Error) << size;

    Bytes hugeCount = sound;
    // As the high byte of a count, 0x7F claims over two billion entries.
    hugeCount[33] = 0x7F;
    Bytes bomb = sound;
    bomb.resize(2 << 20);
    RunRecord nowhere = SampleRun();
    nowhere.States = {{1, {0, NAN, 0}}};
    RunRecord boundless = SampleRun();
    boundless.CharParams.speedBonus = -INFINITY;
    // The encoding runs outside EXPECT_THROW, so the writer has to accept NaN and infinity; it is
    // the reader that refuses them.
    for (const Bytes& bytes : {hugeCount, bomb, Encoded(nowhere), Encoded(boundless)})
        EXPECT_THROW(UnpackRecord(GZipUtils::GZip(bytes)), Error);
}

TEST_F(RecordFormatTest, ARunThatCannotBeEncodedLeavesTheFilesAligned) {
    const RecordSerializer files("Level", 0);
    EXPECT_THROW(files.ReadRecords({0}), Error);
    RunRecord leap = SampleRun(1);
    // From z 3.02 to -40 is too far for a small difference, so the encoding throws.
    leap.AddState({0.76f, {1, 0.5f, -40}});
    files.AppendRecord(SampleRun(0));
    EXPECT_THROW(files.AppendRecord(leap), Error);
    files.AppendRecord(SampleRun(2));

    ASSERT_EQ(files.ReadMetas().size(), 2u);
    // There is no run 3; it is passed over without an error and one record comes back.
    const auto records = files.ReadRecords({1, 3});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->Meta.startIndex, files.ReadMetas()[1].startIndex);
}

TEST_F(RecordFormatTest, ASaveThatFailsAtEitherWriteLeavesTheLastGoodPair) {
    const RecordSerializer files("Level", 0);
    files.AppendRecord(SampleRun(0));
    for (int failing = 0; failing < 2; ++failing) {
        SCOPED_TRACE(failing);
        int writes = 0;
        // The counter makes the first write fail in pass 0 and the second in pass 1. The hook
        // refers to local variables, so it is taken off before they go out of scope.
        SetFullDiskForTests([&](const std::filesystem::path&) { return writes++ == failing; });
        EXPECT_THROW(files.AppendRecord(SampleRun(1)), Error);
        SetFullDiskForTests({});
        ASSERT_EQ(files.ReadMetas().size(), 1u);
        EXPECT_EQ(files.ReadRecords({0}).at(0)->Meta.startIndex, 0);
    }

    // The next save goes where its meta says, and the files are the two that saving both runs alone would make.
    files.AppendRecord(SampleRun(2));
    const auto records = files.ReadRecords({0, 1});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->Meta.startIndex, 2);
    Bytes metas;
    Bytes data;
    for (const RunRecord& run : {SampleRun(0), SampleRun(2)}) {
        WriteMeta(metas, run.Meta);
        WriteRecord(data, run);
    }
    // Comparing whole files shows that nothing of the failed saves is left between the runs.
    EXPECT_EQ(ReadFile(files.MetaFile()), std::string(metas.begin(), metas.end()));
    EXPECT_EQ(ReadFile(files.DataFile()), std::string(data.begin(), data.end()));
}

TEST_F(RecordFormatTest, AFileTornByACrashCostsOnlyItsLastRun) {
    // Each way a crash can leave the last save: its meta cut short or never written, or its record cut short.
    const std::vector<std::pair<std::string, std::function<void(const RecordSerializer&)>>> tears = {
        {"meta cut", [](const auto& files) { TruncateFile(files.MetaFile(), 3 * 10 - 4); }},
        {"meta lost", [](const auto& files) { TruncateFile(files.MetaFile(), 2 * 10); }},
        {"record cut", [](const auto& files) { TruncateFile(files.DataFile(), Encoded(SampleRun(0)).size() * 3 - 5); }},
    };
    for (const auto& [tear, make] : tears) {
        SCOPED_TRACE(tear);
        const RecordSerializer files(tear, 0);
        for (const uint8_t start : {0, 1, 2}) files.AppendRecord(SampleRun(start));
        make(files);

        // A meta has 10 bytes: cutting the file to 26 leaves six of the third, to 20 none. In the
        // last case all three metas are whole, but the third record lacks five bytes, so its meta
        // does not count either.
        ASSERT_EQ(files.ReadMetas().size(), 2u);
        LocalFileRecordRegister local(tear, 0, 3, 3);
        EXPECT_EQ(local.GetPlayerIndex(), 2);
        EXPECT_EQ(local.GetRivalRecords().size(), 3u);

        // The time of 7 tells the new run from the torn one, which had the same place but a time
        // of 1.5.
        local.SaveRun(SampleRun(2, 7));
        const auto records = files.ReadRecords({0, 1, 2});
        ASSERT_EQ(files.ReadMetas().size(), 3u);
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[2]->Meta.totalTime, 7);
    }
}

TEST_F(RecordFormatTest, SwitchingTheRestoringOfFallsBetweenSavesKeepsEveryRun) {
    const RecordSerializer files("Level", 0);
    const auto withTeleport = [](uint8_t start) {
        RunRecord run = SampleRun(start);
        run.AddTeleport(1, {4, 5, 6});
        return run;
    };
    const std::vector<bool> settings = {true, true, false, true, false, false, true};
    for (size_t save = 0; save < settings.size(); ++save) {
        GameSettings::Current().RestoreOnFall = settings[save];
        // The start index doubles as the number of the save: 0, 1, 3 and 6 with the setting on, 2,
        // 4 and 5 with it off.
        files.AppendRecord(withTeleport(static_cast<uint8_t>(save)));
    }

    // Each setting reads back its own runs, all of them, in the order they were saved.
    for (const bool restores : {true, false}) {
        SCOPED_TRACE(restores);
        GameSettings::Current().RestoreOnFall = restores;
        std::vector<int> expected;
        for (size_t save = 0; save < settings.size(); ++save) {
            if (settings[save] == restores) expected.push_back(static_cast<int>(save));
        }
        std::vector<int> lines(expected.size());
        std::iota(lines.begin(), lines.end(), 0);
        std::vector<int> starts;
        for (const RunRecordPtr& record : files.ReadRecords(lines)) {
            starts.push_back(record->Meta.startIndex);
            EXPECT_EQ(record->Teleports.size(), restores ? 1u : 0u);
        }
        EXPECT_EQ(files.ReadMetas().size(), expected.size());
        EXPECT_EQ(starts, expected);
    }
}

TEST_F(RecordFormatTest, TheLocalRegisterFillsTheLeastRecordedStartAndDrawsOneRunForEach) {
    const RecordSerializer files("Level", 0);
    for (const RunRecord& run : {SampleRun(0, 10), SampleRun(9), SampleRun(0, 20), SampleRun(1)})
        files.AppendRecord(run);
    LocalFileRecordRegister local("Level", 0, 3, 3);
    // Start 0 has two runs, 1 has one and 2 has none, so the player gets 2. The run at 9 lies
    // outside the three places.
    EXPECT_EQ(local.GetPlayerIndex(), 2);

    std::set<float> drawnTimes;
    // With two runs to draw from at even odds, twenty draws would miss one of them about twice in
    // a million.
    for (int draw = 0; draw < 20; ++draw) {
        const auto records = local.GetRivalRecords();
        ASSERT_EQ(records.size(), 3u);
        drawnTimes.insert(records[0]->Meta.totalTime);
        EXPECT_EQ(records[1]->Meta.startIndex, 1);
        EXPECT_EQ(records[2]->Meta.ToString(), "Meta[2, 0s, False]");
    }
    EXPECT_EQ(drawnTimes, (std::set<float>{10, 20}));

    local.SaveRun(SampleRun());
    local.SaveRun(SampleRun());
    // Four runs were there and SaveRun was called twice, yet the count is five: one register
    // stores one run.
    EXPECT_EQ(files.ReadMetas().size(), 5u);
}

TEST_F(RecordFormatTest, ALevelThatClaimsNoStartPlacesStillHasThePlayers) {
    RecordSerializer("Level", 0).AppendRecord(SampleRun(0));
    // Zero and negative counts both leave one place, the player's, so the run saved at start 0
    // does not become a rival.
    for (const int places : {0, -2}) {
        LocalFileRecordRegister local("Level", 0, places, places);
        EXPECT_EQ(local.GetPlayerIndex(), 0) << places;
        EXPECT_TRUE(local.GetRivalRecords().empty()) << places;
    }
}

}  // namespace
}  // namespace zarn::test
