/*
 * Sends real requests to servers on the local machine and checks the outcome, the bytes and the
 * time-outs of each exchange. An exchange is sent, frames are run, and its state is then read; on
 * the virtual clock a frame waits for the real answer, so one frame is usually enough. The
 * listener keeps the requests it received, which shows what did or didn't leave the client. The
 * last test runs an engine on the real clock instead, where work has to go on between frames.
 */
#include "engine/platform/http.h"

#include "engine/platform/application.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http_listener.h"
#include "tests/support/temporary_data_folder.h"

namespace zarn::test {
namespace {

using namespace std::string_literals;

/// Takes connections and never says a word.
class SilentPort {
public:
    // Binding also starts listening, so the system completes connections, but no server loop runs
    // to read or answer them.
    SilentPort() { port_ = server_.bind_to_any_port("127.0.0.1"); }
    std::string Url(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_;
};

// The data folder is the first base, so it exists before the engine starts and is removed after
// the engine has ended.
class HttpTest : protected TemporaryDataFolder, public EngineFixture {
protected:
    HttpState OutcomeOf(HttpRequest request) {
        HttpExchange exchange(std::move(request));
        exchange.Send();
        RunFrames();
        return exchange.State();
    }
};

TEST_F(HttpTest, APutCarriesExactlyItsBytesAndHeadersAndEndsWithinAVirtualFrame) {
    const HttpListener server([](const httplib::Request& request, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        response.status = 422;
        response.set_header("X-Token", "first");
        response.set_header("X-Token", "second");
        response.body = request.body;
    });
    // The `s` suffix keeps the zero byte, which a plain C string would end at. Two mebibytes on
    // top make the body too large for a single small write.
    const std::string body = "a\0\xff"s + std::string(2 << 20, 'b');
    HttpExchange exchange({HttpMethod::Put, server.Origin() + "/x", {{"x-name", "value"}, {"x-empty", ""}}, body});
    exchange.Send();
    EXPECT_EQ(exchange.State(), HttpState::Processing);
    RunFrames();

    ASSERT_EQ(exchange.State(), HttpState::Finished);
    EXPECT_EQ(exchange.Response()->status, 422);
    // Names are looked up in lower case, and of two headers with the same name the first is kept.
    EXPECT_EQ(exchange.Response()->headers.at("x-token"), "first");
    // Compared inside EXPECT_TRUE so that a failure doesn't print two mebibytes.
    EXPECT_TRUE(exchange.Response()->body == body);
    const httplib::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.get_header_value("x-name"), "value");
    EXPECT_FALSE(request.has_header("Content-Type"));
    EXPECT_FALSE(request.has_header("Expect"));
}

TEST_F(HttpTest, UnsafeRequestsAreNeverSentAndRedirectsAreNotFollowed) {
    const HttpListener server([](const auto&, httplib::Response& response) { response.set_redirect("/elsewhere"); });
    // In turn: a scheme other than the web's, no scheme at all, a line break in a header's value,
    // and one in a header's name. A break would otherwise start a header line of its own.
    const HttpRequest refused[] = {
        {.url = "file:///etc/passwd"},
        {.url = server.Origin().substr("http://"s.size())},
        {.url = server.Origin(), .headers = {{"x-a", "1\r\nx-b: 2"}}},
        {.url = server.Origin(), .headers = {{"x-a\nx-b", "1"}}},
    };
    for (const HttpRequest& request : refused) EXPECT_EQ(OutcomeOf(request), HttpState::Error) << request.url;
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_EQ(OutcomeOf({.url = server.Origin()}), HttpState::Finished);
    // A followed redirect would show up here as a second request.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, TellsAConnectTimeOutFromARequestTimeOut) {
    const SilentPort silent;
    // With https the silence falls into the TLS handshake, which still counts as connecting. With
    // plain http the connection is made and the answer is what fails to come. A refused port is
    // neither, just an error.
    EXPECT_EQ(OutcomeOf({.url = silent.Url("https"), .connectTimeoutMs = 100}), HttpState::ConnectionTimedOut);
    EXPECT_EQ(OutcomeOf({.url = silent.Url("http"), .timeoutMs = 500}), HttpState::TimedOut);
    EXPECT_EQ(OutcomeOf({.url = "http://127.0.0.1:1"}), HttpState::Error);
}

TEST_F(HttpTest, AnUnknownCertificateIsRefusedUntilItIsTrusted) {
    const SelfSignedCertificate identity;
    const HttpListener server([](const auto&, auto&) {}, &identity);
    const std::string url = server.Origin();

    EXPECT_EQ(OutcomeOf({.url = url}), HttpState::Error);
    // The setting takes effect for the next request, without a new engine.
    Application::Settings().caFile = dataFolder / "server.pem";
    identity.Save(Application::Settings().caFile);
    EXPECT_EQ(OutcomeOf({.url = url}), HttpState::Finished);
}

TEST_F(HttpTest, ADelayHoldsTheAnswerBackOrTimesItOut) {
    const HttpListener server;
    Http::SetVirtualDelay(3);
    HttpExchange patient({.url = server.Origin()});
    HttpExchange hasty({.url = server.Origin(), .timeoutMs = 2000});
    patient.Send();
    hasty.Send();

    RunFor(2.5);
    // Both requests have reached the server: the delay holds back the answer, not the sending. At
    // 2.5 seconds the 2-second limit has passed but the 3-second delay hasn't; at 3.1 it has.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(patient.State(), HttpState::Processing);
    EXPECT_EQ(hasty.State(), HttpState::TimedOut);
    RunFor(0.6);
    EXPECT_EQ(patient.State(), HttpState::Finished);
}

TEST_F(HttpTest, AnUnheldRequestOutlivesItsOwnerWhileADestroyedExchangeIsAbandoned) {
    const HttpListener server;
    Lifetime owner;
    int answers = 0;
    const auto count = [&](const HttpExchange&) { ++answers; };
    Http::Send({.url = server.Origin()}, {owner, count});
    Http::Send({.url = server.Origin()}, {Owner::Forever(), count});
    // This temporary exchange is destroyed at the end of the statement, before a frame runs, and
    // so never reaches the server.
    HttpExchange({.url = server.Origin()}).Send();
    owner.End();

    RunFrames(2);
    EXPECT_EQ(server.Requests().size(), 2u);
    // The request of the ended owner is still delivered, but its callback is dropped.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Http::ExchangesInFlight(), 0);
    Http::Send({.url = server.Origin()});  // Still in flight when the engine ends.
}

// A frame on software GL may take a tenth of a second; a TLS exchange needs several steps, which must not wait for
// a frame each.
TEST(HttpOnTheRealClock, AnExchangeGoesOnBetweenFrames) {
    const TemporaryDataFolder folder;
    const SelfSignedCertificate identity;
    Application::Settings().caFile = folder.dataFolder / "server.pem";
    identity.Save(Application::Settings().caFile);
    // Atomic because the server sets it on a thread of its own while the test waits for it.
    std::atomic<bool> answered = false;
    const HttpListener server(
        [&](const auto&, httplib::Response& response) {
            response.body = "answer";
            answered = true;
        },
        &identity);
    Engine engine({.seed = 1});
    HttpExchange exchange({.url = server.Origin()});
    exchange.Send();
    engine.RunFrame();

    // No frame runs in this loop, so the request can arrive only if the exchange moves on by
    // itself. It gives up after about ten seconds.
    for (int i = 0; i < 1000 && !answered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(answered) << "no request reached the server between frames";
    for (int i = 0; i < 100 && exchange.State() == HttpState::Processing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine.RunFrame();
    }
    ASSERT_EQ(exchange.State(), HttpState::Finished);
    EXPECT_EQ(exchange.Response()->body, "answer");
}

}  // namespace
}  // namespace zarn::test
