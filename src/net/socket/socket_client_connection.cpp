/*
 * Blocks in reads on the receiving thread. The first login on a connection starts a second thread,
 * which checks the silence each second and pings after more than five.
 */
#include "net/socket/socket_client_connection.h"

#include "net/socket/tcp_socket.h"

namespace zarn::net {
namespace {

constexpr std::chrono::milliseconds kKeepAlivePeriod{1000};
constexpr double kSocketMaxIdleTime = 5000;  // Milliseconds without received data.

}  // namespace

void SocketClientConnection::ReceiveLoop(const SocketPtr& socket, ConnectionState& state) {
    while (!socket->IsShutDown()) ReceiveOnce(socket, state);
}

void SocketClientConnection::OnLogin(const SocketPtr& socket) {
    const std::scoped_lock lock(loginMutex_);
    // A repeated login on the same socket stops here, so each socket gets one keep-alive thread.
    if (std::exchange(authorized_, socket).lock() == socket) return;
    AnswerPings();
    StartThread([this, socket] {
        while (socket->Sleep(kKeepAlivePeriod)) {
            if (SinceReceived() > kSocketMaxIdleTime) SendPing();
        }
    });
}

}  // namespace zarn::net
