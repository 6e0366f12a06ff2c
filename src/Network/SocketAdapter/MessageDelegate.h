#pragma once

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

// A receiver of envelopes and connection events.
class MessageDelegate {
public:
    virtual ~MessageDelegate() = default;

    virtual void onMessage(google::protobuf::Message* message) = 0;
    virtual void onConnectionFail() = 0;
    virtual void onDisconnected() = 0;
    virtual void onConnectOK() = 0;
};
