/*
 * Checks the race connection, which talks binary to its own path but borrows the main connection's
 * token, and the messenger that repeats requests over it. The main connection is initialised first
 * in both tests. Delays and retries run on virtual time, so outcomes can be compared to the
 * second.
 */
#include <gmock/gmock.h>

#include "engine/platform/http.h"
#include "net/connection/pvp_connection.h"
#include "net/connection/reliable_messenger.h"
#include "tests/net/connection/scripted_server_fixture.h"

namespace zarn::test {
namespace {

using namespace net;
using namespace protocol;
using ::testing::ElementsAre;

using RaceConnectionTest = ScriptedServerFixture;

TEST_F(RaceConnectionTest, SpeaksBinaryUnderTheMainConnectionsTokenAndShowsNoSpinner) {
    Main().Initialize();
    auto& races = GameRegister::Get<PvpConnection>();
    Main().SetSessionKey("token");
    Http::SetVirtualDelay(1);
    Ask(7, races);
    // Late enough for the main connection to have shown its spinner, and just before the answer at
    // 1 s.
    RunFor(0.9);
    EXPECT_FALSE(shown.loading);
    RunFor(0.2);
    EXPECT_THAT(outcomes, ElementsAre("7: OK"));
    const httplib::Request request = server.Requests().at(0);
    EXPECT_EQ(request.path, "/races/");
    EXPECT_EQ(request.get_header_value("x-drk-user-token"), "token");
    // Behind the 7 bytes of header come 12 of payload, with the request's number in the last one.
    EXPECT_EQ(request.body.substr(7), std::string(11, '\0') + '\7');
}

TEST_F(RaceConnectionTest, TheMessengerRetriesOnlyFailuresToConnectAndReportsOnce) {
    Main().Initialize();
    // The messenger gets 4 attempts, 10 s apart. A 502 after 3 s is thus repeated at 10 and
    // answered at 13. With a delay of 15 s a second request leaves at 10, yet the first one's
    // answer at 15 counts. Four failures of 1 s end at 30 + 1 = 31, and without any answer it
    // gives up at 4 * 10 = 40. A response without an answer isn't repeated.
    const struct {
        std::vector<int> statuses;
        double delay;
        std::string outcome;
        size_t sends;
    } cases[] = {
        {{}, 0, "OK at 0", 1},
        {{502}, 3, "OK at 13", 2},
        {{}, 15, "OK at 15", 2},
        {{200}, 0, "NET_NO_RESPONSE at 0", 1},
        {{502, 502, 502, 502}, 1, "NET_CONNECT_ERROR at 31", 4},
        {{}, 100, "NET_CONNECT_ERROR at 40", 4},
    };
    for (const auto& [statuses, delay, outcome, sends] : cases) {
        outcomes.clear();
        const size_t before = server.Requests().size();
        for (const int status : statuses) ScriptRaw(status);
        Http::SetVirtualDelay(delay);
        // The start is captured as the callback is made, so times count from the sending.
        const auto note = [&, start = Time::RealTime()](ErrorEnum code) {
            outcomes.push_back(Format("{0} at {1:0}", code, Time::RealTime() - start));
        };
        // The messenger is a temporary, gone after this statement, while its retries go on.
        ReliableBaseHttpMessenger(GameRegister::Get<PvpConnection>(), Owner::Forever(), 4, 10)
            .Send<TestResponse>(TestRequest{}, {Owner::Forever(), [&](const auto& answer) { note(answer.ErrEnum()); }},
                                {Owner::Forever(), note});
        // Runs well past the last possible report at 40 s, so a second one would show up in
        // outcomes.
        RunFor(70);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_EQ(server.Requests().size() - before, sends) << outcome;
    }
    EXPECT_THAT(console.TakeErrors(), testing::Each(testing::HasSubstr("PVP HTTP FAILED")));
}

}  // namespace
}  // namespace zarn::test
