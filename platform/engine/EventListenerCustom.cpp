/*
 * Creates, copies and calls listeners for named events. A new one is autoreleased, so it lives on
 * only if someone, such as the dispatcher, retains it.
 */
#include "engine/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* listener = new EventListenerCustom(eventName, callback);
    listener->autorelease();
    return listener;
}

void EventListenerCustom::invoke(EventCustom* event) const {
    if (callback_) callback_(event);
}

EventListenerCustom* EventListenerCustom::clone() const { return create(eventName_, callback_); }

}  // namespace engine
