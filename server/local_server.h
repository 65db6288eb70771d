#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/test_controls.h"
#include "server/transport/certificate.h"

namespace zarn::server {

class GameServer;
class HttpsListener;

/// A stand-in for the game's server: HTTPS on the loopback address, served from threads of its own. Its time is
/// `Clock::Current()`, so in a test it must not outlive the engine.
class LocalServer {
public:
    struct Options {
        /// Holds the database and the certificate; made when missing.
        std::filesystem::path dataFolder;
        /// 0 takes a free one.
        int port = 0;
        /// Decides every roll. A fresh one when absent.
        std::optional<uint64_t> seed;
    };

    /// Throws when the tables, the database or the certificate can't be had.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    /// Returns once it is listening; after `Stop`, on the same port again. Throws when the port is taken.
    void Start();
    /// Waits for the commands being answered. Connections are refused from then on.
    void Stop();
    bool IsRunning() const { return listener_ != nullptr; }

    /// Known from the first `Start` on.
    int Port() const { return port_; }
    /// Such as "https://127.0.0.1:8443".
    std::string Origin() const;
    /// What a client must trust.
    const std::filesystem::path& CertificateFile() const { return certificate_.file; }

    TestControls& Controls() { return controls_; }

private:
    std::unique_ptr<GameServer> game_;
    Certificate certificate_;
    TestControls controls_;
    int port_;
    std::unique_ptr<HttpsListener> listener_;
};

}  // namespace zarn::server
