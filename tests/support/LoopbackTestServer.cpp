#include "support/LoopbackTestServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

#include "host/FrameSplitter.h"
#include "support/LoopbackSocket.h"
#include "support/WireFrame.h"

LoopbackTestServer::LoopbackTestServer() {
    listener_ = LoopbackSocket::listen(&port_);
    wake_ = LoopbackSocket::makeWake();
    thread_ = std::thread(&LoopbackTestServer::run, this);
}

LoopbackTestServer::~LoopbackTestServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    LoopbackSocket::signal(wake_);
    thread_.join();
    if (listener_ >= 0) ::close(listener_);
    if (wake_ >= 0) ::close(wake_);
}

void LoopbackTestServer::answer(Matcher matcher, std::vector<std::string> replies) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(Rule{std::move(matcher), std::move(replies)});
}

LoopbackTestServer::Matcher LoopbackTestServer::anyRequest() {
    return [](const std::string&) { return true; };
}

LoopbackTestServer::Matcher LoopbackTestServer::requestEquals(const std::string& envelope) {
    return [envelope](const std::string& request) { return request == envelope; };
}

LoopbackTestServer::Matcher LoopbackTestServer::request(std::function<bool(const DravoMessage&)> predicate) {
    return [predicate](const std::string& envelope) {
        DravoMessage message;
        return message.ParseFromString(envelope) && predicate(message);
    };
}

LoopbackTestServer::Matcher LoopbackTestServer::requestOfType(DravoCommand msgType) {
    return request([msgType](const DravoMessage& message) { return message.msgtype() == msgType; });
}

void LoopbackTestServer::queue(Order order) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        orders_.push_back(std::move(order));
    }
    LoopbackSocket::signal(wake_);
}

void LoopbackTestServer::sendEnvelope(const std::string& envelope) {
    queue(Order{false, WireFrame::frame(envelope), SIZE_MAX});
}

void LoopbackTestServer::sendMessage(const DravoMessage& message) { sendEnvelope(message.SerializeAsString()); }

void LoopbackTestServer::sendRaw(const std::string& bytes, size_t chunk) { queue(Order{false, bytes, chunk}); }

void LoopbackTestServer::dropConnection() { queue(Order{true, "", 0}); }

bool LoopbackTestServer::waitForConnections(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

bool LoopbackTestServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool LoopbackTestServer::waitForClientGone(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return clientGone_; });
}

std::vector<std::string> LoopbackTestServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<DravoMessage> LoopbackTestServer::requestMessages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<DravoMessage> out(requests_.size());
    for (size_t i = 0; i < requests_.size(); ++i) out[i].ParseFromString(requests_[i]);
    return out;
}

size_t LoopbackTestServer::connections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

void LoopbackTestServer::run() {
    while (true) {
        pollfd fds[3] = {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}, {client_, POLLIN, 0}};
        if (::poll(fds, client_ >= 0 ? 3 : 2, -1) < 0 && errno != EINTR) break;
        if (fds[0].revents != 0) {
            uint64_t count;
            [[maybe_unused]] const ssize_t drained = ::read(wake_, &count, sizeof(count));
            std::deque<Order> orders;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (stopping_) break;
                orders.swap(orders_);
            }
            for (const Order& order : orders) carryOut(order);
        }
        if (fds[1].revents != 0) accept();
        if (client_ >= 0 && fds[2].revents != 0) readClient();
    }
    closeClient();
}

void LoopbackTestServer::accept() {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    closeClient();
    client_ = fd;
    splitter_ = std::make_unique<host::FrameSplitter>();
    std::lock_guard<std::mutex> lock(mutex_);
    ++connections_;
    clientGone_ = false;
    changed_.notify_all();
}

void LoopbackTestServer::closeClient() {
    if (client_ < 0) return;
    ::close(client_);
    client_ = -1;
    std::lock_guard<std::mutex> lock(mutex_);
    clientGone_ = true;
    changed_.notify_all();
}

void LoopbackTestServer::carryOut(const Order& order) {
    if (client_ < 0) {
        ADD_FAILURE() << "the test server has no client to " << (order.drop ? "drop" : "send to");
        return;
    }
    if (order.drop) {
        closeClient();
        return;
    }
    for (size_t at = 0; at < order.bytes.size(); at += order.chunk) {
        if (!LoopbackSocket::writeAll(client_, order.bytes.substr(at, order.chunk))) return;
    }
}

void LoopbackTestServer::readClient() {
    unsigned char buffer[64 * 1024];
    const ssize_t n = ::recv(client_, buffer, sizeof(buffer), 0);
    if (n <= 0) {
        closeClient();
        return;
    }
    std::vector<std::string> envelopes;
    const auto status = splitter_->feed(buffer, static_cast<size_t>(n), [&](const unsigned char* bytes, size_t length) {
        envelopes.emplace_back(reinterpret_cast<const char*>(bytes), length);
    });
    for (const auto& envelope : envelopes) handleRequest(envelope);
    if (status != host::FrameSplitter::Status::Ok) {
        ADD_FAILURE() << "the client sent bytes that are not a valid frame";
        closeClient();
    }
}

void LoopbackTestServer::handleRequest(const std::string& envelope) {
    DravoMessage decoded;
    if (!decoded.ParseFromString(envelope)) {
        ADD_FAILURE() << "the client sent a request that is not a whole DravoMessage (missing: "
                      << decoded.InitializationErrorString() << ")";
    }
    std::vector<std::string> replies;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(envelope);
        for (const Rule& rule : rules_) {
            if (rule.matcher(envelope)) {
                replies = rule.replies;
                break;
            }
        }
        changed_.notify_all();
    }
    for (const auto& reply : replies) {
        if (!LoopbackSocket::writeAll(client_, WireFrame::frame(reply))) return;
    }
}
