#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/event.h"
#include "net/command/command.h"
#include "net/http/auth_header.h"
#include "net/http/http_error.h"

// Talking to a server:
//
//     connection.Send<TopResponse>(TopRequest{}, {this, [this](const TopResponse& top) { Show(top); }},
//                                  {this, [this](ErrorEnum) { ShowOffline(); }});
//
// An answer with an error code is still an answer. The second callback hears only of the four `NET_` failures.

namespace zarn::net {

using CommandCallback = Callback<void(const BasicCommand&)>;
using ErrorCallback = Callback<void(ErrorEnum)>;
/// Picks the awaited answer out of everything that an answer's body holds.
using ResponseMatcher = std::function<bool(const BasicCommand&)>;
using ServiceHeaders = std::map<AuthHeader, std::string>;

/// Accepts any command of this class.
template <class Response>
bool MatchesType(const BasicCommand& command) {
    return dynamic_cast<const Response*>(&command) != nullptr;
}

/// Accepts these classes only in answer to this very request, which gets its id when its turn comes.
template <std::derived_from<AbstractResponse>... Responses>
ResponseMatcher MatchesRequest(std::shared_ptr<const AbstractRequest> request) {
    return [request](const BasicCommand& command) {
        return (MatchesType<Responses>(command) || ...) &&
               static_cast<const AbstractResponse&>(command).requestId == request->id;
    };
}

/// For a callback whose matcher or listener list lets nothing but a `Command` through.
template <class Command>
CommandCallback Narrow(Callback<void(const Command&)> callback) {
    // Even with nobody left to hear it, an answer is still expected.
    return {Owner::Forever(),
            [callback](const BasicCommand& command) { callback(static_cast<const Command&>(command)); }};
}

/// A queue of commands for one server, sent one at a time and in order.
class IConnection {
public:
    virtual ~IConnection() = default;

    /// Whatever comes back goes to the listeners alone.
    virtual void SendMessage(CommandPtr cmd) = 0;
    /// `callback` gets every received command that the matcher accepts, or all of them without one.
    virtual void SendMessage(CommandPtr cmd, CommandCallback callback, ResponseMatcher responseMatcher = {},
                             ErrorCallback networkErrorCallback = {}, ServiceHeaders serviceHeaders = {}) = 0;
    /// For a command that reports some state: `fill` runs when its turn comes, after all earlier answers were applied.
    virtual void SendWhenDue(CommandPtr cmd, Action fill, CommandCallback callback, ResponseMatcher responseMatcher,
                             ErrorCallback networkErrorCallback) = 0;

    /// Hears every received command of exactly this class, or all of them for `BasicCommand`, before the sender does.
    virtual Connection AddListener(std::type_index type, CommandCallback listener) = 0;

    virtual bool IsInitialized() const = 0;
    /// Whether a user token is held.
    virtual bool IsAuthorized() const = 0;
    virtual std::optional<std::string> GetSessionKey() const = 0;
    virtual void SetSessionKey(std::optional<std::string> key) = 0;

    /// Sends a command whose answer nobody waits for.
    template <std::derived_from<BasicCommand> Command>
    void Post(Command command) {
        SendMessage(std::make_shared<Command>(std::move(command)));
    }

    /// Waits for any `Response`.
    template <class Response, std::derived_from<BasicCommand> Request>
    void Send(Request request, Callback<void(const Response&)> onResponse, ErrorCallback onNetworkError = {}) {
        SendMessage(std::make_shared<Request>(std::move(request)), Narrow(std::move(onResponse)), MatchesType<Response>,
                    std::move(onNetworkError));
    }

    /// Waits for the `Response` that names this request.
    template <class Response, std::derived_from<AbstractRequest> Request>
    void SendMatched(Request request, Callback<void(const Response&)> onResponse, ErrorCallback onNetworkError = {}) {
        const auto shared = std::make_shared<Request>(std::move(request));
        SendMessage(shared, Narrow(std::move(onResponse)), MatchesRequest<Response>(shared), std::move(onNetworkError));
    }

    /// `connection.Listen<InboxNotification>({this, [this](const InboxNotification& pushed) { ... }})`
    template <class Command>
    Connection Listen(Callback<void(const Command&)> listener) {
        const Owner owner = listener.GetOwner();
        return AddListener(typeid(Command), {owner, Narrow(std::move(listener))});
    }

    /// After every exchange: the command, how it ended, and the milliseconds and frames it took.
    Event<const BasicCommand&, HttpErrorEnum, int, int> OnResult;
    /// Again and again while an answer is late: the command, and the milliseconds and frames so far.
    Event<const BasicCommand&, int, int> OnLag;
};

}  // namespace zarn::net
