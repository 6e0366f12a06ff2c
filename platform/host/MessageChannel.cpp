/*
 * Turns a JSON text from any thread into a callback on the engine's thread. deliver parses the
 * text, copies the selector and the parameters out of it and queues a call to dispatch, which
 * looks up the handler. The registrations have no lock, so deliver does not touch them; the
 * methods that do belong on the engine's thread.
 */
#include "host/MessageChannel.h"

#include <jansson.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "host/ChannelMessage.h"
#include "host/JsonDeleter.h"

namespace host {

namespace {

// Copies the tree by recursion, so the result does not depend on the JSON staying alive. The
// argument must not be null. Whole numbers and reals stay apart: 5 becomes an int64_t, 5.0 a
// double. A JSON null becomes the same empty value that deliver uses for absent parameters.
engine::Value toValue(const json_t* json) {
    switch (json_typeof(json)) {
        case JSON_OBJECT: {
            engine::ValueMap map;
            const char* key;
            json_t* member;
            json_object_foreach(const_cast<json_t*>(json), key, member) { map[key] = toValue(member); }
            return engine::Value(std::move(map));
        }
        case JSON_ARRAY: {
            engine::ValueVector list;
            size_t index;
            json_t* element;
            json_array_foreach(json, index, element) { list.push_back(toValue(element)); }
            return engine::Value(std::move(list));
        }
        case JSON_STRING:
            return engine::Value(std::string(json_string_value(json), json_string_length(json)));
        case JSON_INTEGER:
            return engine::Value(static_cast<int64_t>(json_integer_value(json)));
        case JSON_REAL:
            return engine::Value(json_real_value(json));
        case JSON_TRUE:
            return engine::Value(true);
        case JSON_FALSE:
            return engine::Value(false);
        case JSON_NULL:
            break;
    }
    return engine::Value();
}

}  // namespace

MessageChannel& MessageChannel::shared() {
    static MessageChannel channel;
    return channel;
}

void MessageChannel::addSelector(const std::string& group, const std::string& selector, Handler handler) {
    // Duplicates are kept. With two registrations of one selector dispatch runs the earlier, and
    // the later takes over once the earlier one's group is removed.
    registrations_.push_back(Registration{group, selector, std::move(handler)});
}

void MessageChannel::removeGroup(const std::string& group) {
    // remove_if keeps the remaining registrations in order, which matters because dispatch takes
    // the first match.
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [&](const Registration& r) { return r.group == group; }),
                         registrations_.end());
}

bool MessageChannel::hasSelector(const std::string& selector) const {
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [&](const Registration& r) { return r.selector == selector; });
}

void MessageChannel::deliver(const std::string& json) {
    json_error_t error;
    JsonPtr root(json_loadb(json.data(), json.size(), 0, &error));
    const json_t* name = root ? json_object_get(root.get(), ChannelMessage::kNameKey) : nullptr;
    // One check covers text that is not JSON, a root that is not an object and a name that is
    // absent or no string.
    if (!json_is_string(name)) {
        engine::Log::write("MessageChannel::deliver: not a channel message; dropped");
        return;
    }
    std::string selector(json_string_value(name), json_string_length(name));
    const json_t* params = json_object_get(root.get(), ChannelMessage::kParamsKey);
    engine::Value value = params != nullptr ? toValue(params) : engine::Value();
    // The lambda owns its selector and value, since root is released when deliver returns. It
    // holds a bare this, so the channel has to outlive the queued call.
    engine::Director::getInstance()->getScheduler()->runOnEngineThread(
        [this, selector = std::move(selector), value = std::move(value)]() { dispatch(selector, value); });
}

void MessageChannel::dispatch(const std::string& selector, const engine::Value& value) {
    const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                    [&](const Registration& r) { return r.selector == selector; });
    if (found == registrations_.end()) {
        engine::Log::format("MessageChannel: no callback for \"%s\"; dropped", selector.c_str());
        return;
    }
    // A copy: the callback may remove its own registration.
    const Handler handler = found->handler;
    handler(value);
}

}  // namespace host
