#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "controllers/tutorial_controller.h"
#include "engine/platform/files.h"
#include "server/local_server.h"
#include "tests/support/temporary_data_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/local_game.h"

namespace zarn::test {

/// The whole game and the local server, played by script lines as the scenarios are. The tests start at the menus, so
/// the tutorial race that comes before them is done on both installations and on the account they use.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        CompleteTutorials();
        game.AddCommands(driver);
    }

    void Run(std::string_view script) { driver.Run(script); }
    /// Starts the game and waits until the runner page, where every start ends, has settled.
    void StartAtMenus() {
        game.Start();
        Run("until RunnerPage/Play 30\nwait 1");
    }
    server::TestControls& Server() { return game.Server().Controls(); }

    void CompleteTutorials() const {
        constexpr std::pair<const char*, const char*> kDevices[] = {{"first", "0123456789abcdef0123456789abcdef"},
                                                                    {"second", "fedcba9876543210fedcba9876543210"}};
        for (const auto& [device, identifier] : kDevices) {
            const std::filesystem::path installation = folder.dataFolder / device;
            WriteFileAtomically(installation / "device-id", identifier);
            nlohmann::json done;
            for (const std::string_view login : {std::string_view(identifier), std::string_view("alice")})
                done[std::string(controllers::TutorialController::kPrefsTutorialKey).append(login)] = 1;
            WriteFileAtomically(installation / "preferences.json", done.dump());
        }
    }

    TemporaryDataFolder folder;
    drive::LocalGame game{folder.dataFolder, 1};
    drive::Driver driver;
};

}  // namespace zarn::test
