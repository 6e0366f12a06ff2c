/*
 * Keeps one flat list of registered listeners and, for each key, named event or start of a touch,
 * works out afresh who hears it and in what order. Adding retains a listener and appends an entry;
 * removing only clears its registered flag, and purgeRemoved drops and releases the flagged
 * entries once no delivery is running. Deliveries therefore work on a snapshot and recheck the
 * flag before each call. A touch is ordered by the scene only at Began; the listeners that claim
 * it are stored under its id, and later phases go straight to them until it ends or is cancelled.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

namespace {
struct DrawPlace {
    long order;
    bool visible;
};
using DrawOrder = std::unordered_map<const Node*, DrawPlace>;

std::vector<Node*> childrenInDrawingOrder(const Node* node) {
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return children;
}

// Numbers the nodes in the order they are drawn: children below zero, the node, then the others.
void numberInDrawingOrder(const Node* node, bool ancestorsVisible, long& counter, DrawOrder& order) {
    // A hidden node is still numbered, because key and named events reach listeners on hidden
    // nodes; only a touch's Began checks this flag.
    bool visible = ancestorsVisible && node->isVisible();
    std::vector<Node*> children = childrenInDrawingOrder(node);
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], visible, counter, order);
    }
    // The node takes its number between its two groups of children. With children at z -1, 0 and 2
    // and the counter at 0, they get 0, 2 and 3 and the node gets 1.
    order[node] = DrawPlace{counter++, visible};
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], visible, counter, order);
}
}  // namespace

EventDispatcher* EventDispatcher::getInstance() {
    // Never destroyed: nodes it still holds must not be released while the program's statics go away.
    static EventDispatcher* instance = new EventDispatcher();
    return instance;
}

// Both add methods call this before they retain or change the listener, so a refused one is left
// as it was. The null check must come first, since the others read the listener.
bool EventDispatcher::accept(EventListener* listener) {
    if (!listener) {
        Log::write("EventDispatcher: ignored a null listener");
        return false;
    }
    if (listener->registered_) {
        Log::write("EventDispatcher: the listener is already added; ignored");
        return false;
    }
    if (!listener->checkAvailable()) {
        Log::write("EventDispatcher: the listener has no callback to call; ignored");
        return false;
    }
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::write("EventDispatcher: a scene-graph listener needs a node; ignored");
        return;
    }
    if (!accept(listener)) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // The arrival number only grows, so it settles ties between listeners of equal priority or on
    // the same node: the earlier one goes first.
    entries_.push_back(Entry{listener, node, 0, nextArrival_++});
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        Log::write("EventDispatcher: fixed priority 0 belongs to the scene graph; using 1");
        fixedPriority = 1;
    }
    if (!accept(listener)) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    entries_.push_back(Entry{listener, nullptr, fixedPriority, nextArrival_++});
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    // The listener is created autoreleased, so the dispatcher's own retain is what keeps it. With
    // an empty callback it is refused but still returned, so isRegistered() tells whether it was
    // added.
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) fixedPriority = 1;
    for (Entry& entry : entries_) {
        // Listeners attached to a node are passed over, because their place comes from the drawing
        // order. The value is stored twice: the entry's copy sorts, the listener's copy answers
        // getFixedPriority().
        if (entry.listener == listener && !entry.node && listener->registered_) {
            entry.fixedPriority = fixedPriority;
            listener->fixedPriority_ = fixedPriority;
        }
    }
}

// Claims hold plain pointers without a retain, so a listener has to leave them before its entry is
// released. A touch id whose list becomes empty stays until that touch ends or is cancelled.
void EventDispatcher::forgetClaims(const EventListener* listener) {
    for (auto& claim : claims_) {
        auto& claimers = claim.second;
        claimers.erase(std::remove(claimers.begin(), claimers.end(), listener), claimers.end());
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // A second removal stops here, so the retain taken at adding is given back only once.
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    forgetClaims(listener);
    purgeRemoved();
}

// Only flags the entries and does not erase them, so the loop over the list stays valid and the
// recursion can scan it again for each child.
void EventDispatcher::markForTarget(const Node* node, bool recursive) {
    for (Entry& entry : entries_) {
        if (entry.node == node && entry.listener->registered_) {
            entry.listener->registered_ = false;
            forgetClaims(entry.listener);
        }
    }
    if (recursive) {
        for (const Node* child : node->getChildren()) markForTarget(child, true);
    }
}

// Every listener of the subtree is marked before any is released: a release may destroy a node.
void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    markForTarget(node, recursive);
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    for (Entry& entry : entries_) {
        if (entry.listener->getType() == type && entry.listener->registered_) {
            entry.listener->registered_ = false;
            forgetClaims(entry.listener);
        }
    }
    purgeRemoved();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (Entry& entry : entries_) {
        // The cast yields null for listeners of other types. Claims need no cleaning here, as only
        // touch listeners are stored in them.
        auto* custom = dynamic_cast<EventListenerCustom*>(entry.listener);
        if (custom && custom->getEventName() == eventName) custom->registered_ = false;
    }
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (Entry& entry : entries_) entry.listener->registered_ = false;
    claims_.clear();
    purgeRemoved();
}

// Removed entries leave the list first and are released afterwards: releasing a listener may run
// a destructor that calls back into the dispatcher.
void EventDispatcher::purgeRemoved() {
    // While any delivery runs, nested ones included, flagged entries stay in the list and
    // retained, since snapshots further up the stack still point at their listeners. The outermost
    // dispatch purges when it finishes.
    if (dispatchDepth_ > 0) return;
    std::vector<Entry> removed;
    auto kept = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const Entry& entry) { return entry.listener->registered_; });
    removed.assign(kept, entries_.end());
    entries_.erase(kept, entries_.end());
    for (Entry& entry : removed) {
        // The listener may outlive its entry if someone else retains it, and must then not point
        // at a node that could be destroyed.
        entry.listener->node_ = nullptr;
        entry.listener->release();
    }
}

// Splits the live entries into three groups, sorts each by its own rule and joins them. Priorities
// 3, -1, 1 and -5 plus one node listener come out as -5, -1, node, 1, 3.
std::vector<EventDispatcher::Candidate> EventDispatcher::orderedCandidates(EventListener::Type type) const {
    std::vector<const Entry*> before, graph, after;
    for (const Entry& entry : entries_) {
        if (entry.listener->getType() != type || !entry.listener->registered_) continue;
        if (entry.node) {
            graph.push_back(&entry);
        } else if (entry.fixedPriority < 0) {
            before.push_back(&entry);
        } else {
            after.push_back(&entry);
        }
    }
    auto byPriority = [](const Entry* a, const Entry* b) {
        if (a->fixedPriority != b->fixedPriority) return a->fixedPriority < b->fixedPriority;
        return a->arrival < b->arrival;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    DrawOrder order;
    Scene* scene = Director::getInstance()->getRunningScene();
    // Numbering walks the whole scene tree, so it is skipped when no listener of this type is
    // attached to a node. Without a running scene the map stays empty and node listeners drop out
    // below.
    if (!graph.empty() && scene) {
        long counter = 0;
        numberInDrawingOrder(scene, true, counter, order);
    }
    std::vector<std::pair<const Entry*, DrawPlace>> placed;
    for (const Entry* entry : graph) {
        auto found = order.find(entry->node);
        if (found != order.end()) placed.emplace_back(entry, found->second);
    }
    // Descending, unlike the fixed groups: the highest number was drawn last and lies on top.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (a.second.order != b.second.order) return a.second.order > b.second.order;
        return a.first->arrival < b.first->arrival;
    });

    std::vector<Candidate> candidates;
    for (const Entry* entry : before) candidates.push_back(Candidate{entry->listener, nullptr, true});
    for (const auto& [entry, place] : placed)
        candidates.push_back(Candidate{entry->listener, entry->node, place.visible});
    for (const Entry* entry : after) candidates.push_back(Candidate{entry->listener, nullptr, true});
    return candidates;
}

bool EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    if (!enabled_ || !touch) return false;
    ++dispatchDepth_;
    bool heard = deliverTouch(code, touch);
    --dispatchDepth_;
    purgeRemoved();
    return heard;
}

bool EventDispatcher::deliverTouch(EventTouch::EventCode code, Touch* touch) {
    EventTouch event(code, touch);
    int id = touch->getId();
    if (code == EventTouch::EventCode::Began) {
        bool claimed = false;
        for (const Candidate& candidate : orderedCandidates(EventListener::Type::TouchOneByOne)) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(candidate.listener);
            if (!listener->isRegistered() || !listener->isEnabled() || !candidate.visible) continue;
            // A copy of the callback is called, so it stays intact if the callback replaces or
            // clears the listener's own member.
            auto began = listener->onTouchBegan;
            if (!began) continue;
            event.setCurrentTarget(candidate.node);
            // The callback may have removed its own listener; recording the claim then would leave
            // a pointer to a listener that is about to be released.
            if (began(touch, &event) && listener->isRegistered()) {
                claims_[id].push_back(listener);
                claimed = true;
                if (listener->isSwallowTouches()) break;
            }
            if (event.isStopped()) break;
        }
        return claimed;
    }

    bool heard = false;
    auto claim = claims_.find(id);
    // Copied because a callback may remove listeners, which edits the stored list through
    // forgetClaims.
    std::vector<EventListener*> claimers = claim == claims_.end() ? std::vector<EventListener*>() : claim->second;
    for (EventListener* claimer : claimers) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(claimer);
        if (!listener->isRegistered() || !listener->isEnabled()) continue;
        Node* node = listener->getAssociatedNode();
        // A node that is not running misses this phase but keeps its claim, so it can hear a later
        // one if it runs again.
        if (node && !node->isRunning()) continue;
        std::function<void(Touch*, Event*)> callback;
        switch (code) {
            case EventTouch::EventCode::Moved:
                callback = listener->onTouchMoved;
                break;
            case EventTouch::EventCode::Ended:
                callback = listener->onTouchEnded;
                break;
            default:
                callback = listener->onTouchCancelled;
                break;
        }
        // Counts as heard even if the listener has no callback for this phase; the claim alone is
        // enough.
        heard = true;
        event.setCurrentTarget(node);
        if (callback) callback(touch, &event);
        if (listener->isSwallowTouches() || event.isStopped()) break;
    }
    // Ended and Cancelled drop the claims even if nobody heard them, so a reused touch id starts
    // with no old claimers.
    if (code != EventTouch::EventCode::Moved) claims_.erase(id);
    return heard;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || !event) return;
    if (event->getType() == Event::Type::Touch) {
        auto* touchEvent = static_cast<EventTouch*>(event);
        dispatchTouch(touchEvent->getEventCode(), touchEvent->getTouch());
        return;
    }
    ++dispatchDepth_;
    if (event->getType() == Event::Type::Keyboard) {
        deliverKeyboard(event);
    } else {
        // Whatever is neither touch nor keyboard is cast without a check, so it must be an
        // EventCustom.
        deliverCustom(static_cast<EventCustom*>(event));
    }
    --dispatchDepth_;
    purgeRemoved();
}

void EventDispatcher::deliverKeyboard(Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    for (const Candidate& candidate : orderedCandidates(EventListener::Type::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(candidate.listener);
        if (!listener->isRegistered() || !listener->isEnabled()) continue;
        auto callback = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (!callback) continue;
        event->setCurrentTarget(candidate.node);
        callback(key->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::deliverCustom(EventCustom* event) {
    for (const Candidate& candidate : orderedCandidates(EventListener::Type::Custom)) {
        auto* listener = static_cast<EventListenerCustom*>(candidate.listener);
        if (!listener->isRegistered() || !listener->isEnabled() || listener->getEventName() != event->getEventName()) {
            continue;
        }
        event->setCurrentTarget(candidate.node);
        listener->invoke(event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack for this call only, so callbacks must not keep a pointer to it.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> listeners;
    for (const Entry& entry : entries_) {
        if (entry.node == node && entry.listener->registered_) listeners.push_back(entry.listener);
    }
    return listeners;
}

size_t EventDispatcher::getListenerCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& entry) { return entry.listener->registered_; }));
}

size_t EventDispatcher::getListenerCount(EventListener::Type type) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [type](const Entry& entry) {
        return entry.listener->registered_ && entry.listener->getType() == type;
    }));
}

}  // namespace engine
