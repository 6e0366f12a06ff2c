#pragma once

#include "firebase/PushMessage.h"

namespace firebase {

// Cloud Messaging's callbacks; both run on the messaging library's own thread.
class MessagingListener {
public:
    virtual ~MessagingListener() = default;
    virtual void OnMessage(const PushMessage& message) = 0;
    virtual void OnTokenReceived(const char* token) = 0;
};

}  // namespace firebase
