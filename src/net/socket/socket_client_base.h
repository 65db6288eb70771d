#pragma once

#include <atomic>
#include <future>
#include <list>
#include <map>
#include <mutex>

#include "foundation/bytes.h"
#include "net/socket/client_connection.h"
#include "net/socket/connection_state.h"

namespace zarn::net {

struct ApplicationContext;
class TcpSocket;

/// What the two socket clients share: the listeners, the sending and the handing out of frames. Listeners and the
/// session key survive a reconnection. A listener may do anything to its client except destroy it.
class SocketClientBase : public IClientConnection {
public:
    /// The logger and the context must outlive the client. It does not connect yet.
    SocketClientBase(std::string hostName, int port, CommandPtr ping, CommandPtr pong, ILogger& log,
                     const ApplicationContext& context);

    /// Ends the earlier connection, if any, and blocks until there is a new one or it has failed.
    virtual bool connect();
    virtual void disconnect() { Drop(Socket()); }
    bool connected() const { return Socket() != nullptr; }
    std::string getSessionKey() const;

    void addCommandListener(const std::string& className, CommandListener commandListener) override;
    CommandListener removeCommandListener(const std::string& className) override;
    bool send(const BasicCommand& msg) override;
    void setDefaultCommandListener(CommandListener commandListener) override;
    CommandListener getDefaultCommandListener() const override;
    void close() override { disconnect(); }

    Bytes serializeToByteArray(const BasicCommand& message) const;

protected:
    using SocketPtr = std::shared_ptr<TcpSocket>;

    /// Runs on a thread of its own for each connection, until the socket is shut down.
    virtual void ReceiveLoop(const SocketPtr& socket, ConnectionState& state) = 0;
    virtual void OnLogin(const SocketPtr&) {}
    /// How the log announces a command that nobody listens to.
    virtual std::string_view NoListenerText() const = 0;

    /// Blocks for one read and hands out the frames that it completes. Disconnects when the peer has gone.
    void ReceiveOnce(const SocketPtr& socket, ConnectionState& state);
    void StartThread(std::function<void()> work);
    /// For the destructor of the final class, whose members the threads use.
    void StopThreads();
    /// Unless something listens to the server's pings already.
    void AnswerPings();
    void SendPing() { send(*ping_); }
    /// Milliseconds since data last came in, or went out. Connecting counts as both.
    double SinceReceived() const;
    double SinceSent() const;

    ILogger& log_;

private:
    SocketPtr Socket() const;
    /// Leaves a newer connection alone.
    void Drop(const SocketPtr& socket);
    void Dispatch(const BasicCommand& received, const SocketPtr& socket);
    CommandListener ListenerOf(const std::string& className) const;

    const std::string hostName_;
    const int port_;
    const CommandPtr ping_;
    const CommandPtr pong_;
    ILogger& traceLog_;
    const BinarySerializer& serializer_;
    std::atomic<int> sendCount_ = 0;
    std::atomic<double> lastReceived_ = 0;
    std::atomic<double> lastSent_ = 0;

    mutable std::mutex mutex_;  // Guards all that follows.
    SocketPtr socket_;
    std::map<std::string, CommandListener> listeners_;
    CommandListener defaultListener_;
    std::string sessionKey_;
    std::list<std::future<void>> threads_;
};

}  // namespace zarn::net
