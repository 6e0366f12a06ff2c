/*
 * Wraps whichever entry points are installed at construction and logs each call after handing it
 * on. A callback runs the client's handler on the host's own thread, then appends the kind and
 * thread id under the mutex and wakes the waiters. Waiting and counting both read that single log,
 * which keeps calls of different kinds in the order they were logged.
 */
#include "support/ForwardingEntryPoints.h"

#include <algorithm>

#include "host/HostLink.h"

// The current entry points must be read before this object replaces them, or it would forward to
// itself.
ForwardingEntryPoints::ForwardingEntryPoints() : client_(host::HostLink::entryPoints()) {
    host::HostLink::setEntryPoints(this);
}

ForwardingEntryPoints::~ForwardingEntryPoints() { host::HostLink::setEntryPoints(client_); }

// The client gets the call before it is logged, so once a wait succeeds the client's handler has
// already returned. With no client installed the call is still counted.
void ForwardingEntryPoints::receiveEnvelope(const unsigned char* bytes, size_t length) {
    if (client_) client_->receiveEnvelope(bytes, length);
    passed(Kind::Envelope);
}

void ForwardingEntryPoints::receiveCommand(int command, const std::string& text) {
    if (client_) client_->receiveCommand(command, text);
    passed(Kind::Command);
}

void ForwardingEntryPoints::connected() {
    if (client_) client_->connected();
    passed(Kind::Connected);
}

void ForwardingEntryPoints::connectionFailed() {
    if (client_) client_->connectionFailed();
    passed(Kind::ConnectionFailed);
}

void ForwardingEntryPoints::disconnected() {
    if (client_) client_->disconnected();
    passed(Kind::Disconnected);
}

void ForwardingEntryPoints::networkStatus(bool available) {
    if (client_) client_->networkStatus(available);
    passed(Kind::NetworkStatus);
}

void ForwardingEntryPoints::receiveChannelMessage(const std::string& json) {
    if (client_) client_->receiveChannelMessage(json);
    passed(Kind::Channel);
}

// Counts from construction, not from the start of the wait: after two envelopes have passed,
// waiting for a third needs a count of 3.
bool ForwardingEntryPoints::waitFor(Kind kind, size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                                 [kind](const auto& call) { return call.first == kind; })) >= count;
    });
}

size_t ForwardingEntryPoints::count(Kind kind) const { return threads(kind).size(); }

std::vector<std::thread::id> ForwardingEntryPoints::threads(Kind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::thread::id> threads;
    for (const auto& call : calls_) {
        if (call.first == kind) threads.push_back(call.second);
    }
    return threads;
}

void ForwardingEntryPoints::passed(Kind kind) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.emplace_back(kind, std::this_thread::get_id());
    }
    changed_.notify_all();
}
