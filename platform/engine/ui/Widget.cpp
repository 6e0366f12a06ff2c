/*
 * Turns touches from a one-by-one listener into press looks, touch phases and clicks, and keeps
 * the widget's size in step with its content. The listener calls the virtual handlers, which
 * update the highlight, offer the phase to the widget ancestors and then run the widget's own
 * callbacks. The highlight is shared state: an ancestor that clears it while intercepting makes
 * the following release count as Canceled. Every size change goes through updateContentSize(),
 * which settles the size before the layout hook runs.
 */
#include "engine/ui/Widget.h"

#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

namespace engine::ui {

Widget* Widget::create() {
    auto* widget = new Widget();
    return engine::finishCreate(widget, widget->init());
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// The handlers capture this, so a listener that is still registered has to leave the dispatcher
// before the widget is gone. release() gives back the reference taken in createListener().
Widget::~Widget() {
    if (listener_ != nullptr) {
        if (listener_->isRegistered()) {
            EventDispatcher::getInstance()->removeEventListener(listener_);
        }
        listener_->release();
    }
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Overwrites the bright flag, so a setBright(false) made earlier does not survive
    // setEnabled(true).
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    refreshPressState();
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this again and again; returning early keeps the press hooks from running when
    // nothing changed.
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    refreshPressState();
}

void Widget::refreshPressState() {
    if (!bright_) {
        onPressStateChangedToDisabled();
    } else if (highlighted_) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // The listener is made once, on the first enabling. Disabling only switches it off, so it can
    // be switched on again without a second registration.
    if (enabled && listener_ == nullptr) {
        createListener();
    }
    if (listener_ != nullptr) {
        listener_->setEnabled(enabled);
    }
}

void Widget::createListener() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_ != nullptr) {
        listener_->setSwallowTouches(swallow);
    }
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    updateContentSize();
}

void Widget::setContentSize(const Size& size) {
    // While adapting, the given size is dropped, and the call below applies the natural size
    // again.
    if (!ignoreSize_) {
        customSize_ = size;
    }
    updateContentSize();
}

void Widget::updateContentSize() {
    // While adapting, the custom size follows the content, so turning adaptation off keeps the size.
    if (ignoreSize_) {
        customSize_ = getNaturalSize();
    }
    // The qualified call is needed: the widget's own setContentSize() calls this method and would
    // recurse without end.
    Node::setContentSize(customSize_);
    onSizeChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        // Plain nodes between the widgets are skipped, as only a widget can clip here.
        if (widget != nullptr && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::canTakeTouchAt(const Vec2& worldPoint) const {
    return touchEnabled_ && enabled_ && isAncestorsVisible() && hitTest(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    touchBeganPosition_ = touch->getLocation();
    if (!isRunning() || !canTakeTouchAt(touchBeganPosition_)) {
        return false;
    }
    // A callback may remove the widget; this reference keeps it alive until the handler is done
    // with its members.
    retain();
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, this, touch);
    dispatchTouchEvent(TouchEventType::Began);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMovePosition_ = touch->getLocation();
    retain();
    // Set before the ancestors see the move, so one that clears the highlight has the last word
    // for this move. The next move over the widget sets it again.
    setHighlighted(hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
    propagateTouchEvent(TouchEventType::Moved, this, touch);
    dispatchTouchEvent(TouchEventType::Moved);
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    retain();
    // The ancestors come first, because clearing the highlight here still changes the result
    // computed next. For example, a lift over the widget after a parent called
    // setHighlighted(false) gives Canceled and no click.
    propagateTouchEvent(TouchEventType::Ended, this, touch);
    // Still pressed (no scroll took it away) and lifted over the widget, even without a last move.
    const bool releasedOver =
        highlighted_ && hitTest(touchEndPosition_) && isClippingParentContainsPoint(touchEndPosition_);
    setHighlighted(false);
    dispatchTouchEvent(releasedOver ? TouchEventType::Ended : TouchEventType::Canceled);
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    retain();
    setHighlighted(false);
    propagateTouchEvent(TouchEventType::Canceled, this, touch);
    dispatchTouchEvent(TouchEventType::Canceled);
    release();
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!propagateTouchEvents_) {
        return;
    }
    // The default interceptTouchEvent() repeats this step from the parent, with the sender
    // unchanged. Each widget checks its own flag, so one that does not propagate also stops the
    // phases of its descendants.
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    // Copies: a callback may replace the callbacks or remove the widget.
    TouchCallback touchCallback = touchCallback_;
    ClickCallback clickCallback = clickCallback_;
    if (touchCallback) {
        touchCallback(this, type);
    }
    if (type == TouchEventType::Ended && clickCallback) {
        clickCallback(this);
    }
}

std::string Widget::describeState() const {
    std::string text;
    if (!enabled_) {
        text += " disabled";
    } else if (!bright_) {
        text += " dim";
    }
    if (highlighted_) {
        text += " pressed";
    }
    return text;
}

std::string Widget::describe() const {
    const std::string state = describeState();
    // Each word comes with a leading space, so " disabled pressed" becomes "disabled pressed". The
    // empty case is kept apart because substr(1) on an empty string throws.
    return state.empty() ? state : state.substr(1);
}

}  // namespace engine::ui
