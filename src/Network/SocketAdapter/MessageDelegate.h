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

    // True for a MessageHandler: the delivery pass then calls its handler of the envelope's area
    // directly, with the area looked up once per envelope instead of once per listener.
    bool isMessageHandler() const { return isMessageHandler_; }

    virtual void onMessage(google::protobuf::Message* message) = 0;
    virtual void onConnectionFail() = 0;
    virtual void onDisconnected() = 0;
    virtual void onConnectOK() = 0;

protected:
    MessageDelegate() = default;
    // For MessageHandler alone.
    explicit MessageDelegate(bool isMessageHandler) : isMessageHandler_(isMessageHandler) {}

private:
    bool isMessageHandler_ = false;
};
