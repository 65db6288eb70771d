#pragma once

#include <gtest/gtest.h>

#include "server/local_server.h"
#include "tests/support/temporary_data_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/local_game.h"

namespace zarn::test {

/// The whole game and the local server, played by script lines as the scenarios are.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() { game.AddCommands(driver); }

    void Run(std::string_view script) { driver.Run(script); }
    server::TestControls& Server() { return game.Server().Controls(); }

    TemporaryDataFolder folder;
    drive::LocalGame game{folder.dataFolder, 1};
    drive::Driver driver;
};

}  // namespace zarn::test
