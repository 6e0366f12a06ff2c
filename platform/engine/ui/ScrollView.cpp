/*
 * Shows part of an inner container by moving it behind a clipped view. Drags, jumps and animation
 * steps all go through moveContentTo(), which tells subclasses and then the listener about real
 * changes of position. Touches on the view itself and those passed on from child widgets share the
 * same start, follow and stop steps, which track one touch id at a time. Animated scrolls are only
 * set up by startAutoScroll(); update() carries them out frame by frame, and a new touch or a jump
 * stops them.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Create.h"
#include "engine/Touch.h"

namespace engine::ui {

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return engine::finishCreate(view, view->init());
}

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    inner_ = Layout::create();
    // The base version is named because this class's own addChild() would put the container into
    // itself.
    Layout::addChild(inner_, 1, -1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    moveContentTo(clampOffset(getContentOffset()));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keeps the top edge in place, as y grows upwards. With a view 200 high, content 500 high at y
    // -300 has its top at 200; grown to 800 it moves to y -600. The new size is set before
    // clamping, since the range is computed from it.
    const float top = inner_->getPositionY() + inner_->getContentSize().height;
    inner_->setContentSize(fitted);
    inner_->setPosition(clampOffset(Vec2(inner_->getPositionX(), top - fitted.height)));
    onContentMoved();
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // A size change may come before init() has created the container.
    if (inner_ != nullptr) {
        setInnerContainerSize(inner_->getContentSize());
    }
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    // A view of 200 over content of 500 gives -300. Capping at 0 keeps the low end from passing
    // the high end, which std::clamp requires, even while the content is smaller than a view that
    // has just grown.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::getContentOffset() const { return inner_->getPosition(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        startAutoScroll(clampOffset(offset), BOUNCE_BACK_SECONDS, true);
        return;
    }
    stopAutoScroll();
    moveContentTo(clampOffset(offset));
}

void ScrollView::moveContentTo(const Vec2& offset) {
    // An unchanged offset is not reported, so a drag held against an edge without bounce stays
    // silent.
    if (inner_ == nullptr || inner_->getPosition() == offset) {
        return;
    }
    inner_->setPosition(offset);
    onContentMoved();
    fireEvent(EventType::Scrolling);
}

void ScrollView::jumpToTop() { setContentOffset(Vec2(getContentOffset().x, minContainerOffset().y)); }

void ScrollView::jumpToBottom() { setContentOffset(Vec2(getContentOffset().x, 0.0f)); }

void ScrollView::jumpToLeft() { setContentOffset(Vec2(0.0f, getContentOffset().y)); }

void ScrollView::jumpToRight() { setContentOffset(Vec2(minContainerOffset().x, getContentOffset().y)); }

void ScrollView::jumpToPercentVertical(float percent) {
    // Vertical percentages run against the offset, whose lowest value shows the top. With a lowest
    // offset of -300, 25 percent gives -225; the horizontal version gives -75.
    setContentOffset(Vec2(getContentOffset().x, minContainerOffset().y * (1.0f - percent / 100.0f)));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    setContentOffset(Vec2(minContainerOffset().x * percent / 100.0f, getContentOffset().y));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getContentOffset().x, minContainerOffset().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getContentOffset().x, 0.0f), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll(Vec2(0.0f, getContentOffset().y), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll(Vec2(minContainerOffset().x, getContentOffset().y), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    // Unlike the jump, this does not clamp its target, so the percentage has to lie between 0 and
    // 100 to stay within the range.
    startAutoScroll(Vec2(getContentOffset().x, minContainerOffset().y * (1.0f - percent / 100.0f)), seconds,
                    attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll(Vec2(minContainerOffset().x * percent / 100.0f, getContentOffset().y), seconds, attenuated);
}

// Starting while another scroll runs replaces it from the current offset, and no AutoScrollEnded
// is sent for the one cut short.
void ScrollView::startAutoScroll(const Vec2& targetOffset, float seconds, bool attenuated) {
    // Without a duration the move and its end are reported within this call, which also keeps
    // update() from dividing by zero.
    if (seconds <= 0.0f) {
        autoScrolling_ = false;
        moveContentTo(targetOffset);
        onAutoScrollEnded();
        fireEvent(EventType::AutoScrollEnded);
        return;
    }
    autoScrolling_ = true;
    autoStart_ = getContentOffset();
    autoTarget_ = targetOffset;
    autoSeconds_ = seconds;
    autoElapsed_ = 0.0f;
    autoAttenuated_ = attenuated;
}

void ScrollView::update(float dt) {
    if (!autoScrolling_) {
        return;
    }
    autoElapsed_ += dt;
    float t = std::min(1.0f, autoElapsed_ / autoSeconds_);
    // Summed frame times can fall a hair short of the duration; this ends the scroll now rather
    // than a frame later.
    if (autoSeconds_ - autoElapsed_ < 1e-5f) {
        t = 1.0f;
    }
    // Cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
    const float eased = autoAttenuated_ ? 1.0f - std::pow(1.0f - t, 3.0f) : t;
    // The last step uses the target itself, so no rounding is left in the final offset.
    moveContentTo(t >= 1.0f ? autoTarget_ : autoStart_ + (autoTarget_ - autoStart_) * eased);
    if (t >= 1.0f) {
        // Cleared before the hook and the listener run, so that a new scroll started by either of
        // them is not switched off again.
        autoScrolling_ = false;
        onAutoScrollEnded();
        fireEvent(EventType::AutoScrollEnded);
    }
}

Vec2 ScrollView::axisMask() const {
    switch (direction_) {
        case Direction::Vertical:
            return {0.0f, 1.0f};
        case Direction::Horizontal:
            return {1.0f, 0.0f};
        case Direction::Both:
            return {1.0f, 1.0f};
        case Direction::None:
            break;
    }
    return Vec2::ZERO;
}

// Movement across the scroll direction doesn't count: in a vertical view a finger that moved by
// (30, 5) has travelled 5, too little to start a drag.
float ScrollView::travelledDistance(const Vec2& location) const {
    const Vec2 moved = convertToNodeSpace(location) - convertToNodeSpace(pressPoint_);
    const Vec2 mask = axisMask();
    return Vec2(moved.x * mask.x, moved.y * mask.y).length();
}

// Touching the content halts a running animation without an AutoScrollEnded. A second finger takes
// over the tracking, and the first one's moves are ignored from then on.
void ScrollView::startTracking(Touch* touch) {
    stopAutoScroll();
    tracking_ = true;
    touchMoved_ = false;
    trackedTouchId_ = touch->getId();
    pressPoint_ = touch->getLocation();
    lastPoint_ = pressPoint_;
}

void ScrollView::followTouch(Touch* touch, Widget* childSender) {
    if (!tracking_ || touch->getId() != trackedTouchId_) {
        return;
    }
    const Vec2 location = touch->getLocation();
    if (!touchMoved_) {
        if (travelledDistance(location) <= SCROLL_START_DISTANCE) {
            return;
        }
        touchMoved_ = true;
        lastPoint_ = pressPoint_;
    }
    if (childSender != nullptr && childSender != this) {
        childSender->setHighlighted(false);
    }
    // The first step is measured from the press point, so a finger that has gone 10 points shifts
    // the content by 10, not just by the 3 beyond the threshold.
    const Vec2 delta = convertToNodeSpace(location) - convertToNodeSpace(lastPoint_);
    lastPoint_ = location;
    const Vec2 mask = axisMask();
    const Vec2 wanted = getContentOffset() + Vec2(delta.x * mask.x, delta.y * mask.y);
    // With bounce the content may leave its range here; onDragReleased() brings it back.
    moveContentTo(bounce_ ? wanted : clampOffset(wanted));
}

void ScrollView::stopTracking(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouchId_) {
        return;
    }
    // Tracking ends before the hook, so isDragging() is already false inside it. The hook also
    // runs for a touch that never passed the start distance; overrides can tell by isTouchMoved().
    tracking_ = false;
    trackedTouchId_ = -1;
    onDragReleased();
}

void ScrollView::onDragReleased() {
    const Vec2 inRange = clampOffset(getContentOffset());
    if (inRange != getContentOffset()) {
        startAutoScroll(inRange, BOUNCE_BACK_SECONDS, true);
    }
}

void ScrollView::fireEvent(EventType type) {
    // Calls a copy, so a listener may replace or remove itself without destroying the function
    // that is running.
    ScrollCallback callback = scrollCallback_;
    if (callback) {
        callback(this, type);
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A touch the base class turns down is never tracked, so its later moves have no effect on the
    // content.
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    startTracking(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    followTouch(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    stopTracking(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    stopTracking(touch);
}

// Lets a drag that begins on a child widget scroll the content. The base class gets the event in
// either case, even when this view is disabled or takes no touches.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (isTouchEnabled() && isEnabled()) {
        switch (type) {
            case TouchEventType::Began:
                startTracking(touch);
                break;
            case TouchEventType::Moved:
                followTouch(touch, sender);
                break;
            case TouchEventType::Ended:
            case TouchEventType::Canceled:
                stopTracking(touch);
                break;
        }
    }
    Layout::interceptTouchEvent(type, sender, touch);
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Anything that is not in the inner container, null included, is left to the base class.
    if (child != nullptr && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::removeChildByTag(int tag, bool cleanup) { inner_->removeChildByTag(tag, cleanup); }

void ScrollView::removeChildByName(const std::string& name, bool cleanup) { inner_->removeChildByName(name, cleanup); }

// Empties the inner container but keeps the container itself, which the other methods rely on.
void ScrollView::removeAllChildren() { inner_->removeAllChildren(); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

std::string ScrollView::describe() const {
    const Vec2 offset = getContentOffset();
    const Size& inner = getInnerContainerSize();
    // %g writes a float in at most 12 characters, so four of them and the fixed text fit.
    char text[96];
    std::snprintf(text, sizeof text, "inner=%gx%g offset=(%g,%g)", static_cast<double>(inner.width),
                  static_cast<double>(inner.height), static_cast<double>(offset.x), static_cast<double>(offset.y));
    return text + describeBackground() + describeState();
}

}  // namespace engine::ui
