#pragma once

#include <cstddef>
#include <string>

namespace host {

// What the client calls on the host application. Every call is made on the engine's thread and is
// synchronous. An implementation never calls back into the client from inside sendBytes.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    // A numbered command: 0 vibrate, 2 call a number, 4 send an SMS. The host does not answer.
    virtual void sendCommand(int command, const std::string& first, const std::string& second) = 0;
    // One outgoing frame (varint32 count and envelope); the caller keeps its buffer.
    virtual void sendBytes(const unsigned char* bytes, size_t length) = 0;
    virtual void showLocalNotification(const std::string& message, int delaySeconds, int id) = 0;
    virtual void cancelLocalNotification(int id) = 0;
    // A named message of the message channel, as the JSON text
    // {"calling_method_name": name, "calling_method_params": {...}}.
    virtual void sendChannelMessage(const std::string& json) = 0;
};

}  // namespace host
