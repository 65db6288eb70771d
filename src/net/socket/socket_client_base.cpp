/*
 * Carries commands to and from a server over one current socket. connect() opens the socket and
 * starts a thread for the derived class's ReceiveLoop; from there ReceiveOnce turns bytes into
 * frames, and Dispatch gives each command to the listener for its class name, or else to the
 * default one. Senders on other threads use whichever socket is current. The mutex isn't
 * recursive, so it is released before a listener or OnLogin runs.
 */
#include "net/socket/socket_client_base.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/mobile_logger.h"
#include "net/codec/binary_serialize_utils.h"
#include "net/codec/serializer.h"
#include "net/socket/tcp_socket.h"

namespace zarn::net {
namespace {

double NowMilliseconds() {
    return Clock::Current().MonotonicSeconds() * 1000;
}

/// False when `step` threw.
bool Logged(ILogger& log, const auto& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        log.error(ExceptionText(e));
        return false;
    }
}

}  // namespace

SocketClientBase::SocketClientBase(std::string hostName, int port, CommandPtr ping, CommandPtr pong, ILogger& log,
                                   const ApplicationContext& context)
    : log_(log),
      hostName_(std::move(hostName)),
      port_(port),
      ping_(std::move(ping)),
      pong_(std::move(pong)),
      traceLog_(LoggerFactory::getLogger("socket_client_connection_trace")),
      serializer_(context.serializer) {}

bool SocketClientBase::connect() {
    disconnect();
    SocketPtr socket;
    if (!Logged(log_, [&] { socket = std::make_shared<TcpSocket>(hostName_, port_); })) return false;
    // Set before the receiving thread starts; otherwise the idle times would count from the former
    // connection, or from 0, and a ping could go out at once.
    lastReceived_ = lastSent_ = NowMilliseconds();
    {
        const std::scoped_lock lock(mutex_);
        // Another thread may have connected meanwhile.
        if (socket_) socket_->Shutdown();
        socket_ = socket;
    }
    traceLog_.debug("Socket connected to " + socket->ToString());
    // The thread keeps its own reference to the socket, so the object outlives a Drop() that
    // clears the member while a read is still going on.
    StartThread([this, socket] {
        ConnectionState state(serializer_, log_, traceLog_, socket->ToString());
        ReceiveLoop(socket, state);
        traceLog_.debug("stop wait command.");
    });
    return true;
}

std::string SocketClientBase::getSessionKey() const {
    const std::scoped_lock lock(mutex_);
    return sessionKey_;
}

void SocketClientBase::addCommandListener(const std::string& className, CommandListener commandListener) {
    const std::scoped_lock lock(mutex_);
    // An existing listener stays in place. This also holds for the ping's class once AnswerPings
    // has filled it: remove that listener before adding another.
    if (!listeners_.emplace(className, std::move(commandListener)).second)
        throw Error(className + " already has a listener");
}

CommandListener SocketClientBase::removeCommandListener(const std::string& className) {
    const std::scoped_lock lock(mutex_);
    const auto entry = listeners_.extract(className);
    return entry ? entry.mapped() : nullptr;
}

void SocketClientBase::setDefaultCommandListener(CommandListener commandListener) {
    const std::scoped_lock lock(mutex_);
    defaultListener_ = std::move(commandListener);
}

CommandListener SocketClientBase::getDefaultCommandListener() const {
    const std::scoped_lock lock(mutex_);
    return defaultListener_;
}

bool SocketClientBase::send(const BasicCommand& msg) {
    const SocketPtr socket = Socket();
    if (!socket) {
        log_.error("Not connected");
        return false;
    }
    Bytes frame;
    if (!Logged(log_, [&] { frame = serializeToByteArray(msg); })) return false;
    if (log_.isInfoEnabled()) log_.info(Format("sending {0} >> {1}", ++sendCount_, msg));
    if (!Logged(log_, [&] { socket->Send(frame); })) {
        // Part of the frame may already be out, and a next frame would then start in the middle of
        // it, so the connection can't be used further.
        Drop(socket);
        return false;
    }
    lastSent_ = NowMilliseconds();
    log_.debug(Format("message sent {0}", sendCount_.load()));
    return true;
}

Bytes SocketClientBase::serializeToByteArray(const BasicCommand& message) const {
    ChannelBuffer buffer;
    serializer_.serializeCommand(message, buffer);
    return BinarySerializeUtils::getBytes(buffer);
}

