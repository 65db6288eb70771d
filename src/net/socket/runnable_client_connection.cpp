/*
 * Looks for data about once a millisecond instead of blocking in a read, and pings when nothing
 * has been sent for the set interval. Connecting, disconnecting and each read, with the listeners
 * it calls, share one lock, so they can't overlap across threads; sends don't take it.
 */
#include "net/socket/runnable_client_connection.h"

#include "foundation/logging/logger.h"
#include "net/socket/tcp_socket.h"

namespace zarn::net {
namespace {

constexpr std::chrono::milliseconds kPollPeriod{1};

}  // namespace

RunnableClientConnection::RunnableClientConnection(std::string hostName, int port, CommandPtr ping, CommandPtr pong,
                                                   ILogger& log, const ApplicationContext& context)
    : SocketClientBase(std::move(hostName), port, std::move(ping), std::move(pong), log, context) {
    AnswerPings();
}

bool RunnableClientConnection::connect() {
    // Must be recursive: the base method calls the virtual disconnect(), which locks again, and a
    // listener may get here while ReceiveIfAvailable holds the lock.
    const std::scoped_lock lock(locker_);
    return SocketClientBase::connect();
}

void RunnableClientConnection::disconnect() {
    const std::scoped_lock lock(locker_);
    SocketClientBase::disconnect();
}

void RunnableClientConnection::ReceiveLoop(const SocketPtr& socket, ConnectionState& state) {
    state.onBadHeader = [this, &state](const std::exception& e) { log_.error(state.ToString(), e); };
    while (!socket->IsShutDown()) {
        if (ReceiveIfAvailable(socket, state)) continue;
        // Sleep returns false after a shutdown, so the test of the idle time is skipped and the
        // loop ends.
        if (socket->Sleep(kPollPeriod) && SinceSent() >= static_cast<double>(pingInterval_)) SendPing();
    }
}

bool RunnableClientConnection::ReceiveIfAvailable(const SocketPtr& socket, ConnectionState& state) {
    const std::scoped_lock lock(locker_);
    if (socket->IsShutDown() || !socket->HasData()) return false;
    ReceiveOnce(socket, state);
    return true;
}

}  // namespace zarn::net
