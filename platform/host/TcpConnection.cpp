/*
 * Holds one TCP connection that one thread can wait on while another ends it. open resolves the
 * name and tries its addresses in turn, receive waits without a time limit, and sendAll writes one
 * whole message at a time. Waits in poll() watch the socket and an eventfd together, so stop can
 * break them off through shutDown. shutDown leaves the descriptor open; the destructor closes it.
 */
#include "host/TcpConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace host {

TcpConnection::TcpConnection() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ < 0) engine::Log::format("TcpConnection: eventfd failed: %s", std::strerror(errno));
}

TcpConnection::~TcpConnection() {
    // Closed only here, so that the number cannot be reused for another file while a thread still
    // holds it. Calls to receive and sendAll must have returned by now.
    const int fd = socket_.exchange(-1);
    if (fd >= 0) ::close(fd);
    if (wake_ >= 0) ::close(wake_);
}

bool TcpConnection::waitFor(int fd, short events, int timeoutMs) {
    pollfd fds[2] = {{fd, events, 0}, {wake_, POLLIN, 0}};
    while (true) {
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        // The eventfd wins even when the socket is ready too. None of these methods drains it, so
        // after shutDown has written to it each later wait fails at once.
        if (ready <= 0 || fds[1].revents != 0) return false;
        return fds[0].revents != 0;
    }
}

bool TcpConnection::connectTo(const addrinfo* address, std::chrono::milliseconds timeout) {
    const int fd =
        ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
    if (fd < 0) return false;
    if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
        int error = errno;
        if (error == EINPROGRESS) {
            // waitFor does not tell a time-out from a stop, so both become ETIMEDOUT; the value
            // only has to differ from 0. A ready socket may also mean a refused connection, so
            // SO_ERROR gives the outcome.
            error = waitFor(fd, POLLOUT, static_cast<int>(timeout.count())) ? 0 : ETIMEDOUT;
            socklen_t length = sizeof(error);
            if (error == 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        }
        if (error != 0) {
            ::close(fd);
            return false;
        }
    }
    // Reads wait in poll(); writes block on the caller's thread, bounded by a send time-out.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int noDelay = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    // Published only once connected: a failed attempt's number is never seen by another thread.
    socket_.store(fd);
    return true;
}

bool TcpConnection::open(const std::string& hostName, int port, std::chrono::milliseconds timeout) {
    if (wake_ < 0 || port <= 0 || port > 65535 || hostName.empty()) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const int resolved = ::getaddrinfo(hostName.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    if (resolved != 0) {
        engine::Log::format("TcpConnection: cannot resolve %s: %s", hostName.c_str(), gai_strerror(resolved));
        return false;
    }
    bool connected = false;
    // The time-out holds for each address: three silent ones at 5 s each take 15 s, on top of the
    // name lookup, which stop cannot interrupt.
    for (const addrinfo* a = addresses; a != nullptr && !connected && !stopped(); a = a->ai_next) {
        connected = connectTo(a, timeout);
    }
    ::freeaddrinfo(addresses);
    if (connected && !stopped()) open_.store(true);
    return open_.load();
}

ssize_t TcpConnection::receive(unsigned char* buffer, size_t capacity) {
    if (!open_.load() || !waitFor(socket_.load(), POLLIN, -1)) return -1;
    while (true) {
        // May read fewer bytes than capacity; 0 means that the stream has ended.
        const ssize_t n = ::recv(socket_.load(), buffer, capacity, 0);
        if (n < 0 && errno == EINTR) continue;
        return n;
    }
}

bool TcpConnection::sendAll(const unsigned char* bytes, size_t length, std::chrono::milliseconds timeout) {
    // Keeps the bytes of two callers from mixing. stop does not take this lock, so it can break
    // off a send that blocks.
    std::lock_guard<std::mutex> lock(sendMutex_);
    if (!open_.load() || stopped()) return false;
    const int fd = socket_.load();
    // 1500 ms becomes 1 s and 500,000 microseconds. The limit holds for each send call, not for
    // the whole message.
    timeval limit{static_cast<time_t>(timeout.count() / 1000),
                  static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    size_t sent = 0;
    while (sent < length) {
        const ssize_t n = ::send(fd, bytes + sent, length - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            engine::Log::format("TcpConnection: send failed: %s", std::strerror(errno));
            // Part of the message may have gone out, and later bytes would reach the peer in the
            // middle of it, so the connection is given up.
            shutDown();
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

void TcpConnection::stop() {
    stopped_.store(true);
    shutDown();
}

void TcpConnection::shutDown() {
    open_.store(false);
    // While connectTo waits, socket_ does not yet hold its descriptor, so this write is what ends
    // that wait. The shutdown below ends a send that blocks.
    if (wake_ >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
    }
    const int fd = socket_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace host
