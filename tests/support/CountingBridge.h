#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "host/DesktopHost.h"

// Stands between the client and the desktop host: every call goes on unchanged, and the frames
// sent on an open connection, the connections, the store's purchases and the video ads asked for are counted, so a test
// can wait until the server has read every request the client sent and the host has reported every connection.
class CountingBridge : public host::HostBridge {
public:
    explicit CountingBridge(host::DesktopHost& desktop) : desktop_(desktop) {}

    void sendCommand(int command, const std::string& first, const std::string& second) override;
    void sendBytes(const unsigned char* bytes, size_t length) override;
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;
    void sendChannelMessage(const std::string& json) override;

    size_t framesSent() const { return framesSent_.load(); }
    size_t connectsAsked() const { return connectsAsked_.load(); }
    // The store's purchase sheets asked for.
    size_t storePurchasesAsked() const { return storePurchasesAsked_.load(); }
    // The video ads asked to be shown.
    size_t videoAdsAsked() const { return videoAdsAsked_.load(); }

private:
    host::DesktopHost& desktop_;
    std::atomic<size_t> framesSent_{0};
    std::atomic<size_t> connectsAsked_{0};
    std::atomic<size_t> storePurchasesAsked_{0};
    std::atomic<size_t> videoAdsAsked_{0};
};
