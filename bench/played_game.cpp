/*
 * Sets up and drives a whole game for the benchmarks, and reads the process's memory figures. The
 * constructor writes the returning player's files before it creates the LocalGame on the same
 * folder, then gives the driver the game's commands, through which the later script lines act.
 */
#include "bench/played_game.h"

#include <fstream>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "controllers/tutorial_controller.h"
#include "engine/core/console.h"
#include "engine/platform/files.h"

namespace zarn::bench {
namespace {

constexpr std::string_view kDevice = "first";
constexpr std::string_view kDeviceId = "0123456789abcdef0123456789abcdef";

}  // namespace

void MarkTutorialDone(const std::filesystem::path& dataFolder) {
    const std::filesystem::path installation = dataFolder / kDevice;
    WriteFileAtomically(installation / "device-id", std::string(kDeviceId));
    nlohmann::json done;
    // The preference key ends in the device id, so it must be the same id as in the device-id
    // file.
    done[std::string(controllers::TutorialController::kPrefsTutorialKey).append(kDeviceId)] = 1;
    WriteFileAtomically(installation / "preferences.json", done.dump());
}

PlayedGame::PlayedGame() {
    MarkTutorialDone(folder.dataFolder);
    game = std::make_unique<drive::LocalGame>(folder.dataFolder, 1);
    game->AddCommands(driver);
    Console::SetEcho(Console::Echo::Problems);
}

PlayedGame::~PlayedGame() {
    // The game goes first, while the driver and the data folder still exist.
    game.reset();
}

void PlayedGame::StartAtMenus() {
    game->Start();
    Run("allow \"CreatePet is disabled!\"\nuntil RunnerPage/Play 30\nwait 1");
}

void PlayedGame::EnterFirstFight() {
    Run(drive::kEnterFirstFight);
}

double ResidentMebibytes() {
    // The first two fields are total and resident pages: 25,600 resident pages of 4096 bytes make
    // 100 MiB. If the file can't be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMebibytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd, not in uordblks, so the sum
    // needs both.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace zarn::bench
