/*
 * Runs the local server as a console program until SIGINT or SIGTERM arrives. The command line
 * overwrites the default options, then `Serve` starts the server and sleeps until a signal comes.
 * Leaving `Serve` destroys the server, so a stop by signal is an orderly one that exits with 0.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/application.h"
#include "server/local_server.h"

namespace {

constexpr int kDefaultPort = 8443;

// Blocked before any thread starts, so that only the wait in `Serve` receives them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const zarn::server::LocalServer::Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    zarn::server::LocalServer server(options);
    server.Start();
    fmt::print("listening on {}\n", server.Origin());
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for this line
    // might not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    zarn::server::LocalServer::Options options{
        .dataFolder = zarn::Application::DefaultDataFolder("zarnfolk") / "server", .port = kDefaultPort};
    CLI::App app("A local stand-in for Zarnfolk's server. It listens on the loopback address only.");
    app.add_option("--data-dir", options.dataFolder, "Where the profiles and server.pem are kept")
        ->capture_default_str();
    app.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    try {
        app.parse(argc, argv);
        Serve(options);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // Asking for help is also an exception derived from `std::exception`, so it must be caught
        // first or it would be reported as a failure.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnfolk-server: {}\n", error.what());
        return 1;
    }
}
