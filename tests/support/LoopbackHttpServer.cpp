/*
 * Serves scripted replies over HTTP on loopback. One thread accepts connections and starts another
 * for each; that one reads the request, records its path, looks up the reply and writes it.
 * Routes, paths and the release and stop flags share one mutex and one condition variable, which
 * wakes both tests waiting for requests and replies being held back.
 */
#include "support/LoopbackHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "support/LoopbackSocket.h"

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = LoopbackSocket::listen(&port_);
    wake_ = LoopbackSocket::makeWake();
    acceptor_ = std::thread(&LoopbackHttpServer::acceptLoop, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Held replies wait on this flag, so it must be set and announced before the join, which
        // would otherwise never return.
        stopping_ = true;
    }
    changed_.notify_all();
    LoopbackSocket::signal(wake_);
    acceptor_.join();
    // Closed only after the join, as the accept loop polls both descriptors until it ends.
    if (listener_ >= 0) ::close(listener_);
    if (wake_ >= 0) ::close(wake_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(reply);
}

void LoopbackHttpServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

std::vector<std::string> LoopbackHttpServer::requestedPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return paths_;
}

bool LoopbackHttpServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return paths_.size() >= count; });
}

void LoopbackHttpServer::acceptLoop() {
    while (true) {
        // Rebuilt each time round with revents at zero, so an interrupted poll reads as no
        // activity and the loop goes on.
        pollfd fds[2] = {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[0].revents != 0) break;
        if (fds[1].revents == 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) connections_.emplace_back(&LoopbackHttpServer::serve, this, fd);
    }
    // Joining the connection threads here means that the destructor's single join covers them as
    // well.
    for (auto& connection : connections_) connection.join();
}

// Reads until the blank line that ends the headers, or until 64 KB have come in. A connection that
// closes or fails before then gives an empty path.
std::string LoopbackHttpServer::readRequestPath(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 64 * 1024) {
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return "";
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ');
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end == std::string::npos) return "";
    // For "GET /a.png HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from index
    // 4: "/a.png".
    return request.substr(start + 1, end - start - 1);
}

std::string LoopbackHttpServer::render(const Reply& reply) {
    if (reply.raw) return reply.body;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    // Without a length the client can tell the end of the body only by the connection closing.
    if (!reply.withoutLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head + reply.body;
}

void LoopbackHttpServer::serve(int fd) {
    const std::string path = readRequestPath(fd);
    Reply reply;
    // Stands unless a route matches the path exactly, query string included.
    reply.status = 404;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Recorded before any hold, so a test can wait for the request to arrive and then release
        // its reply. An unreadable request counts too, as an empty path.
        paths_.push_back(path);
        changed_.notify_all();
        const auto found = routes_.find(path);
        if (found != routes_.end()) reply = found->second;
        // The wait gives up the mutex, so other requests are served meanwhile. The reply is a
        // copy, so changing the route now does not alter it.
        if (reply.held) changed_.wait(lock, [this] { return released_ || stopping_; });
    }
    // The client may have given up already; a failed write just ends the connection.
    LoopbackSocket::writeAll(fd, render(reply));
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}
