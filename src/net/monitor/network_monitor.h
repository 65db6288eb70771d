#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "foundation/timing/date_time_utils.h"
#include "foundation/timing/tick_engine.h"

namespace zarn::net {

/// `Undefined` comes from `Init`, `Initial` with the first sample, `Connect` when reachability flips.
ZARN_ENUM(ConnectionStateChange, Undefined = -1, Initial, Connect, Quality);

struct ServerMonitorEvent {
    bool connected = false;
    double connectQuality = 0;
    ConnectionStateChange connectionStateChange = ConnectionStateChange::Undefined;
};

/// One piece of evidence about the server.
struct ServerPingResult {
    DateTime time;  ///< Local.
    bool success = false;
    std::string errorMessage;
    double elapsed = 0;      ///< Milliseconds.
    bool monitored = false;  ///< From the monitor's own check, not from an exchange.

    std::string ToString() const;
};

/// Knows whether the server can be reached, and how well, from the game's exchanges and from checks in between.
class NetworkMonitor : public Object, public ITickable {
public:
    NetworkMonitor();

    void Init();
    void Tick(float deltaTime) override;

    /// Unless the server asks to be pinged, this is only whether the device has a network.
    bool IsServerReachable() const;
    /// From 0 to 1.
    double GetConnectQuality() const { return connectQuality_; }

    /// Records a sample; the next tick takes the newest. Any thread may call it.
    void OnResult(bool success, double elapsed, std::string_view errorMessage, bool monitored);

    Event<const ServerMonitorEvent&> ServerReachableEvent;

private:
    void CheckServer();
    void PingServer();
    void ProcessPing();

    std::mutex mutex_;
    std::optional<ServerPingResult> unprocessed_;  // Under the lock.
    std::optional<bool> lastSuccess_;
    double serverCheckTime_;
    double connectQuality_ = 0;
    bool pingInFlight_ = false;
};

}  // namespace zarn::net
