#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {
class Node;
}

namespace host {

// The client's side of the host bridge's message channel: callbacks registered under a selector
// name in named groups, each bound to a target node or to none. An answer from the host (any
// thread) is queued for the engine's thread; there the first registration with its selector runs:
// one bound to a node as an action of that node, so only while it is in the running scene; one
// bound to no node at once, whatever the scenes are doing. The callback gets the answer's
// parameters as an engine value (a dictionary; null when the host sent none). Registrations are
// made and removed on the engine's thread.
class MessageChannel {
public:
    using Handler = std::function<void(engine::Node* target, const engine::Value& value)>;

    static MessageChannel& shared();

    void addSelector(const std::string& group, const std::string& selector, engine::Node* target, Handler handler);
    // Bound to no node: the answer is handled as it arrives (the callback's target is null), so a
    // node's clean-up can never drop it.
    void addSelector(const std::string& group, const std::string& selector, Handler handler);
    void removeGroup(const std::string& group);
    // Every registration that targets the node (a screen that goes away).
    void removeTarget(const engine::Node* target);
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
        engine::Node* target;
        Handler handler;
    };

    std::vector<Registration> registrations_;
};

}  // namespace host
