/*
 * Reads the command line into the options, then checks, configures and runs the game until the
 * engine's loop returns. Parsing and playing are caught apart, so a bad command line exits with 2
 * and a failure while starting or playing with EXIT_FAILURE, each after a message on stderr.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"

namespace {

using namespace zarn;

#ifdef ZARNFOLK_DEVELOPMENT_BUILD
constexpr app::BuildKind kBuildKind = app::BuildKind::Development;
#else
constexpr app::BuildKind kBuildKind = app::BuildKind::Release;
#endif

struct Options {
    std::filesystem::path dataFolder = app::DefaultDataFolder();
    std::string server;
    std::filesystem::path caFile;
};

// The arguments are checked and the settings stored before the engine is made, and the window and
// audio are set up before the first scene loads. The engine is a local, so if a later step throws,
// it is destroyed before main prints the reason.
void Play(const Options& options) {
    app::CheckArguments(options.server);
    app::ConfigureApplication(options.dataFolder, options.caFile, kBuildKind);
    Engine engine;
    Engine::Install<Window>(WindowOptions{.title = "Zarnfolk"});
    Audio::OpenDevice();
    app::StartGame(options.server);
    engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Zarnfolk: races against recorded rivals, and a campaign of monster waves.");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the game keeps the player's data")
        ->capture_default_str();
    commandLine.add_option("--server", options.server, "The game server, such as https://127.0.0.1:8443");
    // A path that is no existing file is refused during parsing, so it ends with 2 and never
    // reaches Play.
    commandLine.add_option("--ca-file", options.caFile, "A PEM file of certificates to trust besides the system's")
        ->check(CLI::ExistingFile);
    commandLine.set_version_flag("--version",
                                 fmt::format("zarnfolk {}{}", app::kVersion,
                                             kBuildKind == app::BuildKind::Development ? ", a development build" : ""),
                                 "Says the version, and whether this is a development build");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive as CLI::Success, which derives from ParseError, so this
        // handler has to stand before the next one.
        return commandLine.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "zarnfolk: {}\n", error.what());
        return 2;
    }
    try {
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnfolk: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
