/*
 * Plays the server side of a framed protobuf conversation and records the client's side. The frame
 * server calls connected, handleRequest and clientGone, which change the shared state under mutex_
 * and notify changed_; the test thread waits on that same state. Replies go out through frames_
 * after the lock is released. Rules are looked up when a request arrives, so answer() has to come
 * before the request it is meant for.
 */
#include "support/LoopbackTestServer.h"

#include <gtest/gtest.h>

#include "support/WireFrame.h"

LoopbackTestServer::LoopbackTestServer()
    : frames_(
          {[this] { connected(); }, [this](const std::string& envelope) { handleRequest(envelope); },
           [this] { clientGone(); }, [] { ADD_FAILURE() << "the client sent bytes that are not a valid frame"; },
           [](bool drop) { ADD_FAILURE() << "the test server has no client to " << (drop ? "drop" : "send to"); }}) {
    // Started in the body, once frames_ itself is built, because handleRequest calls back into it.
    if (!frames_.start()) ADD_FAILURE() << "cannot listen on 127.0.0.1";
}

LoopbackTestServer::~LoopbackTestServer() = default;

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

// An envelope that does not parse is no match, so the predicate never sees a half-filled message.
LoopbackTestServer::Matcher LoopbackTestServer::request(std::function<bool(const DravoMessage&)> predicate) {
    return [predicate](const std::string& envelope) {
        DravoMessage message;
        return message.ParseFromString(envelope) && predicate(message);
    };
}

LoopbackTestServer::Matcher LoopbackTestServer::requestOfType(DravoCommand msgType) {
    return request([msgType](const DravoMessage& message) { return message.msgtype() == msgType; });
}

void LoopbackTestServer::sendEnvelope(const std::string& envelope) { frames_.send(WireFrame::frame(envelope)); }

void LoopbackTestServer::sendMessage(const DravoMessage& message) { sendEnvelope(message.SerializeAsString()); }

void LoopbackTestServer::sendRaw(const std::string& bytes, size_t chunk) { frames_.send(bytes, chunk); }

void LoopbackTestServer::dropConnection() { frames_.dropClient(); }

// Counts connections since the server was made, so a test that waits for a reconnect asks for 2,
// not 1.
bool LoopbackTestServer::waitForConnections(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

bool LoopbackTestServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

// connected() clears the flag, so after a reconnect this waits for the end of the new connection,
// not the earlier one.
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
    // Sized up front so that out[i] belongs to requests_[i]; a request that fails to parse still
    // keeps its slot.
    std::vector<DravoMessage> out(requests_.size());
    for (size_t i = 0; i < requests_.size(); ++i) out[i].ParseFromString(requests_[i]);
    return out;
}

size_t LoopbackTestServer::connections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

void LoopbackTestServer::connected() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++connections_;
    clientGone_ = false;
    changed_.notify_all();
}

void LoopbackTestServer::clientGone() {
    std::lock_guard<std::mutex> lock(mutex_);
    clientGone_ = true;
    changed_.notify_all();
}

// A request that does not parse fails the test but is still recorded and matched, so a raw matcher
// such as anyRequest() can answer it.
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
            // Matchers run with mutex_ held, so one that calls requests() or another locking
            // method of this server would deadlock.
            if (rule.matcher(envelope)) {
                // Copied because answer() may grow rules_ once the lock is released.
                replies = rule.replies;
                break;
            }
        }
        // Notified before the replies are sent: waitForRequests() can return while the answer is
        // still on its way.
        changed_.notify_all();
    }
    for (const auto& reply : replies) {
        if (!frames_.reply(WireFrame::frame(reply))) return;
    }
}
