/*
 * Counts down the passes until each watched connection is due for a ping. Tick makes a pass about
 * once a second and pings authorized connections whose count has run out; Reset starts a count
 * afresh.
 */
#include "net/monitor/ping_controller.h"

#include "engine/core/error.h"
#include "net/command/service_messages.h"
#include "net/connection/connection.h"

namespace zarn::net {

void PingController::Reset(IConnection& connection) {
    countdowns_[connection] = pingPeriod_;
}

void PingController::Assign(IConnection& connection) {
    if (countdowns_.contains(Ref<IConnection>(connection))) throw Error("The connection is watched already");
    countdowns_[connection] = pingPeriod_;
}

void PingController::ChangePingPeriod(float pingPeriod) {
    pingPeriod_ = pingPeriod;
    for (auto& [connection, countdown] : countdowns_) countdown = pingPeriod;
}

void PingController::SendAllPing() {
    for (const auto& [connection, countdown] : OrderedMap(countdowns_)) {
        if (connection) SendPing(connection);
    }
}

void PingController::Tick(float deltaTime) {
    untilNextPass_ -= deltaTime;
    if (untilNextPass_ > 0 || countdowns_.empty()) return;
    untilNextPass_ = kPassInterval;
    // Walks a copy, since sending may lead back to Reset or Assign and change the map.
    for (const auto& [connection, countdown] : OrderedMap(countdowns_)) {
        // A period of 2.5 runs 1.5, 0.5, -0.5, so the third pass pings. Unauthorized connections
        // keep their count.
        if (connection && connection->IsAuthorized() && --countdowns_[connection] <= 0) SendPing(connection);
    }
}

void PingController::SendPing(Ref<IConnection> connection) {
    connection->Post(Ping{});
    Reset(*connection);
}

}  // namespace zarn::net
