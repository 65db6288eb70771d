/*
 * Joins the game logic to an HTTPS listener that can be stopped and started again while the same
 * `GameServer` stays in place.
 */
#include "server/local_server.h"

#include "server/game_server.h"
#include "server/transport/https_listener.h"

namespace zarn::server {

LocalServer::LocalServer(const Options& options)
    : game_(std::make_unique<GameServer>(options.dataFolder, options.seed.value_or(RandomSource::FreshSeed()))),
      certificate_(Certificate::In(options.dataFolder)),
      controls_(*game_),
      port_(options.port) {}

// `listener_` is declared last and so destroyed first, while the game and the controls it was
// given still exist.
LocalServer::~LocalServer() = default;

void LocalServer::Start() {
    if (IsRunning()) return;
    listener_ = std::make_unique<HttpsListener>(certificate_, port_, *game_, controls_);
    // Replaces a requested 0 with the port actually taken, which a later start then reuses.
    port_ = listener_->Port();
}

void LocalServer::Stop() {
    listener_.reset();
}

std::string LocalServer::Origin() const {
    return HttpsListener::OriginOf(port_);
}

}  // namespace zarn::server
