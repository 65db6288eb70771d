#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "tests/support/temporary_data_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/local_game.h"

namespace zarn::bench {

/// The whole game and the local server in this process, on the virtual clock, for a returning player whose tutorial
/// race is behind it, so that every start ends at the menus. Played by script lines, as the scenarios are.
class PlayedGame {
public:
    PlayedGame();
    ~PlayedGame();

    /// Starts the server and the game, and waits until the runner page has settled.
    void StartAtMenus();
    void Run(std::string_view script) { driver.Run(script); }
    /// The first fight of the first chapter, its ability picked: the hero stands in the first room with its monsters.
    void EnterFirstFight();

    test::TemporaryDataFolder folder;
    drive::Driver driver;
    std::unique_ptr<drive::LocalGame> game;
};

/// Readies a data folder for a returning player whose tutorial race is behind them, on the installation "first".
void MarkTutorialDone(const std::filesystem::path& dataFolder);

/// Resident memory of this process, in MiB.
double ResidentMebibytes();
/// What the allocator has handed out and not had back, in MiB, whether or not it is resident.
double HeapMebibytesInUse();

}  // namespace zarn::bench
