/*
 * Checks what the engine keeps on disk: preferences, secrets, the device identifier and the atomic
 * file writes beneath them, along with a few platform calls. Each test has a data folder of its
 * own and an engine that can be restarted over it, which is how stored values are shown to come
 * from disk and not from memory. Some tests change the files directly between a restart and the
 * next use of a store, to see how it recovers.
 */
#include <chrono>
#include <set>

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/protected_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_data_folder.h"

namespace zarn::test {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;
using testing::Not;

class StorageTest : protected TemporaryDataFolder, public testing::Test {
protected:
    // The old engine is destroyed before the new one is made, so what it writes on ending is there
    // to be read.
    void Restart() { engine.emplace(); }
    // A missing file reads as an empty string.
    std::string Contents(const char* name) const { return ReadFile(dataFolder / name).value_or(""); }

    ConsoleWatch console;
    // Declared last, so the engine ends before the console watch and the data folder go.
    std::optional<Engine> engine{std::in_place};
};

TEST_F(StorageTest, PreferencesSecretsAndTheDeviceIdentifierSurviveARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "привет");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ProtectedStore::Set("token", "swordfish");
    const std::string identifier = Device::UniqueIdentifier();
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "привет");
    // A value of another type counts as absent, so the fallback comes back.
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(ProtectedStore::Get("token"), "swordfish");
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    EXPECT_EQ(identifier.size(), 32u);
}

TEST_F(StorageTest, AChangedPreferenceIsOnDiskAfterTheNextFrame) {
    Preferences::SetString("name", "Ada");
    engine->RunFrame();
    EXPECT_THAT(Contents("preferences.json"), HasSubstr("Ada"));
}

TEST_F(StorageTest, AClearSecretMovesIntoFilesThatOnlyTheOwnerCanRead) {
    Preferences::SetString("token", "swordfish");
    Restart();
    // The secret was stored as a plain preference; this first read finds it there and moves it. No
    // frame runs before the files are looked at, so the move itself must rewrite them.
    EXPECT_EQ(ProtectedStore::Get("token"), "swordfish");

    for (const char* name : {"preferences.json", "secrets.bin"})
        EXPECT_THAT(Contents(name), Not(HasSubstr("swordfish")));
    EXPECT_EQ(status(dataFolder / "secrets.key").permissions(), perms::owner_read | perms::owner_write);
    // The preference is gone by now, so this time the value has to come from the protected file.
    Restart();
    EXPECT_EQ(ProtectedStore::Get("token"), "swordfish");
}

TEST_F(StorageTest, DamagedFilesAreLoggedAndSetAsideAndTheStoresWorkAgain) {
    ProtectedStore::Set("token", "swordfish");
    std::string tampered = Contents("secrets.bin");
    // One flipped bit leaves the length as it was, so only a check of the contents can notice it.
    tampered.back() ^= 1;
    // The other cases are a file too short to hold a secret, an empty key, JSON that breaks off,
    // and valid JSON that isn't an object.
    const std::pair<const char*, std::string> damages[] = {{"secrets.bin", tampered},
                                                           {"secrets.bin", "x"},
                                                           {"secrets.key", ""},
                                                           {"preferences.json", "{\"a\":"},
                                                           {"preferences.json", "[1]"}};

    for (const auto& [name, contents] : damages) {
        const ConsoleWatch watch;
        Restart();
        // The damage is done after the engine starts but before either store is used. The second
        // restart then shows that what was stored after the recovery can be read back.
        WriteFileAtomically(dataFolder / name, contents);
        ProtectedStore::Set("token", name);
        Preferences::SetString("key", name);
        Restart();
        EXPECT_THAT(watch.Text(), HasSubstr("is damaged")) << name;
        EXPECT_EQ(ProtectedStore::Get("token"), name);
        EXPECT_EQ(Preferences::GetString("key"), name);
    }
    // Two damaged versions were set aside under this name, and the later one replaced the earlier.
    EXPECT_EQ(Contents("preferences.json.damaged"), "[1]");
}

TEST_F(StorageTest, AFailedWriteThrowsAndLeavesNoDraft) {
    create_directory(dataFolder / "taken");
    // A directory stands where the file should go, so the finished draft can't take its place. The
    // one entry left is that directory.
    EXPECT_THROW(WriteFileAtomically(dataFolder / "taken", "text"), Error);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(dataFolder)), 1);
}

TEST_F(StorageTest, TheNextWriteRemovesTheDraftsThatKilledWritesLeft) {
    // Writes a file named like a draft and sets its time back, as if its writer had died that long
    // ago.
    const auto leave = [&](const char* name, std::chrono::minutes age) {
        WriteFileAtomically(dataFolder / name, "half");
        std::filesystem::last_write_time(dataFolder / name, std::filesystem::file_time_type::clock::now() - age);
    };
    leave("table.db.0123abcd.tmp", std::chrono::minutes(5));
    leave("table.db.89abcdef.tmp", std::chrono::minutes(0));  // Another writer's, still at work.
    leave("other.db.0123abcd.tmp", std::chrono::minutes(5));
    leave("table.db.old.tmp", std::chrono::minutes(5));

    WriteFileAtomically(dataFolder / "table.db", "whole");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) names.insert(entry.path().filename());
    // Just the first draft goes: it belongs to this file, has eight hexadecimal digits and is old
    // enough. The others are too fresh, another file's, or not named like a draft.
    EXPECT_EQ(names, (std::set<std::string>{"table.db", "table.db.89abcdef.tmp", "other.db.0123abcd.tmp",
                                            "table.db.old.tmp"}));
    EXPECT_EQ(Contents("table.db"), "whole");
}

TEST_F(StorageTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Application::Settings().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", "https://a.example/?b=$(c)"})
        Application::OpenUrl(url);
    // The refused ones are a local file, an option, a path and an address with a line break. The
    // accepted address reaches the opener unchanged, `$(c)` included.
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?b=$(c)"));
}

TEST_F(StorageTest, TheNetworkIsReachableWhileAnyInterfaceIsUpUnlessOverridden) {
    EXPECT_TRUE(Application::IsInternetReachable());
    // The replacement is asked at the next call, without a restart.
    Application::Settings().reachability = [] { return false; };
    EXPECT_FALSE(Application::IsInternetReachable());
}

}  // namespace
}  // namespace zarn::test
