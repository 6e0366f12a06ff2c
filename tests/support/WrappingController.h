#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// A controller of the chat-box area for tests of the controller base: its createMessage wraps a
// ChatBoxInfo payload into a ChatMessage whose command is the sub-command. Not registered for
// message delivery. Owned by the test (not autoreleased).
class WrappingController : public MessageHandler, public Controller {
public:
    WrappingController() = default;

    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    int wrapped() const { return wrapped_; }

private:
    int wrapped_ = 0;
};
