#pragma once

#include "net/connection/connection.h"

namespace zarn::net {

/// Sends a command again and again until it is answered or the attempts run out. It need not be kept.
class ReliableBaseHttpMessenger {
public:
    /// The attempts go on for as long as `host` lives, `attemptTimeout` scaled seconds apart.
    ReliableBaseHttpMessenger(IConnection& connection, Owner host, int attempts, float attemptTimeout)
        : connection_(connection), host_(host), attempts_(attempts), attemptTimeout_(attemptTimeout) {}

    /// Exactly one of the callbacks runs, once. Only a failure to connect is worth another attempt.
    void SendMessage(CommandPtr cmd, CommandCallback callback, ResponseMatcher responseMatcher,
                     ErrorCallback networkErrorCallback) const;

    /// Waits for any `Response`.
    template <class Response, std::derived_from<BasicCommand> Request>
    void Send(Request request, Callback<void(const Response&)> onResponse, ErrorCallback onNetworkError) const {
        SendMessage(std::make_shared<Request>(std::move(request)), Narrow(std::move(onResponse)), MatchesType<Response>,
                    std::move(onNetworkError));
    }

private:
    IConnection& connection_;
    Owner host_;
    int attempts_;
    float attemptTimeout_;
};

}  // namespace zarn::net
