/*
 * Sends request bodies to a real GameServer held in the process and checks that it answers each
 * one legibly. Preparation builds one Requests object, whose constructor checks a player in and
 * keeps the issued token. The seeds and the runs then use that same object. Server state carries
 * over from input to input, so an answer may depend on the requests before it.
 */
#include <unistd.h>

#include "foundation/game_settings.h"
#include "foundation/network_utils.h"
#include "protocol/command_table.h"
#include "protocol/records.h"
#include "server/game_server.h"
#include "server/rules.h"
#include "tests/fuzz/fuzz_target.h"

namespace zarn::fuzz {
namespace {

using namespace net;
using server::Frames;
using server::GameServer;

// The first byte picks who sends the body and, for the seeds, the form it was written in.
enum Sender : uint8_t { kPlayer, kNewGuest, kStranger, kSenderCount };

std::filesystem::path ServerFolder() {
    // A memory-backed folder keeps the database's syncs from setting the pace.
    const std::filesystem::path shm = "/dev/shm";
    // mkdtemp writes the chosen name over the trailing X characters, so the path has to be a
    // mutable string that ends with them.
    std::string path = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                       "zarnfolk-fuzz-server-XXXXXX";
    if (!mkdtemp(path.data())) throw Error("Can't make the server's folder");
    return path;
}

struct Requests {
    Requests() {
        // The player must hold a token before the first input, or the player's requests would go
        // out with no more than a guest's headers.
        const Bytes first = Body(protocol::CheckInRequest{}, Frames::Form::Json);
        player[AuthHeader::USER_AUTH_TOKEN] =
            game.Answer({.headers = Guest("player"), .body = TextOf(first)}).issuedToken;
        if (player[AuthHeader::USER_AUTH_TOKEN].empty()) Fault("the first check-in issued no token");
    }

    ~Requests() {
        // The overload with an error code doesn't throw for a file system error, which must not
        // leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::map<AuthHeader, std::string> Guest(const std::string& login) const {
        using enum AuthHeader;
        return {{VERSION, std::to_string(NetworkUtils::versionFromString(GameSettings::PROTOCOL_VERSION))},
                {PLATFORM_ID, "10"},
                {PLATFORM_USER_ID, login},
                {PLATFORM_AUTH_TOKEN, rules.guestKey}};
    }

    Bytes Body(const BasicCommand& command, Frames::Form form) const {
        ChannelBuffer body;
        frames.Write(command, form, body);
        return BytesOf(body.readUtf8(body.readableBytes()));
    }

    /// Whatever the body, the server answers, and its answer is one the game can read.
    void Run(ByteSpan input) {
        if (input.empty()) return;
        std::map<AuthHeader, std::string> headers;
        // The stranger falls to the default branch and sends no headers at all. A first byte of 5
        // gives 5 % 3 = 2, the stranger; 4 gives a new guest, whose login is numbered so that no
        // two inputs share it.
        switch (input[0] % kSenderCount) {
            case kPlayer: headers = player; break;
            case kNewGuest: headers = Guest("guest" + std::to_string(++guests)); break;
            default: break;
        }
        GameServer::Reply reply;
        // Unlike in the reading targets, an exception is no refusal here: the server has to turn
        // bad input into a reply.
        try {
            reply = game.Answer({.headers = headers, .body = TextOf(input.subspan(1)), .origin = "https://fuzz"});
        } catch (const std::exception& e) {
            Fault(std::string("the server threw instead of answering: ") + e.what());
        }
        // Some requests, such as a registration for notifications, have no answer.
        if (reply.body.empty()) return;
        for (const Frames::Incoming& answer : frames.Read(reply.body))
            if (!answer.command)
                Fault("the server wrote an answer that can't be read: " + ByteArray::bytesToHex(BytesOf(reply.body)));
    }

    std::vector<Bytes> Seeds() const {
        std::vector<Bytes> seeds;
        ApplicationContext context{nullptr};
        protocol::DraskModuleContext::INSTANCE.init(context);
// The macro adds to the local list below, not to the global pointer of the same name. Command
// numbers from 1000 up are left out of the seeds.
#define ZARN_REQUEST(number, Type) \
    if (number < 1000) requests.push_back(std::make_shared<protocol::Type>());
        std::vector<CommandPtr> requests;
        ZARN_COMMANDS(ZARN_REQUEST)
#undef ZARN_REQUEST
        for (const CommandPtr& request : requests) {
            // Each request is seeded in both forms, so that mutations start from valid JSON and
            // from valid binary.
            seeds.push_back(Tagged(kPlayer, Body(*request, Frames::Form::Json)));
            seeds.push_back(Tagged(kPlayer, Body(*request, Frames::Form::Binary)));
        }
        seeds.push_back(Tagged(kNewGuest, Body(protocol::CheckInRequest{}, Frames::Form::Json)));
        seeds.push_back(Tagged(kStranger, Body(protocol::CheckInRequest{}, Frames::Form::Binary)));
        return seeds;
    }

    // Members are built in this order, and it matters: the server needs the folder, and the
    // player's headers take the guest key from the rules.
    const std::filesystem::path folder = ServerFolder();
    const server::Rules rules = server::Rules::Load();
    const Frames frames{0};
    GameServer game{folder, 1};
    std::map<AuthHeader, std::string> player = Guest("player");
    int guests = 0;
};

// Set by the target's prepare, so the seeds and runs may use it without a check only after that.
std::unique_ptr<Requests> requests;

}  // namespace

Target RequestsTarget() {
    return {
        .name = "requests",
        .about = "request bodies that reach the local server, from a player, a new guest and a stranger",
        .prepare = [] { requests = std::make_unique<Requests>(); },
        .seeds = [] { return requests->Seeds(); },
        .run = [](ByteSpan input) { requests->Run(input); },
    };
}

}  // namespace zarn::fuzz
