/*
 * Turns the frames of a request's body into answer frames. `Answer` reads the commands, `Serve`
 * identifies the caller and finds the handler, `Run` carries the command out in a transaction, and
 * `Refuse` builds the answer when it is declined. A command works on a `Call` with its own copy of
 * the player, which is saved when the handler succeeds and dropped when it throws. The public
 * methods defined here hold `turn_`, and it is recursive because they also call one another.
 */
#include "server/game_server.h"

#include "config/resources/resource_manager.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "foundation/network_utils.h"
#include "net/command/service_messages.h"
#include "server/features/features.h"
#include "server/new_player.h"

namespace zarn::server {

using namespace net;

namespace {

/// Apart from the seed of every other draw.
constexpr uint64_t kWheelStream = 0x5EED;

const std::string& HeaderOf(const GameServer::Request& request, AuthHeader header) {
    const auto found = request.headers.find(header);
    Require(found != request.headers.end(), ErrorEnum::REQUEST_HEADER_MISSING, AuthHeaderX::RawHeaderName(header));
    return found->second;
}

int32_t NumberOf(const GameServer::Request& request, AuthHeader header) {
    const std::optional<int32_t> number = TryParse<int32_t>(HeaderOf(request, header));
    Require(number.has_value(), ErrorEnum::INVALID_ARGUMENT, AuthHeaderX::RawHeaderName(header));
    return *number;
}

/// Null when the answer has no place for a code.
CommandPtr Refused(CommandPtr answer, const Refusal& refusal) {
    // Casting a null pointer gives null, so this also covers a handler that has no answer to
    // offer.
    auto* response = dynamic_cast<AbstractResponse*>(answer.get());
    if (!response) return nullptr;
    response->errCode = static_cast<int32_t>(refusal.code);
    response->errMessage = refusal.message;
    return answer;
}

CommandPtr GenericError(const Refusal& refusal) {
    return Refused(std::make_shared<ErrorResponse>(), refusal);
}

/// For a catch block: the reason goes to the server's console, and the caller learns only that it failed.
Refusal InternalError() {
    ReportCurrentException();
    return {ErrorEnum::ERROR, "The server failed"};
}

void LinkToRequest(BasicCommand& answer, const BasicCommand* command) {
    auto* response = dynamic_cast<AbstractResponse*>(&answer);
    const auto* request = dynamic_cast<const AbstractRequest*>(command);
    // Lets the client match an answer to its request. After an unreadable frame `command` is null,
    // the cast gives null too, and the id is left alone.
    if (response && request) response->requestId = request->id;
}

}  // namespace

// Members are initialized in the order the header declares them, whatever the order here: `rules_`
// is ready before `frames_` reads its threshold, and `database_` before the player and account
// stores receive it.
GameServer::GameServer(const std::filesystem::path& dataFolder, uint64_t seed)
    : rules_(Rules::Load()),
      tables_(LoadTables()),
      frames_(rules_.handshake.uncompressedThresholdInBytes),
      handlers_(AllHandlers()),
      random_(seed),
      wheelRandom_(seed + kWheelStream),
      database_(OpenDatabase(dataFolder)),
      accounts_(database_, rules_.guestKey) {}

GameServer::~GameServer() = default;

GameServer::Reply GameServer::Answer(const Request& request) {
    const std::scoped_lock lock(turn_);
    Reply reply;
    ChannelBuffer body;
    for (const auto& [command, form] : frames_.Read(request.body)) {
        const BasicCommand* asked = command.get();
        if (asked && reply.asked == typeid(void)) reply.asked = typeid(*asked);
        // A null command stands for a frame that could not be read. It gets an error of its own,
        // and the loop goes on with the next frame.
        const Commands answers = asked ? Serve(*asked, request, reply)
                                       : Commands{GenericError({ErrorEnum::INVALID_ARGUMENT, "Unreadable frame"})};
        for (const CommandPtr& answer : answers) {
            LinkToRequest(*answer, asked);
            frames_.Write(*answer, form, body);
        }
    }
    reply.body = body.readUtf8(body.readableBytes());
    return reply;
}

Player GameServer::ReadPlayer(int32_t playerId) {
    const std::scoped_lock lock(turn_);
    return players_.Load(playerId != 0 ? playerId : players_.LastSeenId());
}

void GameServer::WithPlayer(int32_t playerId, const std::function<void(Call&)>& change) {
    const std::scoped_lock lock(turn_);
    Transaction transaction(database_);
    // `ReadPlayer` locks `turn_` again on this thread. If `change` throws, neither the save nor
    // the commit is reached. Pushes that it queues are dropped with the call.
    Call call = CallFor(ReadPlayer(playerId));
    change(call);
    players_.Save(call.player);
    transaction.Commit();
}

void GameServer::EditHandshake(const std::function<void(protocol::HandshakeNotification&)>& change) {
    const std::scoped_lock lock(turn_);
    change(rules_.handshake);
}

void GameServer::SkipTime(int32_t seconds) {
    const std::scoped_lock lock(turn_);
    database_.Run("INSERT INTO skipped_time VALUES (?)", seconds);
}

int32_t GameServer::Now() {
    const std::scoped_lock lock(turn_);
    // Skips add up as rows: one of 60 and one of 3600 put the clock 3660 seconds ahead.
    Rows skipped = database_.Query("SELECT SUM(seconds) FROM skipped_time");
    skipped.Next();
    return static_cast<int32_t>(Clock::Current().UnixMilliseconds() / 1000 + skipped.Integer(0));
}

int32_t GameServer::Authenticate(const Request& request, Reply& reply) {
    const int32_t oldestVersion = NetworkUtils::versionFromString(rules_.oldestVersion);
    // Checked before any token, so an outdated client hears about its version even if its token is
    // unknown.
    Require(NumberOf(request, AuthHeader::VERSION) >= oldestVersion, ErrorEnum::OUTDATED_VERSION);

    const auto sent = request.headers.find(AuthHeader::USER_AUTH_TOKEN);
    // A caller without a user token signs in on its first command. The token issued then
    // identifies it for the later frames of the same body, which would otherwise sign in again and
    // be issued another.
    if (sent != request.headers.end() || !reply.issuedToken.empty()) {
        const auto playerId = accounts_.PlayerOfToken(reply.issuedToken.empty() ? sent->second : reply.issuedToken);
        Require(playerId.has_value(), ErrorEnum::UNAUTHORIZED, "Unknown user token");
        return *playerId;
    }

    Transaction transaction(database_);
    const int32_t playerId = SignIn({.platformId = NumberOf(request, AuthHeader::PLATFORM_ID),
                                     .login = HeaderOf(request, AuthHeader::PLATFORM_USER_ID),
                                     .token = HeaderOf(request, AuthHeader::PLATFORM_AUTH_TOKEN)});
    std::string token = accounts_.IssueToken(playerId);
    transaction.Commit();
    // Handed over after the commit, because a token set earlier would reach the caller even if the
    // commit failed and the database did not know it.
    reply.issuedToken = std::move(token);
    return playerId;
}

int32_t GameServer::SignIn(const Credentials& credentials) {
    Require(accounts_.IsGenuine(credentials), ErrorEnum::UNAUTHORIZED, "Wrong platform token");
    if (const std::optional<int32_t> known = accounts_.PlayerOf(credentials)) return *known;

    Call call = CallFor({});
    SetUpNewPlayer(call);
    // `SetUpNewPlayer` assigns no id, so the id is read after `Add`. This all runs inside the
    // transaction of `Authenticate`, which keeps a failure from leaving a player without a bound
    // account.
    players_.Add(call.player);
    accounts_.Bind(credentials, call.Profile().id);
    return call.Profile().id;
}

GameServer::Commands GameServer::Serve(const BasicCommand& command, const Request& request, Reply& reply) {
    try {
        const int32_t playerId = Authenticate(request, reply);
        const Handler* handler = handlers_.Find(command);
        Require(handler != nullptr, ErrorEnum::NOT_IMPLEMENTED, command.getClassName());
        // The veto comes after the handler lookup because its refusal is written in that handler's
        // answer class.
        if (const std::optional<ErrorEnum> vetoed = veto_ ? veto_(typeid(command)) : std::nullopt)
            return Refuse(*handler, {*vetoed, "Refused by the test"}, CallFor(players_.Load(playerId), request.origin));
        // The player is loaded anew for each command, so the second command of a body sees what
        // the first one saved.
        return Run(*handler, command, CallFor(players_.Load(playerId), request.origin));
    } catch (const Refusal& refusal) {
        // Failed sign-ins and unknown commands end here, with no handler's answer to fill, so they
        // get a generic error. An outdated client is first told the oldest version accepted.
        if (refusal.code != ErrorEnum::OUTDATED_VERSION) return {GenericError(refusal)};
        const auto notice = std::make_shared<OutdatedVersionNotification>();
        notice->version = NetworkUtils::versionFromString(rules_.oldestVersion);
        return {notice, GenericError(refusal)};
    } catch (const std::exception&) {
        return {GenericError(InternalError())};
    }
}

GameServer::Commands GameServer::Run(const Handler& handler, const BasicCommand& command, Call call) {
    // Handlers change `call` in place, so a refusal is described from this copy. If a player with
    // 500 coins pays 200 and the command is then refused, the answer still shows 500.
    const Call untouched = call;
    try {
        Transaction transaction(database_);
        const CommandPtr answer = handler.newAnswer();
        handler.handle(call, command, answer.get());
        // Runs after the handler so that the answer shows the new state. A request without an
        // answer has an empty `describe`, and calling that would throw.
        if (answer) handler.describe(call, *answer);
        if (answer && amend_) amend_(*answer, call.player);
        players_.Save(call.player);
        transaction.Commit();

        // Pushes are gathered once the commit has succeeded, so a command that fails sends none of
        // them.
        Commands commands = std::move(call.pushesBefore);
        if (answer) commands.push_back(answer);
        commands.insert(commands.end(), call.pushesAfter.begin(), call.pushesAfter.end());
        return commands;
    } catch (const Refusal& refusal) {
        return Refuse(handler, refusal, untouched);
    } catch (const std::exception&) {
        return Refuse(handler, InternalError(), untouched);
    }
}

// The client waits for its request's own answer class, and would never notice a generic error in its place.
GameServer::Commands GameServer::Refuse(const Handler& handler, const Refusal& refusal, Call call) {
    const CommandPtr answer = Refused(handler.newAnswer(), refusal);
    // Returns before `describe`, which is empty for requests that have no answer.
    if (!answer) return {GenericError(refusal)};
    handler.describe(call, *answer);
    return {answer};
}

// The time is read once per call, so the steps of a command that use `now` agree on it.
Call GameServer::CallFor(Player player, const std::string& origin) {
    return {.player = std::move(player),
            .now = Now(),
            .origin = origin,
            .tables = *tables_,
            .rules = rules_,
            .random = random_,
            .wheelRandom = wheelRandom_,
            .database = database_,
            .players = players_,
            .accounts = accounts_};
}

}  // namespace zarn::server
