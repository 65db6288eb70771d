/*
 * Exercises the two parts that watch the server: the monitor, which turns exchange results into a
 * quality figure and a reachable flag, and the ping controller, which breaks long silences. Time
 * is fed in by hand through Tick or RunFor, so the thresholds are tested without real waiting.
 */
#include "net/monitor/network_monitor.h"

#include <gmock/gmock.h>

#include "net/monitor/ping_controller.h"
#include "tests/net/connection/scripted_server_fixture.h"

namespace zarn::test {
namespace {

using namespace net;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using NetworkMonitorTest = ScriptedServerFixture;

TEST_F(NetworkMonitorTest, SmoothsTheQualityAndAnnouncesOnlyChanges) {
    NetworkMonitor monitor;
    monitor.ServerReachableEvent.Subscribe(Owner::Forever(), [&](const ServerMonitorEvent& event) {
        outcomes.push_back(Format("{0} {1:0.###}", event.connectionStateChange, event.connectQuality));
    });
    monitor.Init();
    for (const bool success : {true, true, false, false, false, false, false, true, true}) {
        // Two results fall in each frame, and the later one counts by the time Tick runs.
        monitor.OnResult(!success, 0, "Replaced within the frame", false);
        monitor.OnResult(success, 0, "Bad gateway \n<HTML>a page", false);
        monitor.Tick(0);
    }
    // A failure multiplies the quality by 0.3 and a success moves it halfway to 1. The fourth
    // failure would give 0.0081 but is announced as 0, the fifth changes nothing and is not
    // announced, and the successes then give 0.5 and 0.75.
    EXPECT_THAT(outcomes, ElementsAre("Undefined 1", "Initial 1", "Connect 0.3", "Quality 0.09", "Quality 0.027",
                                      "Quality 0", "Connect 0.5", "Quality 0.75"));
    EXPECT_THAT(console.TakeErrors(), testing::Each(HasSubstr("errorMessage=Bad gateway, elapsed")));
}

TEST_F(NetworkMonitorTest, PingsTheServerWhenAskedToAndNoExchangeHasSpokenForIt) {
    auto& monitor = GameRegister::Get<NetworkMonitor>();
    GameRegister::Get<TickEngine>().Add(monitor);
    RunFor(10);
    monitor.OnResult(false, 0, "", false);
    RunFrames();
    // The failed result does not count against the server until ServerPingEnabled is set below.
    EXPECT_TRUE(monitor.IsServerReachable());
    settings.ServerPingEnabled = true;
    RunFor(14);
    EXPECT_FALSE(monitor.IsServerReachable());
    RunFor(2);
    EXPECT_TRUE(monitor.IsServerReachable());
    EXPECT_EQ(server.Requests().at(0).path, "/stats/ping/");

    Application::Settings().reachability = [] { return false; };
    EXPECT_FALSE(monitor.IsServerReachable());
    EXPECT_EQ(console.TakeErrors().size(), 1u);
}

TEST_F(NetworkMonitorTest, AQuietAuthorisedConnectionIsKeptAlive) {
    auto& pings = GameRegister::Get<PingController>();
    Main().Initialize();
    const auto sentDuring = [&](int passes) {
        const size_t before = server.Requests().size();
        for (int i = 0; i < passes; ++i) pings.Tick(3);
        Settle();
        return server.Requests().size() - before;
    };
    Ask(1);
    Settle();
    EXPECT_THROW(pings.Assign(Main()), Error);
    EXPECT_EQ(sentDuring(40), 0u);
    Main().SetSessionKey("token");
    // Each pass advances 3, so 14 passes come to 42 and bring no ping, while the next 15 bring
    // one. Without a session key, even the 40 passes above sent nothing.
    EXPECT_EQ(sentDuring(14), 0u);
    EXPECT_EQ(sentDuring(1 + 14), 1u);
    Ask(2);
    Settle();
    EXPECT_EQ(sentDuring(14), 0u);
    pings.ChangePingPeriod(GameSettings::PING_PERIOD_IN_CHAT);
    EXPECT_EQ(sentDuring(6), 3u);
}

}  // namespace
}  // namespace zarn::test
