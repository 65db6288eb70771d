#pragma once

#include "net/socket/socket_client_base.h"

namespace zarn::net {

/// Waits on its socket for data. After a login it answers the server's pings, and pings a server that has gone quiet.
class SocketClientConnection final : public SocketClientBase {
public:
    using SocketClientBase::SocketClientBase;
    ~SocketClientConnection() override { StopThreads(); }

private:
    void ReceiveLoop(const SocketPtr& socket, ConnectionState& state) override;
    void OnLogin(const SocketPtr& socket) override;
    std::string_view NoListenerText() const override { return "no lister fond for"; }

    std::mutex loginMutex_;
    std::weak_ptr<TcpSocket> authorized_;
};

}  // namespace zarn::net
