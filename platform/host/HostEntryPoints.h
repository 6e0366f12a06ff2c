#pragma once

#include <cstddef>
#include <string>

namespace host {

// What the host calls on the client. The client installs one implementation (HostLink); the host
// calls it from any of its threads, never assuming the engine's.
class HostEntryPoints {
public:
    virtual ~HostEntryPoints() = default;

    // One whole encoded envelope, without its count prefix. The bytes stay the caller's.
    virtual void receiveEnvelope(const unsigned char* bytes, size_t length) = 0;
    // A numbered command from the host (4 carries the push-notification token).
    virtual void receiveCommand(int command, const std::string& text) = 0;
    virtual void connected() = 0;
    virtual void connectionFailed() = 0;
    // An open connection was lost.
    virtual void disconnected() = 0;
    virtual void networkStatus(bool available) = 0;
    // An answer of the message channel, as the JSON text
    // {"calling_method_name": selector, "calling_method_params": {...}}; the client hands it to
    // MessageChannel::shared().deliver(), which runs the registered callback on the engine's thread.
    virtual void receiveChannelMessage(const std::string& json) = 0;
};

}  // namespace host
