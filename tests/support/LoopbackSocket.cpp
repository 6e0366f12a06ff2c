/*
 * Thin wrappers over the POSIX socket calls and eventfd for the loopback servers. bindLoopback
 * makes a bound descriptor, which listen() turns into a listener and closedPort() gives straight
 * back. A descriptor returned from here belongs to the caller, who has to close it.
 */
#include "support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cerrno>
#include <cstdint>

namespace {

int bindLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back into the same
    // struct.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

int LoopbackSocket::listen(int* port) {
    const int fd = bindLoopback(port);
    if (fd < 0 || ::listen(fd, 16) != 0) {
        ADD_FAILURE() << "cannot listen on 127.0.0.1";
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

int LoopbackSocket::closedPort() {
    int port = 0;
    const int fd = bindLoopback(&port);
    if (fd < 0) ADD_FAILURE() << "cannot bind on 127.0.0.1";
    // Bound but never listening: a connection to it is refused.
    ::close(fd);
    return port;
}

bool LoopbackSocket::writeAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; a SIGPIPE would end
        // the whole test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

int LoopbackSocket::makeWake() { return ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }

void LoopbackSocket::signal(int wake) {
    // An eventfd takes an 8-byte integer, and its count stays above zero, and so readable, until
    // someone reads it.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof(one));
}
