/*
 * Simulates fingers and keys by sending events straight to the dispatcher. A finger enters the
 * shared map in touchDown, is updated by touchMove and leaves through lift, which serves both
 * ending and cancelling. The map holds a reference to each touch in between, so a touch stays the
 * same object from its first event to its last.
 */
#include "engine/TouchInjector.h"

#include <map>

#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// The fingers that are down, by id (retained). Never destroyed, like the dispatcher.
std::map<int, Touch*>& fingers() {
    static auto* down = new std::map<int, Touch*>();
    return *down;
}

Touch* finger(int id) {
    auto found = fingers().find(id);
    return found == fingers().end() ? nullptr : found->second;
}

void lift(int id, EventTouch::EventCode code) {
    Touch* touch = finger(id);
    if (!touch) {
        Log::format("TouchInjector: finger %d is not down", id);
        return;
    }
    // Erased before the dispatch, so a listener already sees the finger as up and may put it down
    // again. The map's reference is released only afterwards, which keeps the touch alive for the
    // listeners.
    fingers().erase(id);
    EventDispatcher::getInstance()->dispatchTouch(code, touch);
    touch->release();
}

void key(EventKeyboard::KeyCode code, bool pressed) {
    EventKeyboard event(code, pressed);
    EventDispatcher::getInstance()->dispatchEvent(&event);
}
}  // namespace

bool TouchInjector::touchDown(const Vec2& worldPoint, int id) {
    if (finger(id)) touchCancel(id);
    Touch* touch = Touch::create(id, worldPoint);
    // Touch::create returns an autoreleased object, so the map needs its own reference.
    touch->retain();
    fingers()[id] = touch;
    return EventDispatcher::getInstance()->dispatchTouch(EventTouch::EventCode::Began, touch);
}

void TouchInjector::touchMove(const Vec2& worldPoint, int id) {
    Touch* touch = finger(id);
    if (!touch) {
        Log::format("TouchInjector: finger %d is not down", id);
        return;
    }
    touch->moveTo(worldPoint);
    EventDispatcher::getInstance()->dispatchTouch(EventTouch::EventCode::Moved, touch);
}

void TouchInjector::touchUp(const Vec2& worldPoint, int id) {
    if (Touch* touch = finger(id)) {
        // Moving to the same point would overwrite the previous location and so reset the delta of
        // the last move. A finger that is not down is left for lift to log.
        if (touch->getLocation() != worldPoint) touch->moveTo(worldPoint);
    }
    lift(id, EventTouch::EventCode::Ended);
}

void TouchInjector::touchUp(int id) { lift(id, EventTouch::EventCode::Ended); }

void TouchInjector::touchCancel(int id) { lift(id, EventTouch::EventCode::Cancelled); }

bool TouchInjector::isDown(int id) { return finger(id) != nullptr; }

bool TouchInjector::tap(const Vec2& worldPoint) {
    // The result comes from the press alone; the release is sent whether or not a listener claimed
    // it.
    bool claimed = touchDown(worldPoint);
    touchUp(worldPoint);
    return claimed;
}

bool TouchInjector::tap(const Node* node) {
    if (!node) {
        Log::write("TouchInjector: no node to tap");
        return false;
    }
    return tap(worldCentre(node));
}

// The node must not be null, which tap checks beforehand. A content size of 100 x 40 gives the
// local point (50, 20) before conversion.
Vec2 TouchInjector::worldCentre(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

void TouchInjector::keyPress(EventKeyboard::KeyCode code) { key(code, true); }

void TouchInjector::keyRelease(EventKeyboard::KeyCode code) { key(code, false); }

void TouchInjector::backKey() {
    keyPress(EventKeyboard::KeyCode::Back);
    keyRelease(EventKeyboard::KeyCode::Back);
}

}  // namespace engine
