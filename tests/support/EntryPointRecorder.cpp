/*
 * Turns each call the host makes into one text line and lets a test thread wait for it. The
 * callbacks build the line and pass it to one recording step, which stores it with the calling
 * thread's id under a mutex and then wakes the waiters. Envelopes and channel messages are also
 * kept raw in their own lists. The readers return copies taken under the same mutex, so a test can
 * go through them while the host is still calling.
 */
#include "support/EntryPointRecorder.h"

#include <algorithm>

#include "host/HostLink.h"
#include "support/HexBytes.h"

EntryPointRecorder::EntryPointRecorder() { host::HostLink::setEntryPoints(this); }

// Leaves no entry points installed, whatever was set before the constructor ran.
EntryPointRecorder::~EntryPointRecorder() { host::HostLink::setEntryPoints(nullptr); }

// Takes the mutex itself, so callers must have let go of it first. Both lists grow under one lock,
// which keeps the thread at index i matched to the event at index i.
void EntryPointRecorder::record(std::string event) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
    }
    changed_.notify_all();
}

void EntryPointRecorder::receiveEnvelope(const unsigned char* bytes, size_t length) {
    std::string envelope(reinterpret_cast<const char*>(bytes), length);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stored before the event is recorded, so a test woken by the event line finds the bytes
        // already here.
        envelopes_.push_back(envelope);
    }
    record("envelope " + HexBytes::toHex(envelope));
}

void EntryPointRecorder::receiveCommand(int command, const std::string& text) {
    record("command " + std::to_string(command) + " " + text);
}

void EntryPointRecorder::connected() { record("connected"); }

void EntryPointRecorder::connectionFailed() { record("connectionFailed"); }

void EntryPointRecorder::disconnected() { record("disconnected"); }

void EntryPointRecorder::networkStatus(bool available) { record(available ? "network 1" : "network 0"); }

void EntryPointRecorder::receiveChannelMessage(const std::string& json) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channelMessages_.push_back(json);
    }
    record("channel " + json);
}

std::vector<std::string> EntryPointRecorder::events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

std::vector<std::string> EntryPointRecorder::envelopes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return envelopes_;
}

std::vector<std::string> EntryPointRecorder::channelMessages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return channelMessages_;
}

std::vector<std::thread::id> EntryPointRecorder::threads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
}

bool EntryPointRecorder::waitForEvents(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return events_.size() >= count; });
}

// Looks through everything recorded so far, so an event that came before the call satisfies the
// wait at once.
bool EntryPointRecorder::waitForEvent(const std::string& event, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout,
                             [&] { return std::find(events_.begin(), events_.end(), event) != events_.end(); });
}
