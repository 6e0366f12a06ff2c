#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/EventListener.h"
#include "engine/EventTouch.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class Node;
class Touch;

// Delivers touches, keys and named events to the listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then the scene-graph listeners of the running
// scene, the node drawn last first (higher z-order, later arrival, deeper in the tree), then the fixed
// priorities above 0; equal fixed priorities in the order they were added.
// A scene-graph listener hears only while its node is part of the running scene; a touch begins only
// on nodes that are visible with all their ancestors. Listeners may be added and removed from inside
// a callback: a removed listener is not called again and no other listener is skipped; one added
// during a delivery first hears the next event.
//
// A scene-graph listener does not keep its node alive: a node's destructor removes its listeners,
// so a screen is gone (and has unregistered itself) in the frame its owners let it go.
class EventDispatcher {
public:
    static EventDispatcher* getInstance();

    // The listener is retained until it is removed. Adding one that is already registered, or lacks
    // the callbacks it needs, is refused and logged.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // A priority of 0 is reserved for the scene graph and is taken as 1.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void setPriority(EventListener* listener, int fixedPriority);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // One phase of one touch; returns whether a listener claimed it (for Began) or heard it.
    bool dispatchTouch(EventTouch::EventCode code, Touch* touch);
    // A keyboard or named event.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Observation.
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;
    size_t getListenerCount() const;
    size_t getListenerCount(EventListener::Type type) const;

private:
    struct Entry {
        EventListener* listener;
        Node* node;  // not retained (the node removes its listeners when destroyed); null at a fixed priority
        int fixedPriority;
        uint64_t arrival;
    };
    struct Candidate {
        EventListener* listener;
        Node* node;
        bool visible;
    };

    EventDispatcher() = default;
    bool accept(EventListener* listener);
    std::vector<Candidate> orderedCandidates(EventListener::Type type) const;
    void markForTarget(const Node* node, bool recursive);
    void purgeRemoved();
    void forgetClaims(const EventListener* listener);
    bool deliverTouch(EventTouch::EventCode code, Touch* touch);
    void deliverKeyboard(Event* event);
    void deliverCustom(EventCustom* event);

    std::vector<Entry> entries_;
    // Touch id -> the listeners that claimed it, in delivery order.
    std::map<int, std::vector<EventListener*>> claims_;
    uint64_t nextArrival_ = 0;
    int dispatchDepth_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
