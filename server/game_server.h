#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>

#include "net/command/error_enum.h"
#include "net/http/auth_header.h"
#include "server/handler_table.h"
#include "server/rules.h"
#include "server/transport/frames.h"

namespace zarn::server {

/// Everything of the server but its socket: it turns a request's headers and body into an answer. Any thread may call
/// it, and calls take turns.
class GameServer {
public:
    struct Request {
        std::map<net::AuthHeader, std::string> headers;
        std::string body;
        std::string origin;
    };

    struct Reply {
        std::string body;
        /// Set when the caller came without a user token.
        std::string issuedToken;
        /// The class of the first command asked; that of `void` when none could be read.
        std::type_index asked = typeid(void);
    };

    /// Reads the tables and opens the database. Throws when either fails.
    GameServer(const std::filesystem::path& dataFolder, uint64_t seed);
    ~GameServer();

    Reply Answer(const Request& request);

    /// Player 0 is the one seen last.
    Player ReadPlayer(int32_t playerId);
    /// Runs `change` as a handler would be run.
    void WithPlayer(int32_t playerId, const std::function<void(Call&)>& change);
    /// Puts the server's clock forward for good.
    void SkipTime(int32_t seconds);
    /// Changes the settings that every handshake from now on carries. For tests only.
    void EditHandshake(const std::function<void(protocol::HandshakeNotification&)>& change);
    int32_t Now();
    /// Asked before each command is carried out; a code refuses it. For tests only.
    using Veto = std::function<std::optional<net::ErrorEnum>(std::type_index)>;
    void SetVeto(Veto veto) { veto_ = std::move(veto); }
    /// Given each answer once its command is carried out, with the player as the command left them. For tests only.
    using Amendment = std::function<void(net::BasicCommand& answer, const Player& player)>;
    void SetAmendment(Amendment amendment) { amend_ = std::move(amendment); }

private:
    using Commands = std::vector<net::CommandPtr>;

    int32_t Authenticate(const Request& request, Reply& reply);
    int32_t SignIn(const Credentials& credentials);
    Commands Serve(const net::BasicCommand& command, const Request& request, Reply& reply);
    Commands Run(const Handler& handler, const net::BasicCommand& command, Call call);
    Commands Refuse(const Handler& handler, const Refusal& refusal, Call call);
    Call CallFor(Player player, const std::string& origin = {});

    std::recursive_mutex turn_;
    Rules rules_;
    const std::unique_ptr<const config::ResourceManager> tables_;
    const Frames frames_;
    HandlerTable handlers_;
    RandomSource random_;
    RandomSource wheelRandom_;
    Database database_;
    PlayerStore players_{database_};
    AccountStore accounts_;
    Veto veto_;
    Amendment amend_;
};

}  // namespace zarn::server
