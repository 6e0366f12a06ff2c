#pragma once

#include <cstddef>
#include <string>

#include "host/ChannelParams.h"

namespace host {

class HostBridge;
class HostEntryPoints;

// The process-wide meeting point of client and host. The executable (or a test) installs the host's
// bridge, the client installs its entry points. A call that finds nothing installed does nothing
// and logs, the way a host method that cannot be looked up is lost without a report.
// Install before the host's threads start and uninstall only after they stopped.
class HostLink {
public:
    static constexpr const char* kConnectMessage = "connect";
    static constexpr const char* kConnectHostKey = "myIP";
    static constexpr const char* kConnectPortKey = "myPort";
    static constexpr const char* kCloseSocketMessage = "closeSocket";

    static void setBridge(HostBridge* bridge);
    static HostBridge* bridge();
    static void setEntryPoints(HostEntryPoints* entryPoints);
    static HostEntryPoints* entryPoints();

    // Client to host, on the engine's thread.
    static void sendCommand(int command, const std::string& first, const std::string& second);
    static void sendBytes(const unsigned char* bytes, size_t length);
    static void showLocalNotification(const std::string& message, int delaySeconds, int id);
    static void cancelLocalNotification(int id);
    static void sendChannelMessage(const std::string& name, const ChannelParams& params);
    // The socket's named messages: "connect" {"myIP": host, "myPort": port} and "closeSocket" {}.
    static void connect(const std::string& hostName, int port);
    static void closeSocket();

    // Host to client, from any thread.
    static void receiveEnvelope(const unsigned char* bytes, size_t length);
    static void receiveCommand(int command, const std::string& text);
    static void connected();
    static void connectionFailed();
    static void disconnected();
    static void networkStatus(bool available);
    static void receiveChannelMessage(const std::string& json);
    // Builds the answer's JSON text and hands it to receiveChannelMessage.
    static void receiveChannelMessage(const std::string& selector, const ChannelParams& params);
    // Video-ad reports a host may make; the client acts on video ads only through the channel's
    // "videoAdsCompleted" answer, so these change nothing.
    static void rewardedVideoViewedAdcolony() {}
    static void rewardedVideoViewedVungle() {}
    static void videoNotAvailable() {}
};

}  // namespace host
