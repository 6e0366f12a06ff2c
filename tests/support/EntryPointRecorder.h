#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/HostEntryPoints.h"

// Installs itself as the client's entry points (HostLink) while alive and records every call the
// host makes, from any thread, as one event line: "envelope <hex>", "command <n> <text>",
// "connected", "connectionFailed", "disconnected", "network 0|1", "channel <json>".
// Waits are bounded; none sleeps.
class EntryPointRecorder : public host::HostEntryPoints {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    EntryPointRecorder();
    ~EntryPointRecorder() override;

    void receiveEnvelope(const unsigned char* bytes, size_t length) override;
    void receiveCommand(int command, const std::string& text) override;
    void connected() override;
    void connectionFailed() override;
    void disconnected() override;
    void networkStatus(bool available) override;
    void receiveChannelMessage(const std::string& json) override;

    std::vector<std::string> events() const;
    // Envelope bytes in arrival order.
    std::vector<std::string> envelopes() const;
    std::vector<std::string> channelMessages() const;
    // Threads the calls arrived on.
    std::vector<std::thread::id> threads() const;
    // True once at least `count` events arrived.
    bool waitForEvents(size_t count, std::chrono::milliseconds timeout = kWait) const;
    // True once an event equal to `event` arrived.
    bool waitForEvent(const std::string& event, std::chrono::milliseconds timeout = kWait) const;

private:
    void record(std::string event);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> events_;
    std::vector<std::string> envelopes_;
    std::vector<std::string> channelMessages_;
    std::vector<std::thread::id> threads_;
};
