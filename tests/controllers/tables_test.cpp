/*
 * Checks how the tables travel between memory and disk, and what becomes of files that are
 * damaged, outdated or cut short. A file is two tag bytes followed by JSON, which is plain after
 * 00 00 and gzipped after 01 00. Tests often write a file by hand, let a table open it, and
 * compare the rows, the shared profile or the current settings with the file left behind. A table
 * opens on first use, so a handmade file has to be written before that. Constructing another DAO
 * plays the part of a restart, since it reads the file afresh.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "foundation/gzip_utils.h"
#include "foundation/record/json_codec.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using namespace std::literals;

class Tables : public test::TablesFixture {
protected:
    std::string FileOf(std::string_view name) const { return ReadFile(TablePath(name)).value_or(""); }

    /// The JSON of a table's file, which must be compressed.
    std::string JsonOf(std::string_view name) const {
        const std::string file = FileOf(name);
        // The length is given because the tag contains a zero byte, at which a bare literal would
        // end.
        if (file.size() < 2 || file.substr(0, 2) != std::string("\x01\x00", 2)) {
            ADD_FAILURE() << name << " is not tagged as compressed";
            return {};
        }
        const Bytes json = GZipUtils::GUnzip({reinterpret_cast<const uint8_t*>(file.data()) + 2, file.size() - 2});
        return {json.begin(), json.end()};
    }

    void WriteFile(std::string_view name, std::string_view contents) const {
        // The directory may not exist yet when a test writes its file before a table has stored
        // anything.
        std::filesystem::create_directories(TablePath(name).parent_path());
        // The temporary stream closes at the end of the statement, so the contents are complete
        // before a table reads them.
        std::ofstream(TablePath(name), std::ios::binary) << contents;
    }

    /// Uncompressed, as an older version may have left it.
    template <class Header, class Row>
    void WriteTable(std::string_view name, const Header& header, const std::vector<Row>& rows) const {
        const DaoTable<Header, Row> table{.header = header, .body = rows};
        WriteFile(name, std::string("\x00\x00", 2) + ToJson(table, JsonStyle::Table));
    }
};

TEST_F(Tables, AFirstStartWritesEachTableEmptyAndCompressed) {
    // The offset shows up in the stored base: 15:00 at +03:00 is 12:00 UTC.
    clock.SetUtcOffsetSeconds(3 * 3600);
    Get<GameSettingsDao>().RestoreGameSettings();
    Get<ChapterRunDao>().Load();
    Get<UserProfileDao>().Load();
    Get<SavePointDao>().Load();
    EXPECT_EQ(JsonOf("settings.db"), R"({"header":{},"body":[]})");
    EXPECT_EQ(JsonOf("savepoint.db"), R"({"header":{},"body":[]})");
    EXPECT_EQ(JsonOf("runs.db"), R"({"header":{"TimeBase":"2026-06-01T15:00:00.000+03:00"},"body":[]})");
    const auto stored = FromJson<DaoTable<EmptyHeader, UserProfileStructure>>(JsonOf("profile.db"));
    // A new player's table holds two rows, not none: row 0 is the record of the last sync and row
    // 1 the device's own state. They are equal until play or a partial sync parts them.
    ASSERT_EQ(stored.body.size(), 2u);
    EXPECT_EQ(stored.body[0], stored.body[1]);
    EXPECT_EQ(std::tuple(stored.body[1].coins, stored.body[1].credits, stored.body[1].energy),
              std::tuple(100, 100, 35));
    EXPECT_EQ(stored.body[1].unlockedSkins, (std::set<int16_t>{1, 2}));
}

TEST_F(Tables, ADamagedFileIsReportedSetAsideAndReplaced) {
    // The sv suffix keeps the zero bytes inside the literals, which a plain C string would cut
    // off.
    const std::pair<std::string, std::string> cases[] = {
        {"", "too short"},
        {"\x01", "too short"},
        {std::string("\x02\x00{}"sv), "Unsupported encoding 2"},
        {std::string("\x01\x00not gzip"sv), ""},
        {std::string("\x00\x00{\"body\": [{\"chapter\": \"x\"}]}"sv), "chapter"},
    };
    for (const auto& [contents, reason] : cases) {
        WriteFile("runs.db", contents);
        // A new DAO for each case, because one that is already open would not read the new file.
        ChapterRunDao runs;
        runs.Load();
        EXPECT_EQ(runs.RowCount(), 0) << reason;
        const std::vector<std::string> errors = console.TakeErrors();
        EXPECT_THAT(errors, testing::Contains("Error loading table runs.db:"));
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(reason)));
        // The set-aside copy holds the very bytes that failed, and each case replaces the copy of
        // the one before.
        EXPECT_EQ(FileOf("runs.db.damaged"), contents);
        // Only the end is compared, since the header of this table carries a time base.
        EXPECT_THAT(JsonOf("runs.db"), testing::EndsWith(R"("body":[]})"));
    }
}

TEST_F(Tables, APlainFileIsReadAndWrittenBackCompressed) {
    // The header and the row each hold a member that the structures lack; such members are skipped
    // and do not make the file count as damaged.
    WriteFile("savepoint.db", std::string("\x00\x00", 2) +
                                  R"({"header": {"retired": 1}, "body": [{"sceneId": 3, "coins": 1.5, "gone": [1]}]})");
    SavePointDao& savePoint = Get<SavePointDao>();
    // Nothing has called Load: asking for the row count is enough to open the table.
    ASSERT_EQ(savePoint.RowCount(), 1);
    EXPECT_EQ(savePoint.Item(0).sceneId, 3);
    EXPECT_EQ(savePoint.Item(0).coins, 1.5f);
    EXPECT_TRUE(savePoint.Item(0).metMerchants) << "a member missing from the file keeps the row's initial value";
    savePoint.Persist();
    EXPECT_THAT(JsonOf("savepoint.db"), testing::StartsWith(R"({"header":{},"body":[{"sceneId":3,)"));
}

TEST_F(Tables, ASavePointTableOfTwoRowsIsEmptied) {
    WriteTable("savepoint.db", EmptyHeader(), std::vector<model::SavePoint>(2));
    EXPECT_EQ(Get<SavePointDao>().RowCount(), 0);
    // The file is already rewritten when the table opens, without a call to Persist.
    EXPECT_EQ(JsonOf("savepoint.db"), R"({"header":{},"body":[]})");
}

TEST_F(Tables, AWriteCutShortLeavesTheOldFileAndTheRowsInMemory) {
    ChapterRunDao& runs = Get<ChapterRunDao>();
    runs.Append(ChapterRun{.chapter = 1, .coins = {5}});
    // Puts a complete file on disk for the failed write to be measured against.
    runs.Persist();
    const std::string before = FileOf("runs.db");

    runs.Append(ChapterRun{.chapter = 2, .stages = std::vector<int16_t>(4000, 7)});
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that Persist can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 64 bytes. The hard limit stays as it was, because an
    // unprivileged process could not raise it again.
    const rlimit small{.rlim_cur = 64, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    runs.Persist();
    // The limit holds for the whole process, so it is lifted before anything else needs to write a
    // file.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_TRUE(TookTableError("Error persisting table runs.db:"));
    EXPECT_EQ(FileOf("runs.db"), before);
    EXPECT_EQ(runs.RowCount(), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TablePath("")), {}), 1) << "no draft is left behind";
    // The rows survived in memory, so a second try stores both, and a fresh DAO then finds them.
    runs.Persist();
    ChapterRunDao restarted;
    EXPECT_EQ(restarted.RowCount(), 2);
}

TEST_F(Tables, ATableNeverOpenedIsNotWritten) {
    // Get alone does not open the table, and Persist must not take it for an empty one: writing it
    // out could replace rows that were never read.
    Get<SavePointDao>().Persist();
    EXPECT_FALSE(std::filesystem::exists(TablePath("savepoint.db")));
}

TEST_F(Tables, RunsCountWholeSecondsFromTheBaseWhichOnlyAnEmptyTableRenews) {
    clock.SetUtcOffsetSeconds(-5 * 3600);
    ChapterRunDao& runs = Get<ChapterRunDao>();
    EXPECT_EQ(runs.TimePointNow(), 0);
    // Fractions are dropped, not rounded: 90.9 seconds count as 90.
    clock.Wait(90.9);
    EXPECT_EQ(runs.TimePointNow(), 90);
    // Brings the total to 90.9 + 369.1 = 460 seconds. The run that began at 100 is appended now
    // and so lasts 460 - 100 = 360.
    clock.Wait(369.1);
    runs.Append({.chapter = 1, .timepoint = 100});
    EXPECT_EQ(runs.Item(0).duration, 360);
    runs.Append({.chapter = 2, .timepoint = 400});
    runs.Persist();

    EXPECT_EQ(ChapterRunDao().TimePointNow(), 460) << "the base outlives a restart";
    // Removes one run from the front, so the run of chapter 2 moves to index 0.
    runs.OnSync(1);
    ASSERT_EQ(runs.RowCount(), 1);
    EXPECT_EQ(runs.Item(0).chapter, 2);
    EXPECT_EQ(ChapterRunDao().TimePointNow(), 460) << "a run is left, so its base stays";
    // Takes the last run. With no row left that counts from the old base, the base moves to the
    // present and time points start again from 0.
    runs.OnSync(1);
    EXPECT_EQ(ChapterRunDao().TimePointNow(), 0);
    EXPECT_EQ(ChapterRunDao().RowCount(), 0);
}

TEST_F(Tables, ARunLastsWhatPassedWhicheverWayTheDevicesClockIsMoved) {
    struct Case {
        int hours;
        // After a restart, which reads the device's clock afresh.
        int pointLater;
        int durationLater;
    };
    // Both passes start a run at 30 and let 60 more seconds go by. With the clock an hour ahead, a
    // restarted table reads 30 + 3600 + 60 = 3690, and a run from 30 lasts 3660. With it an hour
    // behind, the sum is -3510, so the point and the duration both stop at 0.
    for (const auto [hours, pointLater, durationLater] : {Case{-1, 0, 0}, Case{1, 3690, 3660}}) {
        ChapterRunDao& runs = Get<ChapterRunDao>();
        // Empties the table and renews its base, so the second pass does not count from the first
        // one's.
        runs.Wipe(true);
        clock.Wait(30);
        const int start = runs.TimePointNow();
        clock.SetUnixMilliseconds(clock.UnixMilliseconds() + hours * 3'600'000LL);
        clock.Wait(60);
        runs.Append({.chapter = 1, .timepoint = start});
        // The table that saw the clock change measures the time that passed, so the hour does not
        // enter the duration.
        EXPECT_EQ(runs.Item(0).duration, 60) << hours;
        runs.Persist();

        ChapterRunDao later;
        EXPECT_EQ(later.TimePointNow(), pointLater) << hours;
        later.Append({.chapter = 2, .timepoint = start});
        EXPECT_EQ(later.Item(1).duration, durationLater) << hours;
    }
}

// Runs the settings through a store and a restart. The edit hook alters the stored row in between,
// which gives a well-formed file with one value changed.
class SettingsTable : public Tables {
protected:
    /// Stores the settings as they are now, puts the built-in ones back, and restores on a new start.
    GameSettings StoreAndRestore(const std::function<void(GameSettingsDataRecord&)>& edit = {}) {
        Get<GameSettingsDao>().StoreGameSettings();
        if (edit) {
            edit(Get<GameSettingsDao>().Item(0));
            Get<GameSettingsDao>().Persist();
        }
        // With the built-in values back in place, any other value seen after the restore must have
        // come from the file.
        GameSettings::Current() = GameSettings();
        // Emplacing destroys the DAO of an earlier call, so each restore reads the file again.
        restarted.emplace().RestoreGameSettings();
        return GameSettings::Current();
    }

    /// The table as the last start found it.
    std::optional<GameSettingsDao> restarted;
};

TEST_F(SettingsTable, KeepsTheServersValuesAndTheWholeHandshake) {
    GameSettings& settings = GameSettings::Current();
    settings.MainHttpTimeout = 31000;
    settings.ServerPingEnabled = true;
    settings.InterstitialStagesCoeff = 0.5f;
    settings.NetIncomeCoeff = 0.7;
    settings.ConnectionReportUrl = "https://here/report";
    settings.IsUnlimitedEnergy = false;
    settings.OneGameExp = 300;
    settings.PvpServerUrl = "https://here/race";
    HandshakeNotification handshake;
    handshake.pvpServerUrl = "https://here/race";
    handshake.qualificationCountPerStage = {{12, 8, 4, 1}};
    // The handshake belongs to the DAO, not to the settings, and must be set before the store to
    // be written along with them.
    Get<GameSettingsDao>().LastSessionHandshake = std::make_shared<HandshakeNotification>(handshake);

    const GameSettings restored = StoreAndRestore();
    EXPECT_EQ(std::tuple(restored.MainHttpTimeout, restored.ServerPingEnabled, restored.InterstitialStagesCoeff,
                         restored.NetIncomeCoeff, restored.ConnectionReportUrl, restored.IsUnlimitedEnergy,
                         restored.OneGameExp),
              std::tuple(31000, true, 0.5f, 0.7, "https://here/report", false, 300));
    // The address was set above and is in the stored handshake too, yet restoring does not bring
    // it back into the settings.
    EXPECT_EQ(restored.PvpServerUrl, "") << "the next handshake names the race server";
    ASSERT_TRUE(restarted->LastSessionHandshake);
    // Compared as JSON, which covers the members that are serialized rather than the identity of
    // the two pointers.
    EXPECT_EQ(ToJson(*restarted->LastSessionHandshake), ToJson(handshake));
}

TEST_F(SettingsTable, LeavesBuiltInValuesWhereTheStoredOnesCannotBeUsed) {
    const GameSettings builtIn;
    // Coefficients are stored as text, so they can fail to parse as well as be out of range. The
    // text "null" is valid JSON but yields no handshake. Each case spoils one field, and the other
    // values compared must come out built-in too.
    const struct {
        const char* what;
        std::function<void(GameSettingsDataRecord&)> edit;
    } cases[] = {
        {"no experience", [](auto& record) { record.oneGameExp = 0; }},
        {"an interval of 0", [](auto& record) { record.networkMonitorInterval = 0; }},
        {"a time-out of 0", [](auto& record) { record.serverPingTimeout = 0; }},
        {"a coefficient that is no number", [](auto& record) { record.netIncomeCoeff = "much"; }},
        {"a coefficient of 0", [](auto& record) { record.netIncomeCoeff = "0"; }},
        {"a coefficient below 0", [](auto& record) { record.netIncomeCoeff = "-0.5"; }},
        {"a handshake that is null", [](auto& record) { record.lastSessionHandshake = "null"; }},
    };
    for (const auto& [what, edit] : cases) {
        const GameSettings restored = StoreAndRestore(edit);
        EXPECT_EQ(std::tuple(restored.OneGameExp, restored.NetworkMonitorInterval, restored.ServerPingTimeout,
                             restored.NetIncomeCoeff, restarted->LastSessionHandshake),
                  std::tuple(builtIn.OneGameExp, builtIn.NetworkMonitorInterval, builtIn.ServerPingTimeout,
                             builtIn.NetIncomeCoeff, nullptr))
            << what;
    }
}

TEST_F(SettingsTable, ForgetsWhatAnotherVersionStored) {
    for (const char* version : {"1.2.2.4", "1.2.2.50", ""}) {
        GameSettings::Current().MainHttpTimeout = 31000;
        const GameSettings restored = StoreAndRestore([&](auto& record) { record.appVersion = version; });
        EXPECT_EQ(restored.MainHttpTimeout, GameSettings().MainHttpTimeout) << version;
        // The row is removed from the file as well, not just passed over in memory.
        EXPECT_EQ(JsonOf("settings.db"), R"({"header":{},"body":[]})") << version;
    }
}

TEST_F(SettingsTable, AHandshakeThatNoLongerParsesCostsNothingElse) {
    GameSettings::Current().MainHttpTimeout = 31000;
    // The stored text is valid JSON with a value of the wrong type. The failure stays within the
    // handshake: exactly one error is logged, and the time-out from the same row is still
    // restored.
    const GameSettings restored =
        StoreAndRestore([](auto& record) { record.lastSessionHandshake = R"({"serverTime": "noon"})"; });
    EXPECT_THAT(console.TakeErrors(),
                testing::ElementsAre(testing::StartsWith(
                    "Failed to deserialize last session handshake, maybe format changed between versions: ")));
    EXPECT_EQ(restored.MainHttpTimeout, 31000);
    EXPECT_FALSE(restarted->LastSessionHandshake);
}

class ProfileTable : public Tables {
protected:
    // Coins, credits and energy differ from a new player's 100, 100 and 35, so a check can tell a
    // restored record from a fresh start.
    static UserProfileStructure Record() {
        return {.id = 7,
                .playerPrefs = PlayerPrefsRecord{.name = "Ann"},
                .level = 3,
                .exp = 40,
                .coins = 500,
                .credits = 60,
                .energy = 12,
                .energyUpdateTime = 1000,
                .currentChapter = 2,
                .currentStage = 4,
                .skin = 2,
                .unlockedSkins = std::set<int16_t>{1, 2, 3}};
    }

    /// The file as it is now.
    std::vector<UserProfileStructure> StoredRows() const {
        return FromJson<DaoTable<EmptyHeader, UserProfileStructure>>(JsonOf("profile.db")).body;
    }
};

TEST_F(ProfileTable, AnyRowCountButTwoStartsANewPlayer) {
    // The rows themselves are valid; their number alone makes the table unusable. Loading then
    // resets the profile and at once writes two equal rows for a player with id 0.
    for (const size_t rows : {1u, 3u}) {
        WriteTable("profile.db", EmptyHeader(), std::vector(rows, Record()));
        UserProfileDao table;
        table.Load();
        EXPECT_EQ(std::tuple(profile.id, profile.coins, profile.energy), std::tuple(0, 100, 35)) << rows;
        const std::vector<UserProfileStructure> stored = StoredRows();
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0], stored[1]);
        EXPECT_EQ(stored[0].id, 0);
    }
}

TEST_F(ProfileTable, RestoresTheLocalRowWithItsQuirks) {
    const struct {
        int16_t skin;
        int level;
        int16_t hero;
        // Skin 0 gives hero 1, the same as skin 1. Level 300 comes back as 44, which is 300 - 256,
        // the low eight bits.
        int16_t profileLevel;
    } cases[] = {{0, 1, 1, 1}, {1, 2, 1, 2}, {2, 300, 2, 44}};
    for (const auto& [skin, level, hero, profileLevel] : cases) {
        UserProfileStructure record = Record();
        record.skin = skin;
        record.level = level;
        // Only the second row carries the case's values, so the profile must have been filled from
        // that one.
        WriteTable("profile.db", EmptyHeader(), std::vector{Record(), record});
        UserProfileDao().Load();
        EXPECT_EQ(std::tuple(profile.currentHeroId, profile.level), std::tuple(hero, profileLevel)) << skin;
        EXPECT_EQ(std::tuple(profile.id, profile.nickname, profile.coins, profile.energy, profile.chapterProgress),
                  std::tuple(7, "Ann", 500, 12, 4));
    }
}

TEST_F(ProfileTable, ASyncWithoutEnergyKeepsTheDevicesInTheLocalRow) {
    UserProfileDao& table = Get<UserProfileDao>();
    profile.SetEnergy(3);
    // Without energy, the sync takes the server's coins but leaves the device's 3. Row 0 still
    // records the server's 12, and LastSyncStruct returns that row. OnSync writes the file itself,
    // so no Persist is needed before reading it.
    table.OnSync(Record(), false);
    EXPECT_EQ(std::tuple(profile.energy, profile.coins), std::tuple(3, 500));
    const std::vector<UserProfileStructure> stored = StoredRows();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(std::tuple(stored[0].energy, stored[1].energy), std::tuple(12, 3));
    EXPECT_EQ(table.LastSyncStruct().energy, 12);

    table.OnSync(Record(), true);
    EXPECT_EQ(profile.energy, 12);
    EXPECT_EQ(StoredRows()[1].energy, 12);
}

TEST_F(ProfileTable, AnItemOfAnUnknownKindGoesToTheBackpack) {
    UserProfileStructure record = Record();
    const EquipmentItem unknown(static_cast<CurrencyType>(7999), 3);
    const EquipmentItem belt(CurrencyType::BELT_LEATHER, 2);
    // The unknown item leaves its slot empty and the belt stays at index 3, not moved up. The four
    // slots given are filled out to six.
    record.equipment = {std::nullopt, unknown, std::nullopt, belt};
    Get<UserProfileDao>().OnSync(record, true);

    EXPECT_EQ(profile.equipments, (EquipmentSlots{{}, {}, {}, belt, {}, {}}));
    EXPECT_EQ(profile.backpack, std::vector{unknown});
    for (const UserProfileStructure& row : StoredRows()) EXPECT_EQ(row.backpack, std::vector{unknown});
    // Reading the log does not clear it, so counts taken before and after a reload can be
    // compared.
    const auto warnings = [this] {
        const std::string log = console.Text();
        int count = 0;
        for (size_t at = log.find("Stripped unknown equipment 7999 lev.3"); at != log.npos;
             at = log.find("Stripped", at + 1))
            ++count;
        return count;
    };
    const int logged = warnings();
    EXPECT_GT(logged, 0);
    // Loading would strip the item and warn again if a stored row still had it in a slot.
    UserProfileDao().Load();
    EXPECT_EQ(warnings(), logged) << "the stored rows hold it in the backpack";
    EXPECT_EQ(profile.backpack, std::vector{unknown});
}

TEST_F(ProfileTable, ItemsOfRetiredFamiliesAreReadAsTheirStandInsOfTheSameGrade) {
    // These ids are given as numbers and cast. The replacement keeps the last two digits and the
    // item's level: 8601 turns into 8201 and 8500 into 8100, while 8205 is still in use and stays.
    const auto retired = [](int id) { return static_cast<CurrencyType>(id); };
    UserProfileStructure record = Record();
    record.backpack = {EquipmentItem(retired(8403), 2), EquipmentItem(CurrencyType::RING_EYE, 1)};
    record.equipment = {EquipmentItem(retired(8705), 4), std::nullopt, std::nullopt, std::nullopt};
    ChestItem chest;
    // The second award has 8601 as its amount of coins, which must pass through untouched.
    chest.awards = {{.awardKind = AwardKindEnum::EQUIPMENT, .count = 1, .itemId = 8601},
                    {.awardKind = AwardKindEnum::COINS, .count = 8601}};
    record.chests = {chest};
    // Two equal rows, because any other count would start a new player and lose the items.
    WriteTable("profile.db", EmptyHeader(), std::vector{record, record});
    ChapterRun run;
    run.drops = {{.stage = 1, .currency = 8500, .level = 1}, {.stage = 2, .currency = 8205, .level = 1}};
    WriteTable("runs.db", ChapterRunHeader(), std::vector{run});

    UserProfileDao& table = Get<UserProfileDao>();
    table.Load();
    const std::vector expected = {EquipmentItem(CurrencyType::POTION_BLUE_EPIC, 2),
                                  EquipmentItem(CurrencyType::RING_EYE, 1)};
    EXPECT_EQ(profile.backpack, expected);
    EXPECT_EQ(profile.equipments.at(0), EquipmentItem(CurrencyType::POTION_PURPLE_LEGENDARY, 4));
    // What the next check-in tells the server names only items that the server knows.
    const UserProfileStructure& reported = table.LastSyncStruct();
    EXPECT_EQ(reported.backpack, expected);
    ASSERT_EQ(reported.chests.size(), 1u);
    EXPECT_EQ(reported.chests[0]->awards[0].itemId, 8201);
    EXPECT_EQ(reported.chests[0]->awards[1].count, 8601) << "only an item's id is an item";
    ChapterRunDao& runs = Get<ChapterRunDao>();
    ASSERT_EQ(runs.RowCount(), 1);
    EXPECT_EQ(runs.Item(0).drops[0].currency, 8100);
    EXPECT_EQ(runs.Item(0).drops[1].currency, 8205);
}

TEST_F(ProfileTable, ASyncBeforeTheTableIsOpenIsNotUndoneByOpeningIt) {
    WriteTable("profile.db", EmptyHeader(), std::vector(2, Record()));
    UserProfileStructure later = Record();
    later.coins = 800;
    UserProfileDao table;
    // The table has to read its file before it applies the record. If it opened only afterwards,
    // the stored 500 coins would replace the 800 just synced.
    table.OnSync(later, true);
    EXPECT_EQ(profile.coins, 800);
    EXPECT_EQ(StoredRows()[1].coins, 800);
}

TEST_F(ProfileTable, ThePlayersProgressOutlivesARestart) {
    Get<UserProfileDao>().OnSync(Record(), true);
    // Moves the progress past the 4 of the synced record, so the local row and the server's row
    // differ when stored.
    profile.IncreaseChapterProgress(9);
    profile.AddCoins(5);
    Get<UserProfileDao>().Persist();

    // Cleared so that the 9 seen after loading can only come from the file; the coins are likewise
    // 500 + 5 = 505.
    profile.chapterProgress = 0;
    UserProfileDao().Load();
    EXPECT_EQ(std::tuple(profile.chapterProgress, profile.coins), std::tuple(9, 505));
    EXPECT_EQ(Get<UserProfileDao>().LastSyncStruct().currentStage, 4) << "the server's record stays apart";
}

}  // namespace
}  // namespace zarn::controllers
