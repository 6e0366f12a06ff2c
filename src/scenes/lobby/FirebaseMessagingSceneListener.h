#pragma once

#include "firebase/MessagingListener.h"

// Hears Cloud Messaging for the splash screen: the push token goes to the log-in controller,
// received messages are ignored. The library calls it on a thread of its own, so the token is only
// copied there and handed to the engine's thread; the controller is reached there alone.
class FirebaseMessagingSceneListener : public firebase::MessagingListener {
public:
    void OnMessage(const firebase::PushMessage& message) override;
    void OnTokenReceived(const char* token) override;
};
