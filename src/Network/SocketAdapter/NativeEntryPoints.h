#pragma once

#include <cstddef>
#include <string>

#include "host/HostEntryPoints.h"

// The client's entry points, called by the host on any of its threads: received envelopes and
// connection events go to NetworkController, host commands to PhoneHelper, the message channel's
// answers to the channel. None of them assumes the engine's thread.
class NativeEntryPoints : public host::HostEntryPoints {
public:
    // Makes the one instance the host's way into the client; uninstall() takes it away again.
    static void install();
    static void uninstall();

    void receiveEnvelope(const unsigned char* bytes, size_t length) override;
    void receiveCommand(int command, const std::string& text) override;
    void connected() override;
    void connectionFailed() override;
    void disconnected() override;
    void networkStatus(bool available) override;
    void receiveChannelMessage(const std::string& json) override;

    // The host's video-ad reports; video ads act only through the channel's "videoAdsCompleted".
    static void rewardedVideoWasViewedAdcolony() {}
    static void rewardedVideoWasViewedVungle() {}
    static void videoNotAvailable() {}
};
