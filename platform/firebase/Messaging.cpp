/*
 * Passes tokens and messages to the listener set last, each on a new thread joined before the call
 * returns. Until initialize() supplies a listener, delivery does nothing and returns false.
 */
#include "firebase/Messaging.h"

#include <thread>

#include "firebase/MessagingListener.h"

namespace firebase {

Messaging& Messaging::shared() {
    static Messaging messaging;
    return messaging;
}

void Messaging::reset() {
    listener_.store(nullptr);
    initializations_.store(0);
}

void Messaging::initialize(const App&, MessagingListener* listener) {
    listener_.store(listener);
    ++initializations_;
}

bool Messaging::deliverToken(const std::string& token) {
    // Loaded once, so the null check and the call use the same listener even if another thread
    // replaces it meanwhile.
    MessagingListener* target = listener_.load();
    if (target == nullptr) return false;
    std::thread library([target, token] { target->OnTokenReceived(token.c_str()); });
    library.join();
    return true;
}

bool Messaging::deliverMessage(const PushMessage& message) {
    MessagingListener* target = listener_.load();
    if (target == nullptr) return false;
    std::thread library([target, message] { target->OnMessage(message); });
    library.join();
    return true;
}

}  // namespace firebase
