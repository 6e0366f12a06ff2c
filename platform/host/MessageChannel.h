#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace host {

// The client's side of the host bridge's message channel: callbacks registered under a selector
// name in named groups. An answer from the host (any thread) is queued for the engine's thread;
// there the first registration with its selector runs at once, in the frame the answer reaches
// that thread, whatever the scenes are doing: no registration is bound to a node, so no node's
// clean-up can drop an answer, and a callback checks for itself that what it acts on is still
// there. The callback gets the answer's parameters as an engine value (a dictionary; null when the
// host sent none). Registrations are made and removed on the engine's thread.
class MessageChannel {
public:
    using Handler = std::function<void(const engine::Value& value)>;

    static MessageChannel& shared();

    void addSelector(const std::string& group, const std::string& selector, Handler handler);
    void removeGroup(const std::string& group);
    bool hasSelector(const std::string& selector) const;
    size_t size() const { return registrations_.size(); }

    // Any thread: the answer's JSON text {"calling_method_name", "calling_method_params"}.
    void deliver(const std::string& json);
    // Engine thread: what deliver() queues.
    void dispatch(const std::string& selector, const engine::Value& value);

private:
    struct Registration {
        std::string group;
        std::string selector;
        Handler handler;
    };

    std::vector<Registration> registrations_;
};

}  // namespace host
