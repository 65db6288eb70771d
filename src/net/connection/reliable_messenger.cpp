/*
 * Repeats a command at fixed intervals until one attempt is answered or the delivery is given up.
 * A routine on the host does the sending and waiting, while the callbacks of all attempts report
 * to one shared Delivery. Its state leaves Waiting once, which is what keeps a second outcome from
 * reaching the caller.
 */
#include "net/connection/reliable_messenger.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace zarn::net {
namespace {

/// The fate of one command, shared by all its attempts.
struct Delivery {
    enum class State { Waiting, Answered, GivenUp };

    void OnResponse(const BasicCommand& response) {
        if (state == State::GivenUp) Console::LogWarning("Response after timeout!");
        if (state != State::Waiting) return;
        // Changed before the callback runs, so that a further accepted command, from this attempt
        // or another, finds the delivery closed.
        state = State::Answered;
        callback(response);
    }

    void OnNetworkError(ErrorEnum error) {
        if (state != State::Waiting) return;
        lastError = error;
        // With 3 attempts 5 seconds apart from time 100, the last starts at 110. A connect error
        // at 104 is only remembered, as another attempt follows; at 112 it ends the delivery at
        // once, as does any other error at any time.
        if (error != ErrorEnum::NET_CONNECT_ERROR || Time::PreciseGameTime() > lastAttemptTime)
            AbortWithLastNetworkError();
    }

    void AbortWithLastNetworkError() {
        state = State::GivenUp;
        networkErrorCallback(lastError);
        Console::LogWarning(Format("Abort on timeout, lastError = {0}", lastError));
    }

    // The first three fields are filled by position in SendMessage, so their order matters.
    CommandCallback callback;
    ErrorCallback networkErrorCallback;
    double lastAttemptTime = 0;
    ErrorEnum lastError = ErrorEnum::NET_NO_RESPONSE;
    State state = State::Waiting;
};

}  // namespace

void ReliableBaseHttpMessenger::SendMessage(CommandPtr cmd, CommandCallback callback, ResponseMatcher responseMatcher,
                                            ErrorCallback networkErrorCallback) const {
    const auto delivery = std::make_shared<Delivery>(std::move(callback), std::move(networkErrorCallback),
                                                     Time::PreciseGameTime() + attemptTimeout_ * (attempts_ - 1));
    // The copy of the messenger lets the routine outlive a temporary one; the connection is still
    // held by reference and must last.
    StartRoutine(host_, [*this, delivery, cmd, responseMatcher]() -> Routine {
        for (int attempt = 1; attempt <= attempts_; ++attempt) {
            Console::LogWarning(Format("Sending message, attempt {0}", attempt));
            connection_.SendMessage(
                cmd, {host_, [delivery](const BasicCommand& response) { delivery->OnResponse(response); }},
                responseMatcher, {host_, [delivery](ErrorEnum error) { delivery->OnNetworkError(error); }});
            co_await Seconds(attemptTimeout_);
            if (delivery->state != Delivery::State::Waiting) co_return;
        }
        delivery->AbortWithLastNetworkError();
    });
}

}  // namespace zarn::net