void SocketClientBase::ReceiveOnce(const SocketPtr& socket, ConnectionState& state) {
    std::array<uint8_t, ConnectionState::kBufferSize> chunk;
    int count = 0;
    // If the read throws, the count stays 0, so a failed read and a closed connection both end in
    // Drop below.
    Logged(log_, [&] { count = socket->Receive(chunk); });
    traceLog_.trace("In ReceiveCallback");
    traceLog_.trace(Format("bytesRead={0}", count));
    if (count == 0 || !Logged(log_, [&] { state.Append(ByteSpan(chunk).first(count)); })) return Drop(socket);

    lastReceived_ = NowMilliseconds();
    // One read may complete several frames. Testing the socket before each one means that after a
    // listener disconnects, the remaining frames aren't handed out.
    while (!socket->IsShutDown()) {
        std::optional<ConnectionState::Frame> frame = state.NextFrame();
        if (!frame) break;
        // Errors from decoding, Dispatch or a listener are logged for this frame alone; the loop
        // goes on with the next.
        Logged(log_, [&] { Dispatch(*serializer_.deserializeCommand(frame->body, frame->commandId), socket); });
    }
    traceLog_.trace("Exit ReceiveCallback");
}

void SocketClientBase::Dispatch(const BasicCommand& received, const SocketPtr& socket) {
    const std::string className = received.getClassName();
    const auto* command = dynamic_cast<const AbstractCommand*>(&received);
    if (!command) throw Error(className + " is not an AbstractCommand");

    traceLog_.trace("In fireCommandRecive");
    const std::string line = "message in << " + command->ToString();
    className == ping_->getClassName() || className == pong_->getClassName() ? traceLog_.trace(line) : log_.info(line);

    // Done before the listener is called, so that a login listener already finds the new key
    // through getSessionKey().
    if (const auto* login = dynamic_cast<const BasicEnterAccount*>(command)) {
        std::unique_lock lock(mutex_);
        sessionKey_ = login->getSessionKey();
        // OnLogin may call AnswerPings and StartThread, which lock this mutex themselves and would
        // deadlock if it were still held.
        lock.unlock();
        traceLog_.debug("Login succeeded");
        OnLogin(socket);
    }
    if (const CommandListener listener = ListenerOf(className)) {
        listener(*command);
    } else {
        log_.error(Format("{0} {1}", NoListenerText(), *command));
    }
    traceLog_.trace("Exit fireCommandRecive");
}

// Returns a copy taken under the lock. The caller runs it unlocked, so a listener can add or
// remove listeners, even itself, and send. The result is empty if there is no default either.
CommandListener SocketClientBase::ListenerOf(const std::string& className) const {
    const std::scoped_lock lock(mutex_);
    const auto found = listeners_.find(className);
    return found != listeners_.end() ? found->second : defaultListener_;
}

void SocketClientBase::StartThread(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    // Destroying a future from std::async waits for its thread. Only finished ones are removed, so
    // this doesn't block under the lock, nor does a thread that calls it wait for itself.
    threads_.remove_if(
        [](const auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    threads_.push_back(std::async(std::launch::async, std::move(work)));
}

void SocketClientBase::StopThreads() {
    // A listener that is still running may connect again, so go on until no thread is left.
    for (bool anyLeft = true; anyLeft;) {
        disconnect();
        std::unique_lock lock(mutex_);
        const auto stopping = std::exchange(threads_, {});
        anyLeft = !stopping.empty();
        // Another connect() may have set a new socket since disconnect() above. Its thread can be
        // in this batch, and without this shutdown the wait below might not end.
        if (socket_) socket_->Shutdown();
        lock.unlock();
        // Waits without the lock, because the threads need it to finish. None of them may call
        // StopThreads, or it would wait for itself.
        for (const auto& thread : stopping) thread.wait();
    }
}

void SocketClientBase::AnswerPings() {
    const std::scoped_lock lock(mutex_);
    // A listener that is already there is kept, so repeated calls change nothing.
    listeners_.try_emplace(ping_->getClassName(), [this](const AbstractCommand&) { send(*pong_); });
}

double SocketClientBase::SinceReceived() const {
    return NowMilliseconds() - lastReceived_;
}

double SocketClientBase::SinceSent() const {
    return NowMilliseconds() - lastSent_;
}

SocketClientBase::SocketPtr SocketClientBase::Socket() const {
    const std::scoped_lock lock(mutex_);
    return socket_;
}

void SocketClientBase::Drop(const SocketPtr& socket) {
    if (!socket) return;
    socket->Shutdown();
    const std::scoped_lock lock(mutex_);
    // The socket that failed may be an old one, after connect() has already put another in its
    // place.
    if (socket_ == socket) socket_.reset();
}

}  // namespace zarn::net
