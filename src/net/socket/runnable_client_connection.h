#pragma once

#include "net/socket/socket_client_base.h"

namespace zarn::net {

/// Polls its socket on one control thread. It answers the server's pings from the start, and pings whenever it has sent
/// nothing for a while, which is also how it learns that the server has gone.
class RunnableClientConnection final : public SocketClientBase {
public:
    RunnableClientConnection(std::string hostName, int port, CommandPtr ping, CommandPtr pong, ILogger& log,
                             const ApplicationContext& context);
    ~RunnableClientConnection() override { StopThreads(); }

    /// Neither overlaps a listener on another thread.
    bool connect() override;
    void disconnect() override;

    void setPingInterval(int64_t milliseconds) { pingInterval_ = milliseconds; }

private:
    void ReceiveLoop(const SocketPtr& socket, ConnectionState& state) override;
    std::string_view NoListenerText() const override { return "no listener found for"; }
    bool ReceiveIfAvailable(const SocketPtr& socket, ConnectionState& state);

    std::recursive_mutex locker_;
    std::atomic<int64_t> pingInterval_ = 10'000;
};

}  // namespace zarn::net
