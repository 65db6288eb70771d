/*
 * Runs two client connection classes against a hand-worked TCP peer on the loopback interface. The
 * peer writes raw frames, whole, split or damaged, and the client's default listener folds the id
 * of each command it hears into one number, which tests wait on to check content and order
 * together. Shared tests run for both classes; the last two cover how each one keeps a connection
 * alive and finds out that it has ended. Real sockets need real waiting, whereas ping periods pass
 * on the fixture's clock.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "foundation/logging/logger.h"
#include "foundation/string_utils.h"
#include "net/codec/record_serializer.h"
#include "net/command/service_messages.h"
#include "net/socket/runnable_client_connection.h"
#include "net/socket/socket_client_connection.h"
#include "protocol/command_table.h"
#include "protocol/features/diagnostics.h"
#include "protocol/profile/profile_link.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using namespace net;
using namespace protocol;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kPatience = 20'000;  // Milliseconds.
constexpr int kPingId = 100;
constexpr int kPongId = 1100;

// A login response whose key defaults to session; the fixture registers it as command 9000 so that
// the peer can send it.
struct Welcome : AbstractResponse, BasicEnterAccount {
    ZARN_COMMAND(Welcome, AbstractResponse, kTestcase);
    ZARN_FIELD(key, std::string, DefaultText<"session">);
    std::string getSessionKey() const override { return key; }
};
ZARN_DEFINE_COMMAND(Welcome)

bool Eventually(const std::function<bool()>& condition) {
    // Polls about once a millisecond, up to 20,000 times. The condition is called again after the
    // loop, so it must bear repeated calls even once it has held.
    for (int waited = 0; waited < kPatience && !condition(); ++waited) std::this_thread::sleep_for(1ms);
    return condition();
}

/// The server's end of a real TCP connection, worked by hand.
class Peer {
public:
    Peer() {
        // The port is left at zero, so the system picks a free one, and getsockname reads back
        // which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        HangUp();
        close(listener_);
    }

    void Accept() {
        // Drops an earlier connection first, otherwise its descriptor would leak when client_ is
        // overwritten.
        HangUp();
        pollfd waiting{listener_, POLLIN};
        ASSERT_EQ(poll(&waiting, 1, kPatience), 1);
        client_ = accept(listener_, nullptr, nullptr);
    }
    // The exchange leaves -1 behind, so a second hang-up cannot close a descriptor number that has
    // since been reused.
    void HangUp() { close(std::exchange(client_, -1)); }
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE would end
    // the test process.
    void Write(const std::string& bytes) const { send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The number of the next command; -1 when none comes.
    int NextCommand(int patience = kPatience) const {
        pollfd waiting{client_, POLLIN};
        Bytes bytes(CommandHeader::kSize);
        // recv gives 0 when the client has closed, so -1 stands for a closed connection as well as
        // for silence.
        if (poll(&waiting, 1, patience) != 1 || recv(client_, bytes.data(), bytes.size(), MSG_WAITALL) <= 0) return -1;
        ChannelBuffer buffer(bytes);
        const CommandHeader header = BinaryCommandHeaderUtils::readHeader(buffer);
        bytes.resize(header.length);
        // The body is read and dropped, which leaves the stream at the start of the next frame for
        // the next call.
        recv(client_, bytes.data(), bytes.size(), MSG_WAITALL);
        return header.commandId;
    }

    int port = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
};

template <class Client>
class SocketClientsTest : public EngineFixture {
protected:
    SocketClientsTest() {
        DraskModuleContext::INSTANCE.init(context);
        RegisterCommand<Welcome>(context.serializer, 9000);
        // Appends a decimal digit: after ids 1 and 2 heard is 12, and id 3 makes it 123. A lost,
        // repeated or reordered command therefore changes the number, provided ids stay between 1
        // and 9.
        client.setDefaultCommandListener([this](const AbstractCommand& command) { heard = heard * 10 + command.id; });
    }

    void Connect() {
        // The listening socket's backlog lets connect finish before Accept is called, so one
        // thread can do both in turn.
        ASSERT_TRUE(client.connect());
        peer.Accept();
    }

    std::string Frame(const BasicCommand& command) {
        const Bytes frame = client.serializeToByteArray(command);
        return {frame.begin(), frame.end()};
    }
    std::string Digit(int digit) {
        TestResponse command;
        command.id = digit;
        return Frame(command);
    }
    bool Hears(int64_t digits) {
        return Eventually([&] { return heard == digits; });
    }

    VorlaLogger log;
    ApplicationContext context{nullptr};
    Peer peer;
    std::atomic<int64_t> heard = 0;
    // Declared last: it needs peer.port when built, and it is destroyed before the members its
    // listener and references reach.
    Client client{"127.0.0.1", peer.port, std::make_shared<FakeRequest>(), std::make_shared<FakeResponse>(),
                  log,         context};
};

using Clients = testing::Types<SocketClientConnection, RunnableClientConnection>;
TYPED_TEST_SUITE(SocketClientsTest, Clients);

TYPED_TEST(SocketClientsTest, SplitAndJoinedFramesArriveInOrder) {
    this->Connect();
    const std::string split = this->Digit(3);
    // Two whole frames and the first three bytes of a third arrive in one write; the client must
    // deliver 1 and 2 and keep the fragment.
    this->peer.Write(this->Digit(1) + this->Digit(2) + split.substr(0, 3));
    ASSERT_TRUE(this->Hears(12));
    for (const char byte : split.substr(3)) {
        // The pause makes it likely that the client reads the bytes one by one.
        this->peer.Write({byte});
        std::this_thread::sleep_for(1ms);
    }
    FakeResponse large;
    large.id = 4;
    large.comment.assign(5000, 'x');
    this->peer.Write(this->Frame(large));
    EXPECT_TRUE(this->Hears(1234));

    EXPECT_TRUE(this->client.send(TestRequest{}));
    EXPECT_EQ(this->peer.NextCommand(), 51);
}

TYPED_TEST(SocketClientsTest, NeitherStrayBytesNorBadFramesLoseThePlace) {
    // The length is passed explicitly because the literal holds zero bytes, which would otherwise
    // end the string early.
    const std::string unknown("\xDF\0\3\x40\0\0\2..", 9);
    const std::string tooShort("\xDF\x04\x1B\x40\0\0\1.", 8);
    // A listener that throws must not stop the reading. It also takes TestRequest away from the
    // default listener, which would have added its id 0 and made the total 1203.
    this->client.addCommandListener(TestRequest{}.getClassName(),
                                    [](const auto&) { throw Error("A careless listener"); });
    this->Connect();
    this->peer.Write(this->Digit(1) + "\1\2\3" + this->Digit(2) + unknown + tooShort + this->Frame(Pong{}) +
                     this->Frame(TestRequest{}) + this->Digit(3));
    ASSERT_TRUE(this->Hears(123));

    const std::vector<std::string> errors = this->console.TakeErrors();
    // The three stray bytes together yield one complaint, not one each.
    EXPECT_THAT(errors, Contains(HasSubstr("IllegalCommandHeader! available")).Times(1));
    for (const char* text :
         {"serializer for command: 3", "in deserialization", "not an AbstractCommand", "A careless listener"}) {
        EXPECT_THAT(errors, Contains(HasSubstr(text)));
    }
}

TYPED_TEST(SocketClientsTest, AListenerMayReconnectAndListenersSurviveIt) {
    EXPECT_FALSE(this->client.send(TestRequest{}));
    EXPECT_THAT(this->console.TakeErrors(), testing::ElementsAre("Not connected"));
    this->client.addCommandListener(TestRequest{}.getClassName(), [this](const auto&) { this->client.connect(); });
    EXPECT_THROW(this->client.addCommandListener(TestRequest{}.getClassName(), {}), Error);

    this->Connect();
    // The 9 was sent on the connection the listener abandons, so it must not be heard; if it were,
    // the total would become 91 instead of 1.
    this->peer.Write(this->Frame(TestRequest{}) + this->Digit(9));
    // The old connection is closed, which reads as -1; the new one is already waiting for Accept.
    EXPECT_EQ(this->peer.NextCommand(), -1);
    this->peer.Accept();
    this->peer.Write(this->Digit(1));
    EXPECT_TRUE(this->Hears(1));
    this->client.close();
    EXPECT_EQ(this->peer.NextCommand(), -1);
}

TYPED_TEST(SocketClientsTest, TracesAndDumpsKeepTokensOut) {
    VorlaLoggerFactoryImpl::createFactory().withTraceEnabled();
    LinkProfileResponse link;
    link.id = 1;
    link.token = "top-secret";
    this->Connect();
    // The stray bytes force error reports around the frame that holds the token, on top of the
    // trace output.
    this->peer.Write("\1" + this->Frame(link) + "\1" + this->Digit(2));
    ASSERT_TRUE(this->Hears(12));
    this->console.TakeErrors();
    EXPECT_THAT(this->console.Text(), HasSubstr("commandData"));
    // The token is looked for in hex, the form in which its bytes would appear in a dump.
    EXPECT_THAT(this->console.Text(),
                testing::Not(HasSubstr(ByteArray::bytesToHex(StringUtils::GetBytes(link.token)))));
}

using WaitingClientTest = SocketClientsTest<SocketClientConnection>;

TEST_F(WaitingClientTest, KeepsEachLoginAliveAndNoticesAHangUp) {
    // The second round reuses the same client, so the ping has to start again after a reconnect.
    for (const int logins : {1, 2}) {
        SCOPED_TRACE(logins);
        Connect();
        peer.Write(Frame(Welcome{}) + Frame(FakeRequest{}));
        EXPECT_EQ(peer.NextCommand(), kPongId);
        EXPECT_EQ(client.getSessionKey(), "session");
        clock.Wait(5.1);
        EXPECT_EQ(peer.NextCommand(), kPingId);
        peer.HangUp();
        // Nothing is sent here: this client notices the closed connection without having to write
        // to it.
        EXPECT_TRUE(Eventually([&] { return !client.connected(); }));
    }
    console.TakeErrors();
}

using PollingClientTest = SocketClientsTest<RunnableClientConnection>;

TEST_F(PollingClientTest, PingsAfterItsOwnSilenceAndSoLearnsOfAHangUp) {
    Connect();
    peer.Write(Frame(FakeRequest{}) + Digit(1));
    EXPECT_EQ(peer.NextCommand(), kPongId);
    ASSERT_TRUE(Hears(1));
    clock.Wait(9);
    // Incoming traffic does not postpone the ping. The client last sent at 0, hears this at 9, and
    // still pings once the clock reaches 10.1.
    peer.Write(Digit(2));
    EXPECT_EQ(peer.NextCommand(50), -1);
    clock.Wait(1.1);
    EXPECT_EQ(peer.NextCommand(), kPingId);

    peer.HangUp();
    EXPECT_TRUE(Eventually([&] {
        // Each try moves the clock on far enough for another ping. The first write after a hang-up
        // can still succeed in TCP, so more than one may be needed before sending fails.
        clock.Wait(10);
        return !client.connected();
    }));
    EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("Can't send")));
}

}  // namespace
}  // namespace zarn::test
