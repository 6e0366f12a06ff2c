#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dravo.pb.h"
#include "host/ChannelMessage.h"
#include "host/HostBridge.h"

// The host of unit tests. While alive it is the installed bridge (HostLink): it records every call
// the client makes and checks every sent frame strictly (a varint32 count matching the bytes that
// follow, then one DravoMessage with every required field); a frame that fails the check fails the
// running test, and so
// does a channel message that is not the channel's JSON. It plays the host's side too: the
// deliver... calls reach the client's entry points, on the calling thread or, through
// onHostThread, on a host thread of its own. Like a real host it never calls back from inside
// sendBytes.
class TestHost : public host::HostBridge {
public:
    struct Command {
        int command;
        std::string first;
        std::string second;
    };
    struct Notification {
        std::string message;
        int delaySeconds;
        int id;
    };
    struct SentFrame {
        std::string frame;     // as handed over, prefix included
        std::string envelope;  // without the prefix
        DravoMessage message;  // the envelope decoded
        std::thread::id thread;
    };

    TestHost();
    ~TestHost() override;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    void sendCommand(int command, const std::string& first, const std::string& second) override;
    void sendBytes(const unsigned char* bytes, size_t length) override;
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;
    void sendChannelMessage(const std::string& json) override;

    std::vector<Command> commands() const;
    std::vector<SentFrame> frames() const;
    std::vector<std::string> envelopes() const;
    std::vector<DravoMessage> sentMessages() const;
    std::vector<host::ChannelMessage> channelMessages() const;
    std::vector<host::ChannelMessage> channelMessages(const std::string& name) const;
    std::vector<Notification> shownNotifications() const;
    std::vector<int> cancelledNotifications() const;
    void clear();

    // The host's calls into the client (through HostLink's entry points).
    void deliverEnvelope(const std::string& envelope);
    void deliverMessage(const DravoMessage& message);
    void deliverCommand(int command, const std::string& text);
    void deliverConnected();
    void deliverConnectionFailed();
    void deliverDisconnected();
    void deliverNetworkStatus(bool available);
    void deliverChannelMessage(const std::string& selector, const host::ChannelParams& params);
    void deliverChannelJson(const std::string& json);
    // Runs `calls` on a new thread, as a host thread would, and returns once it has finished.
    void onHostThread(const std::function<void(TestHost&)>& calls);

private:
    mutable std::mutex mutex_;
    std::vector<Command> commands_;
    std::vector<SentFrame> frames_;
    std::vector<host::ChannelMessage> channelMessages_;
    std::vector<Notification> shown_;
    std::vector<int> cancelled_;
};
