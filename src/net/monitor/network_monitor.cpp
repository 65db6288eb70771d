/*
 * Keeps the last known reachability and a smoothed quality, and emits an event when they change.
 * Samples come from callers of OnResult or from the monitor's own timed checks; either way they
 * wait in one slot under the lock until Tick takes them up in ProcessPing. Only that slot is
 * guarded, so the remaining state belongs to the thread that ticks.
 */
#include "net/monitor/network_monitor.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "net/command/error_enum.h"

namespace zarn::net {
namespace {

// A success moves the quality half-way to 1; a failure keeps 30 percent of it.
constexpr double kSuccessPingWeight = 0.5;
constexpr double kFailedPingWeight = 0.7;
constexpr double kSnapMargin = 0.01;
constexpr double kLeastQualityChange = 1e-7;

double Smoothed(double quality, bool success) {
    const double next =
        success ? quality * (1 - kSuccessPingWeight) + kSuccessPingWeight : quality * (1 - kFailedPingWeight);
    // Without the snap, repeated halving would only creep towards 1. From 0, successes give 0.5,
    // 0.75, 0.875, 0.9375, 0.9688, 0.9844 and then 1; from 1, failures give 0.3, 0.09, 0.027 and
    // then 0.
    if (next > 1 - kSnapMargin) return 1;
    return next < kSnapMargin ? 0 : next;
}

std::string_view BeforeHtml(std::string_view message) {
    // Only the message is lowered, so the pattern must stay in lower case. Taking each letter as
    // unsigned char keeps std::tolower within its valid range for bytes above 127.
    const auto tag = std::ranges::search(message, std::string_view("<html>"), {},
                                         [](unsigned char letter) { return std::tolower(letter); });
    if (tag.empty()) return message;
    const std::string_view before(message.begin(), tag.begin());
    // If only white space comes before the tag, npos + 1 wraps to 0 and the result is empty.
    return before.substr(0, before.find_last_not_of(" \t\r\n\f\v") + 1);
}

std::string PingError(const HttpExchange& ping) {
    // An empty result means success, and PingServer relies on that. Without a response, the
    // state's name stands in for a missing error message.
    if (!ping.Response()) {
        const std::string reason = ping.ErrorMessage().empty() ? EnumName(ping.State()) : ping.ErrorMessage();
        return Format("{0} ({1})", ErrorEnum::NET_RUNTIME_ERROR, reason);
    }
    return ping.Response()->IsSuccess() ? "" : Format("Invalid Status Code '{0}'", ping.Response()->status);
}

}  // namespace

std::string ServerPingResult::ToString() const {
    // The split has to yield at least four parts, which are reordered: a, b, c, d come out as
    // "b/c/a d".
    const std::vector<std::string> date = Split(DateTimeUtils::formatShortDate(time), "- ");
    return Format("ServerPingResult{{time={0}, success={1}, errorMessage={2}, elapsed={3} ms, monitored={4}}}",
                  Format("{1}/{2}/{0} {3}", date[0], date[1], date[2], date[3]), success, errorMessage, elapsed,
                  monitored);
}

// Starting the clock here makes the first check wait a full interval.
NetworkMonitor::NetworkMonitor() : serverCheckTime_(Time::RealTime()) {}

void NetworkMonitor::Init() {
    connectQuality_ = Application::IsInternetReachable() ? 1 : 0;
    ServerReachableEvent.Emit({IsServerReachable(), connectQuality_, ConnectionStateChange::Undefined});
}

void NetworkMonitor::Tick(float) {
    // Runs first, so that a check made without a ping is processed in the same tick.
    CheckServer();
    ProcessPing();
}

bool NetworkMonitor::IsServerReachable() const {
    // With pings enabled but no sample yet, the server counts as reachable.
    return Application::IsInternetReachable() &&
           (!GameSettings::Current().ServerPingEnabled || lastSuccess_.value_or(true));
}

void NetworkMonitor::OnResult(bool success, double elapsed, std::string_view errorMessage, bool monitored) {
    const std::scoped_lock lock(mutex_);
    // Replaces a sample that no tick has taken yet, so two results between ticks count as one.
    unprocessed_ = {DateTimeUtils::LocalNow(), success, std::string(BeforeHtml(errorMessage)), elapsed, monitored};
}

void NetworkMonitor::CheckServer() {
    const GameSettings& settings = GameSettings::Current();
    // The flag keeps a ping slower than the interval from being joined by a second one.
    if (pingInFlight_ || Time::RealTime() - serverCheckTime_ < settings.NetworkMonitorInterval) return;
    serverCheckTime_ = Time::RealTime();
    if (settings.ServerPingEnabled) return PingServer();
    const bool online = Application::IsInternetReachable();
    OnResult(online, 0, online ? "" : "Internet Not Reachable", true);
}

void NetworkMonitor::PingServer() {
    const GameSettings& settings = GameSettings::Current();
    const std::string& base = settings.SERVER_MAIN.StatsUrl;
    // The 64-bit factor keeps large values from overflowing before the clamp: 3,000,000 seconds
    // are capped at 2,147,483,647 ms, and a negative time-out becomes 0.
    const auto timeout = std::clamp<int64_t>(settings.ServerPingTimeout * int64_t{1000}, 0, INT32_MAX);
    const auto onDone = [this, startTime = Time::RealTime()](const HttpExchange& ping) {
        pingInFlight_ = false;
        const std::string error = PingError(ping);
        OnResult(error.empty(), (Time::RealTime() - startTime) * 1000, error, true);
    };
    // Set before Send, so that a handler run during the call could still clear it; set afterwards,
    // the flag would stay up and block later checks.
    pingInFlight_ = true;
    Http::Send({.url = base + (base.ends_with('/') ? "ping/" : "/ping/"), .timeoutMs = static_cast<int>(timeout)},
               {this, onDone});
}

void NetworkMonitor::ProcessPing() {
    std::unique_lock lock(mutex_);
    const std::optional<ServerPingResult> sample = std::exchange(unprocessed_, {});
    // Released before logging and emitting, so a listener may call OnResult without a deadlock.
    lock.unlock();
    if (!sample) return;
    // A real exchange is as good as a check.
    if (!sample->monitored) serverCheckTime_ = Time::RealTime();

    const std::optional<bool> previous = std::exchange(lastSuccess_, sample->success);
    const double oldQuality = connectQuality_;
    // The first sample sets the quality to 1 or 0 outright instead of blending with the guess from
    // Init.
    connectQuality_ = previous ? Smoothed(oldQuality, sample->success) : sample->success;

    using enum ConnectionStateChange;
    const ConnectionStateChange change = !previous ? Initial : *previous != sample->success ? Connect : Quality;
    // A steady state stays silent: at quality 1 another success changes nothing, so there is
    // neither a log line nor an event.
    if (change == Quality && std::abs(connectQuality_ - oldQuality) <= kLeastQualityChange) return;

    const std::string line =
        Format("NetworkMonitor: {0}, connectQuality={1:0.0000}, stateChange={2}", *sample, connectQuality_, change);
    sample->success ? MobileLogger::log(line) : MobileLogger::logError(line, true);
    ServerReachableEvent.Emit({sample->success, connectQuality_, change});
}

}  // namespace zarn::net
