/*
 * Pairs an event name with a callback; the dispatcher compares the name and then calls invoke,
 * which does nothing without a callback.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/EventListener.h"

namespace engine {

class EventCustom;

// Hears the named events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    const std::string& getEventName() const { return eventName_; }
    void invoke(EventCustom* event) const;

    // Without a callback the dispatcher refuses the listener, since it would have nothing to call.
    bool checkAvailable() const override { return static_cast<bool>(callback_); }
    EventListenerCustom* clone() const override;

private:
    EventListenerCustom(const std::string& eventName, const std::function<void(EventCustom*)>& callback)
        : EventListener(Type::Custom), eventName_(eventName), callback_(callback) {}

    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

}  // namespace engine
