/*
 * Plays one script from the command line and tells by the exit code whether it went through. main
 * settles the options and the seed, and Play builds the game and the driver and runs the script.
 * Failures in Play arrive as exceptions, which main prints with the script's name and the seed, so
 * that the run can be repeated.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "tools/drive/driver.h"
#include "tools/drive/local_game.h"

using namespace zarn;

namespace {

/// A new folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnfolk-drive-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the path is taken from it only
        // afterwards.
        if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the process.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Options {
    std::string script;
    std::string dataFolder;
    uint64_t seed = 1;
    // Seconds here, as on the command line; Play turns them into the clock's milliseconds.
    int64_t startTime = VirtualClock::kDefaultStart / 1000;
    bool developmentBuild = false;
};

void Play(const Options& options) {
    // Read before anything is built, so a wrong path fails at once.
    const std::optional<std::string> script = ReadFile(options.script);
    if (!script) throw Error("cannot read the script");
    // Without a folder of its own a script starts as a new player, and leaves nothing behind.
    const TemporaryFolder scratch;
    // Declared after the folder and before the driver: destruction runs backwards, so the driver
    // goes first, then the game, and the folder is removed once nothing uses it.
    drive::LocalGame game(options.dataFolder.empty() ? scratch.Path() : std::filesystem::path(options.dataFolder),
                          options.seed, options.startTime * 1000);
    drive::Driver driver;
    game.AddCommands(driver);
    // Has to be set before Start, which passes it on when it configures the application.
    if (options.developmentBuild) game.buildKind = app::BuildKind::Development;
    game.Start();
    driver.Run(*script);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays Zarnfolk by a script, on a virtual clock. docs/driving.md lists the commands.");
    commandLine.add_option("script", options.script, "The script to play")->required();
    commandLine.add_option("--data-dir", options.dataFolder, "Where the game keeps its data");
    commandLine.add_option("--seed", options.seed,
                           "For the game's random numbers; ZARNFOLK_SEED when not given, else 1");
    commandLine.add_option(
        "--start-time", options.startTime,
        "Where the virtual clock starts, in Unix seconds; go on later than the last run on the data");
    commandLine.add_flag("--development-build", options.developmentBuild,
                         "Plays the game as a development build, which the game's build option makes");
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    // Returns from main by itself on a wrong option or after --help.
    CLI11_PARSE(commandLine, argc, argv);
    // ./test draws a seed for each run and hands it to every scenario this way.
    const char* seedFromTest = std::getenv("ZARNFOLK_SEED");
    // Asks whether the option was given instead of comparing its value, so an explicit "--seed 1"
    // still wins over the environment. An empty variable counts as not set.
    if (commandLine.count("--seed") == 0 && seedFromTest && *seedFromTest) {
        const std::optional<uint64_t> seed = TryParse<uint64_t>(seedFromTest);
        if (!seed) {
            fmt::print(stderr, "ZARNFOLK_SEED is not a seed: {}\n", seedFromTest);
            return EXIT_FAILURE;
        }
        options.seed = *seed;
    }

    // Pictures need no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} (--seed {}): {}\n", options.script, options.seed, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
