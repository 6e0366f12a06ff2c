#pragma once

#include <atomic>
#include <string>

#include "firebase/PushMessage.h"

namespace firebase {

class App;
class MessagingListener;

// Stand-in for Cloud Messaging. Initialising hands it a listener, which it keeps (and never
// deletes: the client's listener lives until the process ends); a later initialisation replaces
// it. A test plays the library: it delivers a token or a message on a thread of the library's
// own, as the real library does.
class Messaging {
public:
    static Messaging& shared();

    void initialize(const App& app, MessagingListener* listener);
    MessagingListener* listener() const { return listener_.load(); }
    int initializations() const { return initializations_.load(); }

    // Calls the listener on a new thread and waits until it has returned; false without a listener.
    bool deliverToken(const std::string& token);
    bool deliverMessage(const PushMessage& message);
    // For tests: forgets the listener and the initializations, as in a new process.
    void reset();

private:
    std::atomic<MessagingListener*> listener_{nullptr};
    std::atomic<int> initializations_{0};
};

}  // namespace firebase
