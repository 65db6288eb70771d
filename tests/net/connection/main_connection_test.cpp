/*
 * Drives the main connection against a scripted local server and checks what senders, listeners,
 * the player and the log get to see. A test scripts the coming answers, queues numbered requests
 * with Ask() and lets the connection run; each result ends up in outcomes as the sender heard it,
 * and in results as the transport code. Requests leave one by one, so scripted answers meet them
 * in order. Time is virtual except in StallingServerTest, where the client really waits.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/localization.h"
#include "engine/platform/http.h"
#include "engine/platform/protected_store.h"
#include "net/command/service_messages.h"
#include "net/http/header_authenticator.h"
#include "protocol/features/inbox.h"
#include "protocol/profile/profile_link.h"
#include "tests/net/connection/scripted_server_fixture.h"

namespace zarn::test {
namespace {

using namespace net;
using namespace protocol;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

class MainConnectionTest : public ScriptedServerFixture {
protected:
    MainConnectionTest() {
        Main().Initialize();
        Main().OnResult.Subscribe(Owner::Forever(),
                                  [this](const auto&, HttpErrorEnum code, int, int) { results.push_back(code); });
    }

    /// The short names of the last request's authentication headers.
    std::string LastHeaderNames() const {
        std::vector<std::string> names;
        // A copy, so that the headers stay valid whatever list Requests() gives out.
        const httplib::Request last = server.Requests().back();
        for (const auto& [name, value] : last.headers) {
            // Cuts off the six characters of the prefix. The comparison is case-sensitive, so it
            // counts on the names arriving in lower case.
            if (name.starts_with("x-drk-")) names.push_back(name.substr(6));
        }
        return Join(names, " ");
    }

    void HandOutToken() {
        Script(
            [](const auto&, httplib::Response& response) { response.set_header("X-DRK-User-Token", "user-secret"); });
        // The token comes as a header of an ordinary answer, so some request has to be made to get
        // it. Its outcome is cleared to let the tests start with an empty list.
        Ask(0);
        Settle();
        outcomes.clear();
    }

    // Transport codes from OnResult in order of arrival. They can differ from what the sender
    // hears: a response without an answer in it is OK here and NET_NO_RESPONSE there.
    std::vector<HttpErrorEnum> results;
};

TEST_F(MainConnectionTest, ATokenReplacesTheCredentialsUntilTheServerRefusesIt) {
    const std::string everything =
        "device device-model device-os device-platform platform platform-token platform-user version";
    HandOutToken();
    // The last request is the one that fetched the token, so it still went out with the full
    // credentials.
    EXPECT_EQ(LastHeaderNames(), everything);
    EXPECT_EQ(server.Requests().back().get_header_value("x-drk-version"), ToText(0x01020205));

    // Sets the authenticator up again with the stored token, which from here on stands in for the
    // platform's credentials.
    Main().InitializeAuthenticator();
    Ask(1);
    Settle();
    EXPECT_EQ(LastHeaderNames(), "device user-token version");
    EXPECT_EQ(server.Requests().back().get_header_value("x-drk-user-token"), "user-secret");

    ErrorResponse refusal;
    refusal.errCode = static_cast<int>(ErrorEnum::UNAUTHORIZED);
    // The refusal is a command inside a response with status 200, not an HTTP status.
    ScriptRaw(200, Frame(refusal));
    Main().Post(LinkProfileRequest{});
    Settle();
    // This is the refused request itself: it still has the token, and linking a profile adds the
    // device's details. Losing the token shows in the request after it.
    EXPECT_EQ(LastHeaderNames(), "device device-model device-os device-platform user-token version");

    Ask(2);
    Settle();
    EXPECT_EQ(LastHeaderNames(), everything);
    // The plus sign has to arrive as it is, not encoded.
    EXPECT_EQ(server.Requests().back().get_header_value("x-drk-platform-token"), "guest-key+");
    EXPECT_THAT(console.Text(), AllOf(Not(HasSubstr("user-secret")), Not(HasSubstr("guest-key"))));
}

TEST_F(MainConnectionTest, ATokenThatNoHeaderCouldCarryIsNeitherTakenNorSent) {
    HandOutToken();
    HeaderAuthenticator& headers = *Main().Authenticator();
    // A line break would end the header and turn the rest into a second one. The update is
    // dropped, and the earlier token stays both in the authenticator and in the store.
    headers.UpdateAuthHeaders({{"x-drk-user-token", "forged\r\nx-drk-platform: 9"}});
    EXPECT_EQ(headers.Get(AuthHeader::USER_AUTH_TOKEN), "user-secret");
    EXPECT_EQ(ProtectedStore::Get(kUserTokenKey), "user-secret");

    // One stored before is left out, and the request goes with the platform's credentials instead.
    ProtectedStore::Set(kUserTokenKey, "stored\nsecret");
    Main().InitializeAuthenticator();
    Ask(1);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("1: OK"));
    EXPECT_THAT(LastHeaderNames(), HasSubstr("platform-token"));
}

TEST_F(MainConnectionTest, RequestsGoOutOneAtATimeAndInOrder) {
    // Keeps every exchange open for a while, so that two at once would be noticed.
    Http::SetVirtualDelay(0.2);
    for (int number = 1; number <= 3; ++number) Ask(number);
    int mostInFlight = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled while the queue runs and kept as a maximum, since nothing is in flight any more
        // once the connection is idle.
        mostInFlight = std::max(mostInFlight, Http::ExchangesInFlight());
        return Main().IsIdle();
    }));
    EXPECT_EQ(mostInFlight, 1);
    EXPECT_THAT(outcomes, ElementsAre("1: OK", "2: OK", "3: OK"));
}

TEST_F(MainConnectionTest, PushesOnEitherSideOfTheAnswerReachTheirListeners) {
    Main().Listen<InboxNotification>({Owner::Forever(), [&](const auto&) { outcomes.push_back("inbox"); }});
    Main().Listen<BasicCommand>({Owner::Forever(), [&](const auto&) { outcomes.push_back("any"); }});
    Script([&](const auto&, httplib::Response& response) {
        // One body can hold several frames in a row; here the answer stands between two pushes.
        response.body = Frame(InboxNotification{}) + response.body + Frame(InboxNotification{});
    });
    Ask(1);
    Settle();
    // Frames are handled in the order of the body. The listener for BasicCommand hears all three
    // of them, the answer included, and before the more specific receiver does.
    EXPECT_THAT(outcomes, ElementsAre("any", "inbox", "any", "1: OK", "any", "inbox"));
}

TEST_F(MainConnectionTest, OnlyALateForegroundRequestShowsTheSpinner) {
    std::vector<int> lags;
    Main().OnLag.Subscribe(Owner::Forever(),
                           [&](const auto&, int milliseconds, int) { lags.push_back(milliseconds / 100); });
    Http::SetVirtualDelay(1);
    // Sent as a background request: after 0.8 s there is still no spinner, though the foreground
    // request below has one after 0.6 s.
    Ask(1, Main(), true);
    RunFor(0.8);
    EXPECT_FALSE(shown.loading);
    Settle();
    // Lag is announced at about 500, 700 and 900 ms, in tenths of a second here; the answer at 1 s
    // ends the series.
    EXPECT_THAT(lags, ElementsAre(5, 7, 9));

    Ask(2);
    RunFor(0.4);
    EXPECT_FALSE(shown.loading);
    RunFor(0.2);
    EXPECT_TRUE(shown.loading);
    Settle();
    EXPECT_FALSE(shown.loading);
}

TEST_F(MainConnectionTest, EveryFailureGetsItsCodeAndTheQueueGoesOn) {
    using enum ErrorEnum;
    using Code = HttpErrorEnum;
    const std::string url = settings.SERVER_MAIN.Url;
    const auto trusted = Application::Settings().caFile;
    // The length of 14 is given because the text contains zero bytes, at the first of which it
    // would otherwise end. The header announces command 1 with 7 bytes of payload, and 7 follow,
    // so the frame is complete and it is the content that cannot be read.
    const std::string shortEnvelope(
        "\xDF\0\1\x40\0\0\7"
        "\0\2\0\x7F\0\0\0",
        14);
    // A row spoils one exchange through arrange, then names the code the sender hears and the one
    // OnResult reports. A 200 can fail too: an HTML page is searched for its gateway error, plain
    // text asks for a reconnect, and a body without a frame is a runtime error. In the last two
    // rows the transport is fine, but neither a default TestResponse nor a frame cut to 12 bytes
    // counts as the answer.
    const struct {
        std::function<void()> arrange;
        ErrorEnum error;
        Code code;
    } failures[] = {
        {[&] { Application::Settings().caFile.clear(); }, NET_CONNECT_ERROR, Code::REQUEST_ERROR},
        {[&] { Http::SetVirtualDelay(25); }, NET_CONNECT_ERROR, Code::REQUEST_TIMEOUT},
        {[&] { settings.SERVER_MAIN.Url = "https://127.0.0.1:1/"; }, NET_CONNECT_ERROR, Code::REQUEST_ERROR},
        {[&] { settings.SERVER_MAIN.Url = "file://" + trusted.string(); }, NET_CONNECT_ERROR, Code::REQUEST_ERROR},
        {[&] { ScriptRaw(200, "<html>502 Bad Gateway</html>", "Text/html"); }, NET_CONNECT_ERROR,
         Code::BAD_GATEWAY_502},
        {[&] { ScriptRaw(200, "Sign in to the hotel", "text/plain"); }, NET_CONNECT_ERROR, Code::RECONNECT_ACTION},
        {[&] { ScriptRaw(404); }, NET_CONNECT_ERROR, Code::NOT_FOUND_404},
        {[&] { ScriptRaw(500); }, NET_CONNECT_ERROR, Code::HTTP_STATUS_CODE},
        {[&] { ScriptRaw(200, "no frame at all"); }, NET_RUNTIME_ERROR, Code::RUNTIME_ERROR},
        {[&] { ScriptRaw(200, shortEnvelope); }, NET_RUNTIME_ERROR, Code::DESERIALIZATION_EXCEPTION},
        {[&] { ScriptRaw(200, Frame(TestResponse{})); }, NET_NO_RESPONSE, Code::OK},
        {[&] { ScriptRaw(200, Frame(TestResponse{}).substr(0, 12)); }, NET_NO_RESPONSE, Code::OK},
    };
    for (const auto& failure : failures) {
        // The distance from the start of the array is the row's index, so a failed check tells
        // which row it was.
        SCOPED_TRACE(&failure - failures);
        outcomes.clear();
        results.clear();
        shown.toasts.clear();
        failure.arrange();
        Ask(1);
        Ask(2);
        // The settings are put back after both requests are queued but before the queue runs on.
        // The first has already started under the broken ones, while the second, still waiting,
        // must find them repaired. After Settle() it would be too late, and the second would fail
        // as well.
        Http::SetVirtualDelay(0);
        settings.SERVER_MAIN.Url = url;
        Application::Settings().caFile = trusted;
        Settle();
        EXPECT_THAT(outcomes, ElementsAre(Format("1: {0}", failure.error), "2: OK"));
        EXPECT_THAT(results, ElementsAre(failure.code, Code::OK));
        // The list is emptied for each row, so this also says that one failure shows one toast.
        EXPECT_THAT(shown.toasts, ElementsAre(Localization::Translate("NetworkError")));
        EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("MAIN HTTP FAILED")));
    }
    // The dump is the short envelope from above byte for byte, with its header at position 0 of
    // 14.
    EXPECT_THAT(console.Text(), HasSubstr("headerIx=0/14, dump=DF00014000000700020"
                                          "07F000000"));
}

/// A server that really keeps the client waiting, on the clock of the world.
class StallingServerTest : public ScriptedServerFixture {
protected:
    StallingServerTest() {
        // In milliseconds, so the server's pause of one second is well beyond it.
        settings.MainHttpTimeout = 300;
        Main().Initialize();
        Http::SetWaitsOnVirtualClock(false);
    }

    void SettleInRealTime() {
        // A limit in real time, so a queue that gets stuck fails the test and doesn't hang it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Main().IsIdle() && std::chrono::steady_clock::now() < end) {
            engine.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Main().IsIdle());
    }
};

TEST_F(StallingServerTest, AnAnswerLaterThanTheTimeOutIsAConnectErrorAndTheQueueGoesOn) {
    std::vector<HttpErrorEnum> results;
    Main().OnResult.Subscribe(Owner::Forever(),
                              [&](const auto&, HttpErrorEnum code, int, int) { results.push_back(code); });
    // Delays just the first answer; the second request gets the usual one and proves that the
    // queue recovers.
    Script([](const auto&, httplib::Response&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
    Ask(1);
    Ask(2);
    SettleInRealTime();
    EXPECT_THAT(outcomes, ElementsAre("1: NET_CONNECT_ERROR", "2: OK"));
    EXPECT_THAT(results, ElementsAre(HttpErrorEnum::REQUEST_TIMEOUT, HttpErrorEnum::OK));
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(HasSubstr("REQUEST_TIMEOUT, details DraskPlatformHttpClient failed")));
}

TEST_F(MainConnectionTest, ACommandThatCannotBeWrittenFailsAlone) {
    Main().Send<TestResponse>(AbstractRequest{}, {},
                              {Owner::Forever(), [&](ErrorEnum code) { outcomes.push_back(EnumName(code)); }});
    // The failure isn't reported from within Send(): the callback runs later, when the queue is
    // processed, so a sender needn't expect to be called back at once.
    EXPECT_TRUE(outcomes.empty());
    Ask(2);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("NET_RUNTIME_ERROR", "2: OK"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Invalid command type")));
}

TEST_F(MainConnectionTest, TheEmulatedDropComesOnceEveryThirtyFiveSeconds) {
    const auto drop = [&] { Main().emulateIOExeption(); };
    const auto dropped = ThrowsMessage<Error>("Emulate main connect IO exception");
    EXPECT_NO_THROW(drop());
    clock.Wait(35);
    // Exactly 35 s is not yet enough, it has to be more. This call doesn't restart the wait
    // either, as the drop comes 0.01 s later.
    EXPECT_NO_THROW(drop());
    clock.Wait(0.01);
    EXPECT_THAT(drop, dropped);
    // The drop itself starts the next 35 s, so a call right after it passes.
    EXPECT_NO_THROW(drop());
    clock.Wait(35.01);
    EXPECT_THAT(drop, dropped);
}

TEST_F(MainConnectionTest, ASevereFailureCancelsTheQueueButNotWhatItsCallbackSendsAndIsReported) {
    // Reports go to the same scripted server, where they can be found among its requests.
    settings.ConnectionReportUrl = server.Origin();
    Main().ErrorPopupEnabled = false;
    ScriptRaw(401);
    TestRequest first;
    first.sentFromBackground = true;
    Main().Send<TestResponse>(first, {}, {Owner::Forever(), [&](ErrorEnum) {
                                              // Sent while the failure is being handled, and
                                              // followed by an exception. Neither may cost the new
                                              // request its place: just the ones that were waiting
                                              // when the failure came are cancelled.
                                              Ask(4);
                                              throw Error("A careless callback");
                                          }});
    Ask(2);
    Ask(3);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("2: NET_CANCELED", "3: NET_CANCELED", "4: OK"));
    // ErrorPopupEnabled is off, so even a severe failure stays quiet.
    EXPECT_TRUE(shown.toasts.empty());
    EXPECT_THAT(server.Requests(), Contains(testing::Field(&httplib::Request::target,
                                                           "/error?code=401&version=1.2.2.5&platform=11&env=PROD")));
}

TEST_F(MainConnectionTest, EveryWaitingSenderHearsOfASevereFailureThoughTheToastBreaks) {
    settings.ConnectionReportUrl = server.Origin();
    // Showing the toast throws, in the middle of handling the failure. The waiting senders must
    // still be told, and the report must still go out.
    shown.toastsBreak = true;
    ScriptRaw(401);
    Ask(1);
    Ask(2);
    Ask(3);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("1: NET_CONNECT_ERROR", "2: NET_CANCELED", "3: NET_CANCELED"));
    const auto reported = [&] {
        return std::ranges::any_of(server.Requests(),
                                   [](const auto& sent) { return sent.target.find("code=401") != std::string::npos; });
    };
    // The report travels apart from the queue, so an idle connection doesn't mean that it has
    // arrived; it gets up to 5 s more.
    EXPECT_TRUE(RunUntil(reported, 5));
    EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("The toast broke")));
}

TEST_F(MainConnectionTest, ABadEnvelopeOrAThrowingCallbackSpoilsNothingElse) {
    HttpProtoCommand unreadable;
    unreadable.encoding = static_cast<HttpProtoEncoding>(2);
    // The unreadable envelope stands in front of the real answer, which must still be found behind
    // it.
    Script([&](const auto&, httplib::Response& response) { response.body = Frame(unreadable, false) + response.body; });
    Main().Send<TestResponse>(TestRequest{},
                              {Owner::Forever(), [](const auto&) { throw Error("A careless callback"); }});
    Ask(2);
    Settle();
    // Both troubles arise after the transport has done its work, so both exchanges count as OK.
    EXPECT_THAT(results, ElementsAre(HttpErrorEnum::OK, HttpErrorEnum::OK));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Unsupported encoding type 2"),
                                                  HasSubstr("response handler failed on TestResponse")));
}

TEST_F(MainConnectionTest, TokensInCommandsNeverReachTheLog) {
    Application::Settings().isDevelopmentBuild = true;
    LinkProfileRequest request;
    request.platformToken = "top-secret";
    LinkProfileResponse response;
    response.token = "top-secret";
    std::string malformed = Frame(response);
    // Overwrites the quote that closes the token with a line break. The length stays the same, so
    // the frame still fits its header, but the JSON is broken and the error has the token in its
    // reach.
    malformed.replace(malformed.find("secret\"") + 6, 1, "\n");
    // The token has to stay out of the log when the answer is read, when it fails to parse, and
    // when a frame without any payload behind it causes the failure.
    for (const std::string& body :
         {Frame(response), malformed, Frame(response) + std::string("\xDF\0\1\x40\0\0\0", 7)}) {
        ScriptRaw(200, body);
        Main().Post(request);
    }
    Settle();
    EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("DESERIALIZATION_EXCEPTION")));
    // Dumps are written in hexadecimal, so the token is looked for in that form too.
    EXPECT_THAT(console.Text(), AllOf(Not(HasSubstr("top-secret")),
                                      Not(HasSubstr(ByteArray::bytesToHex(StringUtils::GetBytes("top-secret"))))));
}

TEST_F(MainConnectionTest, AnOutdatedGameKeepsSendingThePlayerToTheStore) {
    std::vector<std::string> opened;
    Application::Settings().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    OutdatedVersionNotification outdated;
    outdated.version = 0x01020206;
    ScriptRaw(200, Frame(outdated));
    Main().Post(Ping{});
    RunFor(0.5);
    ASSERT_EQ(shown.dialogs.size(), 1u);
    shown.dialogs[0].confirm();
    EXPECT_THAT(opened, ElementsAre(identity.GetAppUrl()));
    // Confirming opens the store and brings the dialog up again, so the player cannot get past it.
    EXPECT_EQ(shown.dialogs.size(), 2u);
    EXPECT_THAT(console.Text(), HasSubstr("required '1.2.2.6' or higher"));
}

}  // namespace
}  // namespace zarn::test
