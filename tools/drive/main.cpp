#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "tools/drive/driver.h"

using namespace zarn;

namespace {

struct Options {
    std::string script;
    std::string dataFolder;
    uint64_t seed = 1;
};

void Play(const Options& options) {
    const std::optional<std::string> script = ReadFile(options.script);
    if (!script) throw Error("cannot read the script");
    Application::Settings().dataFolder = options.dataFolder;
    VirtualClock clock;
    Engine engine({.clock = &clock, .seed = options.seed});
    drive::Driver driver;
    driver.Run(*script);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Zarnfolk by a script, on a virtual clock. docs/driving.md lists the commands.");
    commandLine.add_option("script", options.script, "The script to play")->required();
    commandLine.add_option("--data-dir", options.dataFolder, "Where the game keeps its data");
    commandLine.add_option("--seed", options.seed, "For the game's random numbers");
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    CLI11_PARSE(commandLine, argc, argv);

    // Pictures need no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", options.script, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
