#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/HostBridge.h"

namespace host {

class ChannelMessage;
class TcpConnection;

// The host application of the desktop build: a real TCP connection to the game server, opened
// asynchronously, read on its own thread and split into frames whose envelopes go to the client's
// entry points (HostLink) on that thread. Sending is synchronous on the caller's thread.
// connect(), closeSocket() and the destructor are called from one thread (the engine's).
class DesktopHost : public HostBridge {
public:
    struct Settings {
        std::string version;
        std::string packageId;
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds sendTimeout{10000};
    };
    using BrowserOpener = std::function<void(const std::string& address)>;

    explicit DesktopHost(Settings settings);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void sendCommand(int command, const std::string& first, const std::string& second) override;
    void sendBytes(const unsigned char* bytes, size_t length) override;
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;
    void sendChannelMessage(const std::string& json) override;

    // Drops any earlier connection silently and opens a new one; the outcome is reported through
    // the entry points (connected or connection failed) on the connection's thread.
    void connect(const std::string& hostName, int port);
    // Closes the connection the client asked to close; nothing is reported for it.
    void closeSocket();
    bool isConnected() const;
    // Opens only http and https addresses; others are refused with a log line.
    void openBrowser(const std::string& address);
    // Replaces how a checked address is opened (xdg-open by default).
    void setBrowserOpener(BrowserOpener opener);

private:
    static void runConnection(std::shared_ptr<TcpConnection> connection, std::string hostName, int port,
                              std::chrono::milliseconds timeout);
    static void readFrames(TcpConnection& connection);
    void answerClientInformation() const;
    void dispatch(const ChannelMessage& message);
    // Stops the current connection and waits for its thread.
    void endConnection();

    const Settings settings_;
    BrowserOpener browserOpener_;
    mutable std::mutex mutex_;  // guards connection_
    std::shared_ptr<TcpConnection> connection_;
    std::thread connectionThread_;
};

}  // namespace host
