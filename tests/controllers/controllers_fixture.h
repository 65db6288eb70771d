/*
 * Runs the game's controllers against a local server inside the test process, with a spy in place
 * of the interface. The fixtures build on each other: one prepares the tables and the registry's
 * profile, the next starts the server, points services and connections at it, loads the stored
 * tables and then initializes the connection and the handshake controller. Tests drive it with
 * `StartUp` and `Settle`, which run frames until a condition holds. Results are read from the
 * shared profile, the spy's records or the server's own copy of the player.
 */
#pragma once

#include <gmock/gmock.h>

#include "controllers/check_in_controller.h"
#include "controllers/handshake_controller.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/sync_listener.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/tables/game_settings_dao.h"
#include "controllers/tables/save_point_dao.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/platform/application.h"
#include "model/profile/user_profile.h"
#include "net/connection/connection_factories.h"
#include "net/connection/main_connection.h"
#include "protocol/command_table.h"
#include "protocol/profile/handshake.h"
#include "server/local_server.h"
#include "services/services.h"
#include "tests/support/config_fixture.h"
#include "tests/support/feedback_spy.h"

namespace zarn::test {

/// Stands where the application and the bank would, and counts what they are told.
struct SyncSpy : Object, controllers::ISyncListener, controllers::IBankMessages {
    // Registering `this` makes the register's look-ups of both roles reach the spy. As a member of
    // the base fixture it is in place before the body of a derived fixture's constructor runs.
    SyncSpy() {
        GameRegister::Set<controllers::ISyncListener>(*this);
        GameRegister::Set<controllers::IBankMessages>(*this);
    }

    void OnServerProfileStored() override { ++profilesStored; }
    void OnChestsWon(const std::vector<protocol::ChestItem>& chests) override {
        chestsWon.insert(chestsWon.end(), chests.begin(), chests.end());
    }
    void OnProfileSyncedWithServer(bool, bool) override { ++syncs; }
    void OnConfigurationReceived(const protocol::HandshakeNotification& handshake) override {
        handshakes.push_back(handshake);
    }
    void ShowError(net::ErrorEnum code, const std::string&, Callback<void(const std::string&)>, std::string_view,
                   bool) override {
        errors.push_back(code);
    }
    void ShowNotEnoughPopup(protocol::WithdrawKindEnum) override {}
    // Counted apart from `errors`, so an unreachable network shown this way never appears among
    // the error codes.
    void ShowNetworkNotReachablePopup() override { ++unreachable; }

    int profilesStored = 0;
    int syncs = 0;
    int unreachable = 0;
    std::vector<protocol::HandshakeNotification> handshakes;
    std::vector<protocol::ChestItem> chestsWon;
    std::vector<net::ErrorEnum> errors;
};

/// The shipped data, the local tables and the registry's profile, with no server.
class TablesFixture : public ConfigFixture {
protected:
    template <class Service>
    static Service& Get() {
        return GameRegister::Get<Service>();
    }

    std::filesystem::path TablePath(std::string_view name) const {
        return dataFolder / controllers::TableFile::kFolderName / name;
    }

    /// Takes the errors that a damaged table writes, and says whether they name it.
    bool TookTableError(std::string_view name) {
        const std::vector<std::string> errors = console.TakeErrors();
        // One matching error is enough. The other errors taken with it do not show in the result.
        return std::ranges::any_of(errors, [&](const std::string& error) { return error.find(name) != error.npos; });
    }

    static model::UserProfile& MakeProfile() {
        // The factory has to be registered before the look-up below, which needs it to create the
        // profile.
        GameRegister::AddFactory<model::UserProfile>(controllers::UserProfileDao::CreateProfile);
        return Get<model::UserProfile>();
    }

    // Refers to the registry's own object, so what controllers change there is seen by the tests
    // without another look-up.
    model::UserProfile& profile = MakeProfile();
    SyncSpy sync;
};

/// The game's controllers and tables, and the local server in the same process, on the virtual clock.
class ControllersFixture : public TablesFixture {
protected:
    ControllersFixture() {
        // The server comes first, because its certificate file and its origin are read in the next
        // lines.
        server.Start();
        Application::Settings().caFile = server.CertificateFile();
        services::RegisterServices(server.Origin());
        net::AddConnectionFactories(protocol::DraskModuleContext::INSTANCE);

        // Settings, runs, profile and save point are loaded before the connection and the
        // handshake controller are initialized, so those start with the stored state.
        Get<controllers::GameSettingsDao>().RestoreGameSettings();
        Get<controllers::ChapterRunDao>().Load();
        Get<controllers::UserProfileDao>().Load();
        Get<controllers::SavePointDao>().Load();
        Get<net::MainConnection>().Initialize();
        Get<controllers::HandshakeController>().Init();
    }

    static controllers::CheckInController& CheckIns() { return Get<controllers::CheckInController>(); }
    static net::MainConnection& Main() { return Get<net::MainConnection>(); }

    /// Runs frames until every request has been answered.
    void Settle(double seconds = 60) {
        ASSERT_TRUE(RunUntil([] { return Main().IsIdle(); }, seconds));
    }

    /// Starts the game's way, and waits until the server has answered.
    void StartUp() {
        CheckIns().SendInitialCheckIn({Owner::Forever(), [this](const protocol::CheckInResponse&) { ++startUps; }});
        ASSERT_TRUE(RunUntil([this] { return startUps > 0; }, 60));
        // The check-in's answer alone does not mean that the connection is idle, so the remaining
        // requests are waited for too.
        Settle();
    }

    /// A run of the first chapter, stored as the game stores one.
    void StoreRun(int16_t coins, int stages = 1) {
        auto& runs = Get<controllers::ChapterRunDao>();
        protocol::ChapterRun run = protocol::ChapterRun::Of(profile);
        run.chapter = 1;
        run.timepoint = runs.TimePointNow();
        // Each stage gets the value 1 while the coins stay a single entry: `StoreRun(100, 3)`
        // gives stages {1, 1, 1} and coins {100}.
        run.stages = std::vector<int16_t>(stages, 1);
        run.coins = {coins};
        runs.Append(std::move(run));
        runs.Persist();
    }

    int ServerCoins() { return server.Controls().Profile().coins; }

    // The server keeps its data in a subfolder of its own, apart from the game's tables. The fixed
    // seed keeps its random choices the same from run to run.
    server::LocalServer server{{.dataFolder = dataFolder / "server", .seed = 1}};
    FeedbackSpy feedback;
    int startUps = 0;
};

}  // namespace zarn::test
