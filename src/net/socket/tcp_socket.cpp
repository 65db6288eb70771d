/*
 * Wraps a blocking TCP descriptor that reading, sending and closing threads can share. The
 * constructor resolves the host and connects. Shutdown ends a blocked read and a running Sleep but
 * leaves the descriptor open until the destructor, so its number can't be reused meanwhile.
 */
#include "net/socket/tcp_socket.h"

#include <memory>
#include <system_error>

#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::net {
namespace {

Error SocketError(std::string_view action, const std::string& peer, int code = errno) {
    return Error(Format("Can't {0} {1}: {2}", action, peer, std::generic_category().message(code)));
}

}  // namespace

TcpSocket::TcpSocket(const std::string& host, int port) : name_(Format("{0}:{1}", host, port)) {
    // An address in digits is read as such, without a look-up.
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), ToText(port).c_str(), &wanted, &found)) {
        throw Error(Format("Can't resolve {0}: {1}", name_, gai_strerror(failure)));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    descriptor_ = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) throw SocketError("open a socket for", name_);
    const int on = 1;
    // Turns off the delay that gathers small writes, so short commands leave at once.
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(descriptor_, address->ai_addr, address->ai_addrlen) != 0) {
        // Saved first, because close() may change errno. The close is needed here, as no
        // destructor runs when a constructor throws.
        const int code = errno;
        close(descriptor_);
        throw SocketError("connect to", name_, code);
    }
}

TcpSocket::~TcpSocket() {
    close(descriptor_);
}

void TcpSocket::Send(ByteSpan bytes) {
    const std::scoped_lock lock(sendMutex_);
    while (!bytes.empty()) {
        // May take only part: of 100 bytes it might accept 60, and the loop sends the other 40
        // under the same lock. Without MSG_NOSIGNAL, a closed peer could end the process with
        // SIGPIPE.
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.subspan(sent);
        } else if (errno != EINTR) {
            throw SocketError("send to", name_);
        }
    }
}

int TcpSocket::Receive(std::span<uint8_t> into) {
    while (true) {
        const ssize_t count = recv(descriptor_, into.data(), into.size(), 0);
        // Tested before errno, so a local Shutdown reads as the end of the connection and not as
        // an error.
        if (shutDown_) return 0;
        if (count >= 0) return static_cast<int>(count);
        if (errno != EINTR) throw SocketError("receive from", name_);
    }
}

bool TcpSocket::HasData() const {
    int available = 0;
    return ioctl(descriptor_, FIONREAD, &available) == 0 && available > 0;
}

void TcpSocket::Shutdown() {
    const std::scoped_lock lock(sleepMutex_);
    // Set under the lock, so a thread that has just tested the flag in Sleep can't miss the
    // wake-up.
    shutDown_ = true;
    shutdown(descriptor_, SHUT_RDWR);
    wake_.notify_all();
}

bool TcpSocket::Sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(sleepMutex_);
    return !wake_.wait_for(lock, duration, [this] { return IsShutDown(); });
}

}  // namespace zarn::net
