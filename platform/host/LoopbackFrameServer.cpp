/*
 * Runs a one-client TCP server on a thread that sleeps in poll() on an eventfd, the listener and
 * the client's socket. send and dropClient only queue an order under ordersLock_ and write to the
 * eventfd; the thread then carries the orders out in sequence. Received bytes go through a
 * FrameSplitter to the frame callback. The destructor signals the thread the same way, joins it
 * and then closes the listener and the eventfd.
 */
#include "host/LoopbackFrameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "host/FrameSplitter.h"

namespace host {

namespace {

int listenOnLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname reads the chosen number back in
    // network byte order, hence ntohs.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// send may take fewer bytes than offered, so the rest is offered again. MSG_NOSIGNAL makes a
// closed connection an error return instead of a SIGPIPE that would end the process.
bool writeAll(int fd, const char* bytes, size_t length) {
    size_t sent = 0;
    while (sent < length) {
        const ssize_t n = ::send(fd, bytes + sent, length - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

template <class Callback, class... Args>
void call(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

LoopbackFrameServer::LoopbackFrameServer(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

LoopbackFrameServer::~LoopbackFrameServer() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(ordersLock_);
            // Set before the wake-up, so the woken thread is sure to see it. Orders still queued
            // then are not carried out. The callbacks must stay usable until join returns, since
            // clientGone may run on the way out.
            stopping_ = true;
        }
        wake();
        thread_.join();
    }
    if (listener_ >= 0) ::close(listener_);
    if (wake_ >= 0) ::close(wake_);
}

bool LoopbackFrameServer::start() {
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    listener_ = listenOnLoopback(&port_);
    if (wake_ < 0 || listener_ < 0) {
        engine::Log::format("LoopbackFrameServer: cannot listen on 127.0.0.1 (errno %d)", errno);
        return false;
    }
    thread_ = std::thread(&LoopbackFrameServer::run, this);
    return true;
}

void LoopbackFrameServer::send(std::string bytes, size_t chunk) {
    {
        std::lock_guard<std::mutex> lock(ordersLock_);
        // A chunk of 0 would keep carryOut's loop from advancing, so it stands for no splitting at
        // all.
        orders_.push_back(Order{false, std::move(bytes), chunk == 0 ? SIZE_MAX : chunk});
    }
    wake();
}

void LoopbackFrameServer::dropClient() {
    {
        std::lock_guard<std::mutex> lock(ordersLock_);
        orders_.push_back(Order{true, std::string(), 0});
    }
    wake();
}

bool LoopbackFrameServer::reply(const std::string& bytes) {
    return client_ >= 0 && writeAll(client_, bytes.data(), bytes.size());
}

void LoopbackFrameServer::wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
}

void LoopbackFrameServer::run() {
    while (true) {
        pollfd watched[3] = {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}, {client_, POLLIN, 0}};
        if (::poll(watched, client_ >= 0 ? 3 : 2, -1) < 0) {
            if (errno == EINTR) continue;
            engine::Log::format("LoopbackFrameServer: poll failed (errno %d); stopping", errno);
            break;
        }
        if (watched[0].revents != 0) {
            uint64_t count;
            // One read sets the counter back to 0 however many wake-ups were added, so takeOrders
            // has to empty the whole queue.
            [[maybe_unused]] const ssize_t drained = ::read(wake_, &count, sizeof(count));
            {
                std::lock_guard<std::mutex> lock(ordersLock_);
                if (stopping_) break;
            }
            takeOrders();
        }
        if (watched[1].revents != 0) acceptClient();
        if (client_ >= 0 && watched[2].revents != 0) readClient();
    }
    closeClient();
}

void LoopbackFrameServer::takeOrders() {
    std::deque<Order> orders;
    {
        std::lock_guard<std::mutex> lock(ordersLock_);
        // The swap keeps the lock off socket writes and callbacks, so a noClient callback can call
        // send without a deadlock; what it queues waits for the next pass.
        orders.swap(orders_);
    }
    for (const Order& order : orders) carryOut(order);
}

void LoopbackFrameServer::carryOut(const Order& order) {
    if (client_ < 0) {
        call(callbacks_.noClient, order.drop);
        return;
    }
    if (order.drop) {
        closeClient();
        return;
    }
    // With chunk 4, 10 bytes go out in pieces of 4, 4 and 2. A failed write gives up the rest of
    // this order only.
    for (size_t at = 0; at < order.bytes.size(); at += order.chunk) {
        const size_t length = std::min(order.chunk, order.bytes.size() - at);
        if (!writeAll(client_, order.bytes.data() + at, length)) return;
    }
}

void LoopbackFrameServer::acceptClient() {
    const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0) return;
    // The old client goes first, so its clientGone comes before the new one's connected. The new
    // splitter starts without half a frame from the old connection.
    closeClient();
    client_ = accepted;
    splitter_ = std::make_unique<FrameSplitter>();
    call(callbacks_.connected);
}

void LoopbackFrameServer::readClient() {
    unsigned char buffer[64 * 1024];
    const ssize_t n = ::recv(client_, buffer, sizeof(buffer), 0);
    if (n <= 0) {
        closeClient();
        return;
    }
    std::vector<std::string> envelopes;
    const FrameSplitter::Status status =
        splitter_->feed(buffer, static_cast<size_t>(n), [&envelopes](const unsigned char* bytes, size_t length) {
            envelopes.emplace_back(reinterpret_cast<const char*>(bytes), length);
        });
    // Runs after feed has returned, on copies. Envelopes that feed handed over before it met a bad
    // frame still reach the callback, ahead of malformedFrame and clientGone.
    for (const std::string& envelope : envelopes) call(callbacks_.frame, envelope);
    if (status != FrameSplitter::Status::Ok) {
        call(callbacks_.malformedFrame);
        closeClient();
    }
}

void LoopbackFrameServer::closeClient() {
    if (client_ < 0) return;
    ::close(client_);
    // Cleared before clientGone runs, so a reply from that callback returns false instead of
    // writing to a closed descriptor.
    client_ = -1;
    splitter_.reset();
    call(callbacks_.clientGone);
}

}  // namespace host
