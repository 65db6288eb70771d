#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <string>

#include "foundation/bytes.h"

namespace zarn::net {

/// A connected TCP socket for several threads. Failures throw. The descriptor lasts as long as the object, so a thread
/// that still holds it after `Shutdown` can't stray into another connection.
class TcpSocket {
public:
    /// Blocks until the host's first address has accepted.
    TcpSocket(const std::string& host, int port);
    TcpSocket(const TcpSocket&) = delete;
    ~TcpSocket();

    /// "host:port"
    const std::string& ToString() const { return name_; }

    /// All of the bytes, and never mixed with another thread's.
    void Send(ByteSpan bytes);
    /// Blocks until something has come. 0 means that the connection is over.
    int Receive(std::span<uint8_t> into);
    bool HasData() const;

    /// Wakes every thread that waits on this socket.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }
    /// False when the sleep was cut short by `Shutdown`.
    bool Sleep(std::chrono::milliseconds duration);

private:
    std::string name_;
    int descriptor_ = -1;
    std::atomic<bool> shutDown_ = false;
    std::mutex sendMutex_;
    std::mutex sleepMutex_;
    std::condition_variable wake_;
};

}  // namespace zarn::net
