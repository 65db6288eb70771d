/*
 * Shows a red or a yellow sign according to the server's reachability and connection quality, and
 * nothing while both are good. `OnStarted` reads the monitor once and then subscribes to its
 * event; both paths go through `StatusOf` and `Display`.
 */
#include "ui/core/network_indicator.h"

#include "foundation/game_register.h"
#include "net/monitor/network_monitor.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

/// Small enough to fit between the top bar and the play pages' corner buttons; the sign fills most of its disc.
constexpr float kSignSize = 62;
constexpr float kSignShare = 0.62f;

}  // namespace

View NetworkIndicator::Layout() {
    return kit::Part<NetworkIndicator>(
               "NetworkIndicator",
               [](NetworkIndicator& self) -> Views {
                   // The icon is 62 * 0.62, about 38 units, and 1.18 times that is about 45, so
                   // even the swollen sign is narrower than its disc.
                   const auto sign = [](std::string name, Color color) {
                       return kit::Pulsing(kit::Icon(std::move(name), "signal", kSignSize * kSignShare).Tint(color),
                                           1.18f, 0.4f);
                   };
                   return {kit::Shape("NetworkProblem", DiscArt{}, palette::kDim)
                               .Add({sign("Lost", palette::kRed).Bind(self.redIcon),
                                     sign("Poor", palette::kYellow).Bind(self.yellowIcon)})
                               .Hidden()
                               .Bind(self.background)};
               })
        .Size(kSignSize, kSignSize);
}

// Being unreachable outweighs any quality. Each bound belongs to the better status: 0.5 is
// PERIODIC_PROBLEM and 0.75 is NORMAL.
NetworkIndicator::Status NetworkIndicator::StatusOf(bool reachable, double connectQuality) {
    constexpr double kGoodQuality = 0.75;
    constexpr double kBearableQuality = 0.5;
    if (!reachable || connectQuality < kBearableQuality) return Status::NETWORK_ERROR;
    return connectQuality < kGoodQuality ? Status::PERIODIC_PROBLEM : Status::NORMAL;
}

void NetworkIndicator::OnStarted() {
    auto& monitor = GameRegister::Get<net::NetworkMonitor>();
    // Without this first reading, a problem that already exists would stay hidden until the next
    // event.
    Display(StatusOf(monitor.IsServerReachable(), monitor.GetConnectQuality()));
    monitor.ServerReachableEvent.Subscribe(this, [this](const net::ServerMonitorEvent& event) {
        Display(StatusOf(event.connected, event.connectQuality));
    });
}

void NetworkIndicator::Display(Status status) {
    background->SetActive(status != Status::NORMAL);
    redIcon->SetActive(status == Status::NETWORK_ERROR);
    yellowIcon->SetActive(status == Status::PERIODIC_PROBLEM);
}

}  // namespace zarn::ui
