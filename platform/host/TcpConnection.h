#pragma once

#include <sys/types.h>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>

struct addrinfo;

namespace host {

// One TCP connection to a server, used by the desktop host: opened and read on the connection's own
// thread, written on the caller's thread, stopped from any thread. The descriptors are closed only
// when the object goes, so no thread ever uses a number the system has handed out again.
class TcpConnection {
public:
    TcpConnection();
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Resolves and connects within the time-out; false when that fails or stop() came first.
    bool open(const std::string& hostName, int port, std::chrono::milliseconds timeout);
    // Waits for bytes: > 0 bytes read, 0 the peer closed, -1 an error, a shut-down or stop().
    ssize_t receive(unsigned char* buffer, size_t capacity);
    // Writes every byte, frames from several threads never interleave; false when the connection
    // is not open or the write fails (the socket is then shut down so the reader sees the loss).
    bool sendAll(const unsigned char* bytes, size_t length, std::chrono::milliseconds timeout);
    // Ends the connection because the client asked; the reader then reports nothing.
    void stop();
    // Ends the connection because of a fault or a loss; the reader reports the loss.
    void shutDown();

    bool stopped() const { return stopped_.load(); }
    // Connected and neither stopped nor shut down.
    bool isOpen() const { return open_.load(); }

private:
    bool connectTo(const ::addrinfo* address, std::chrono::milliseconds timeout);
    // Waits until `fd` is ready for `events`; false when the wake descriptor fires first or on time-out.
    bool waitFor(int fd, short events, int timeoutMs);

    std::atomic<int> socket_{-1};
    int wake_ = -1;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> open_{false};
    std::mutex sendMutex_;
};

}  // namespace host
