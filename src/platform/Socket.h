#pragma once
// TCP connections, opened only when a caller asks for one: the game itself
// makes none. A host name is resolved by the system's resolver and never
// passes a shell.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/Stream.h"

namespace platform {

class TcpSocket {
public:
    // Connected to the first address the host name resolves to; null when
    // the name does not resolve, the port is outside 1 to 65535 or the
    // connection is refused. Sends and receives give up after a while
    // without progress, so a silent peer cannot hold the game for good.
    static std::shared_ptr<TcpSocket> Connect(const std::string& host, int port);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // The bytes moved; 0 once the connection is closed, failed or silent.
    std::size_t Send(const void* buffer, std::size_t count);
    std::size_t Receive(void* buffer, std::size_t count);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

private:
    struct Key { explicit Key() = default; };

public:
    TcpSocket(Key, int fd) : fd_(fd) {}

private:
    int fd_;
};

// The connection as a byte stream, read and written in order; it cannot
// seek, and its end is where the peer closes. It holds the socket, which
// closes when the last holder lets go.
class SocketStream : public Stream {
public:
    explicit SocketStream(std::shared_ptr<TcpSocket> socket) : socket_(std::move(socket)) {}
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    long long Pos() const override { return read_; }
    long long Size() const override;
    bool Seek(long long) override { return false; }

private:
    std::shared_ptr<TcpSocket> socket_;
    long long read_ = 0;
};

}  // namespace platform
