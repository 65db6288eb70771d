#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/transport/certificate.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace zarn::server {

class GameServer;
class TestControls;

/// The server's socket. It listens for as long as it lives.
class HttpsListener {
public:
    /// Port 0 takes a free one. Throws when the port is taken.
    HttpsListener(const Certificate& certificate, int port, GameServer& game, TestControls& controls);
    ~HttpsListener();

    int Port() const { return port_; }
    static std::string OriginOf(int port);

private:
    void Configure();
    void AddRoutes();
    void AnswerCommands(const httplib::Request& request, httplib::Response& response);
    void Stall(double seconds) const;

    GameServer& game_;
    TestControls& controls_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_;
    std::atomic<bool> isStopping_ = false;
    std::thread thread_;
};

}  // namespace zarn::server
