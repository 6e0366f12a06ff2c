#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/HostEntryPoints.h"

// Stands between the host and the client's installed entry points: every call goes on to them
// unchanged, and is then counted, with the thread it came on, so a test can wait (bounded, never
// sleeping) until the host has handed something over and then step the frame that delivers it.
// Install the client's entry points first; this takes their place while alive and puts them back.
class ForwardingEntryPoints : public host::HostEntryPoints {
public:
    enum class Kind { Envelope, Command, Connected, ConnectionFailed, Disconnected, NetworkStatus, Channel };
    static constexpr std::chrono::milliseconds kWait{5000};

    ForwardingEntryPoints();
    ~ForwardingEntryPoints() override;
    ForwardingEntryPoints(const ForwardingEntryPoints&) = delete;
    ForwardingEntryPoints& operator=(const ForwardingEntryPoints&) = delete;

    void receiveEnvelope(const unsigned char* bytes, size_t length) override;
    void receiveCommand(int command, const std::string& text) override;
    void connected() override;
    void connectionFailed() override;
    void disconnected() override;
    void networkStatus(bool available) override;
    void receiveChannelMessage(const std::string& json) override;

    // True once at least `count` calls of that kind have been passed on.
    bool waitFor(Kind kind, size_t count = 1, std::chrono::milliseconds timeout = kWait) const;
    size_t count(Kind kind) const;
    // The threads the calls of that kind came on, in order.
    std::vector<std::thread::id> threads(Kind kind) const;

private:
    void passed(Kind kind);

    host::HostEntryPoints* client_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::pair<Kind, std::thread::id>> calls_;
};
