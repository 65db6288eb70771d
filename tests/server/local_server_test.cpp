/*
 * Checks what in-process tests can't: the server behind a real HTTPS connection, and its stored
 * data after a sudden death. `OverHttps` starts a `LocalServer`, sends encoded commands with the
 * device's headers and decodes the body that returns, while `server.Controls()` spoils answers and
 * reads the resulting state. The `Storage` test works on a `GameServer` and its folder without a
 * network.
 */
#include "server/local_server.h"

#include <csignal>

#include <httplib.h>

#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;

class OverHttps : public test::ServerFixture {
protected:
    // Members are initialized before this body runs, so `server` is complete when it starts.
    OverHttps() { server.Start(); }

    // A new client for each call keeps no connection from before a `Stop`.
    httplib::Client Client() const {
        httplib::Client client(server.Origin());
        client.set_ca_cert_path(server.CertificateFile());
        return client;
    }

    httplib::Result Send(const BasicCommand& command) const {
        httplib::Headers headers;
        for (const auto& [header, value] : device.headers) headers.emplace(AuthHeaderX::RawHeaderName(header), value);
        return Client().Put("/zarn/android/main/0.2/", headers, BodyOf(command), "application/octet-stream");
    }

    // Null when no response arrived at all; `at(0)` throws if the body holds no command.
    CommandPtr AnswerTo(const BasicCommand& command) const {
        const httplib::Result result = Send(command);
        return result ? frames.Read(result->body).at(0).command : nullptr;
    }

    LocalServer server{{.dataFolder = dataFolder / "served", .seed = 1}};
};

TEST_F(OverHttps, AnswersInBytesAndIssuesAToken) {
    const httplib::Result answer = Send(Ping());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_EQ(answer->get_header_value("x-drk-user-token").size(), 64u);

    EXPECT_EQ(Client().Get("/zarn/android/stats/0.2/ping/")->status, 200);
    EXPECT_EQ(Client().Get("/zarn/report/error?code=401")->status, 200);
    EXPECT_EQ(Client().Put("/zarn/android/stats/0.2/record-event/", "{}", "application/json")->status, 200);
    EXPECT_EQ(Client().Get("/server.key")->status, 404);
    EXPECT_THAT(server.Controls().ConnectionReports(), testing::ElementsAre("code=401"));
    EXPECT_THAT(server.Controls().RecordedEvents(), testing::ElementsAre("{}"));
}

TEST_F(OverHttps, ComesBackOnItsPortWhichNobodyElseCanShare) {
    // The rival has its own folder, so the port is all that the two contend for.
    LocalServer rival({.dataFolder = dataFolder / "rival", .port = server.Port()});
    EXPECT_THAT([&] { rival.Start(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("the port is taken")));

    const std::string origin = server.Origin();
    server.Stop();
    EXPECT_FALSE(Send(Ping()));
    server.Start();
    EXPECT_EQ(server.Origin(), origin);
    EXPECT_TRUE(AnswerTo(Ping()));
}

TEST_F(OverHttps, ASpoiledAnswersCommandIsCarriedOut) {
    const auto rename = [](const std::string& name) {
        return Make<PlayerPrefsRequest>(PlayerPrefsRecord{.name = name});
    };
    server.Controls().DropNext();
    server.Controls().CorruptNext<PlayerPrefsRequest>();
    // The ping doesn't use up the pending drop, which waits for the rename. Likewise `TopRequest`
    // leaves the pending corruption for the second rename.
    EXPECT_TRUE(AnswerTo(Ping()));
    EXPECT_FALSE(Send(rename("dropped")));
    EXPECT_EQ(server.Controls().Profile().playerPrefs->name, "dropped");
    EXPECT_TRUE(AnswerTo(TopRequest()));
    EXPECT_FALSE(AnswerTo(rename("corrupted")));
    EXPECT_EQ(server.Controls().Profile().playerPrefs->name, "corrupted");
}

TEST_F(OverHttps, ADelayedAnswerWaitsForTheClock) {
    server.Controls().DelayNext(5);
    const double start = clock.MonotonicSeconds();
    std::atomic<bool> isAnswered = false;
    // `|| true` raises the flag even when the request fails, so the loop below can't run forever
    // on a failed call. The flag is declared before the thread, which joins before the flag is
    // destroyed.
    std::jthread caller([&] { isAnswered = Send(TopRequest()) || true; });
    while (!isAnswered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The answer is held until this clock has moved 5 seconds, so it must be advanced while
        // the caller is blocked: about 500 steps of 0.01.
        clock.Wait(0.01);
    }
    EXPECT_GE(clock.MonotonicSeconds() - start, 5);
}

using Storage = test::ServerFixture;

TEST_F(Storage, WhatWasAnsweredOutlivesAKill) {
    const auto playAndDie = [&] {
        GameServer doomed(dataFolder / "killed", 1);
        doomed.Answer({device.headers, BodyOf(CheckInFrom(device, {{.chapter = 1, .coins = {55}}}))});
        // SIGKILL can't be caught and no destructor runs, so the coins read below must have been
        // stored before `Answer` returned. `EXPECT_EXIT` runs this in a child process, and the
        // parent then opens the same folder.
        raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(GameServer(dataFolder / "killed", 1).ReadPlayer(0).profile.coins, rules.startingCoins + 55);
}

}  // namespace
}  // namespace zarn::server
