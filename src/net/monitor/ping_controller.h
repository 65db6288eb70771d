#pragma once

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "foundation/game_settings.h"
#include "foundation/timing/tick_engine.h"

namespace zarn::net {

class IConnection;

/// Pings a connection that has been quiet, since the server can push only in the body of an answer.
class PingController : public Object, public ITickable {
public:
    /// Starts the connection's quiet period afresh, and watches it from now on.
    void Reset(IConnection& connection);
    /// In seconds, which in effect are rounded up.
    void ChangePingPeriod(float pingPeriod);
    /// Watches a connection from now on; one that is watched already is refused.
    void Assign(IConnection& connection);
    void SendAllPing();

    void Tick(float deltaTime) override;

private:
    static constexpr float kPassInterval = 1;  // Seconds.

    void SendPing(Ref<IConnection> connection);

    OrderedMap<Ref<IConnection>, float> countdowns_;  // In passes.
    float untilNextPass_ = kPassInterval;
    float pingPeriod_ = GameSettings::PING_PERIOD;
};

}  // namespace zarn::net
