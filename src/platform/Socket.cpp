/*
 * Opens blocking TCP connections and presents them as byte streams. Connect gives a shared
 * TcpSocket or null, and a SocketStream passes its reads and writes on to that socket. A result of
 * 0 stands for closed, failed and timed out alike; Stream's exact reads and writes turn it into an
 * exception.
 */
#include "platform/Socket.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace platform {

namespace {

constexpr int kPatienceSeconds = 10;

}  // namespace

std::shared_ptr<TcpSocket> TcpSocket::Connect(const std::string& host, int port) {
    if (host.empty() || port < 1 || port > 65535) return nullptr;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) return nullptr;
    // The first address only: one connection attempt, as asked.
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    bool connected = false;
    if (fd >= 0) {
        // Set before connecting, because on Linux the send timeout also limits how long connect
        // may wait.
        timeval patience{kPatienceSeconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        connected = ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    }
    freeaddrinfo(found);
    if (!connected) {
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::make_shared<TcpSocket>(Key{}, fd);
}

TcpSocket::~TcpSocket() { Close(); }

void TcpSocket::Close() {
    if (fd_ < 0) return;
    ::close(fd_);
    // Marks the socket closed, so that the destructor after an explicit Close does not close a
    // descriptor number that may by then belong to something else.
    fd_ = -1;
}

std::size_t TcpSocket::Send(const void* buffer, std::size_t count) {
    if (fd_ < 0 || count == 0) return 0;
    for (;;) {
        // A peer that has gone away must not end the program with SIGPIPE.
        const ssize_t n = ::send(fd_, buffer, count, MSG_NOSIGNAL);
        if (n > 0) return static_cast<std::size_t>(n);
        // A signal that interrupts the call before any byte has moved is no failure, so it tries
        // again. A timeout sets a different error and ends in 0.
        if (n < 0 && errno == EINTR) continue;
        return 0;
    }
}

std::size_t TcpSocket::Receive(void* buffer, std::size_t count) {
    if (fd_ < 0 || count == 0) return 0;
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, count, 0);
        if (n > 0) return static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR) continue;
        return 0;
    }
}

std::size_t SocketStream::Read(void* buffer, std::size_t count) {
    const std::size_t n = socket_ ? socket_->Receive(buffer, count) : 0;
    read_ += static_cast<long long>(n);
    return n;
}

// Leaves read_ alone, so Pos counts received bytes only.
std::size_t SocketStream::Write(const void* buffer, std::size_t count) {
    return socket_ ? socket_->Send(buffer, count) : 0;
}

// A connection has no end that is known beforehand.
long long SocketStream::Size() const { return LLONG_MAX; }

}  // namespace platform
