#pragma once

#include <functional>
#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {

// A window onto a larger inner container. Children added to the scroll view go into the inner
// container, which is at least as large as the view and is positioned by its bottom-left corner:
// that position is the content offset. A vertical view shows the top of its content when the offset
// is (0, view height - inner height) and the bottom when it is 0; a horizontal one shows its left
// edge at 0.
//
// Dragging: once the finger has travelled more than SCROLL_START_DISTANCE points along the scroll
// direction from where it went down, the content follows the finger (a press on a child widget is
// taken away at that moment). Without bounce the content stays within its range; with bounce it may
// be pulled past an edge and springs back when the finger lifts. There is no inertia: the content
// stops where the finger leaves it. Animated scrolls run on the engine's frames.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    // Scrolling whenever the content moves; AutoScrollEnded when an animated scroll has arrived.
    enum class EventType { Scrolling, AutoScrollEnded };
    using ScrollCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float SCROLL_START_DISTANCE = 7.0f;
    static constexpr float BOUNCE_BACK_SECONDS = 0.3f;

    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_; }
    // At least the view's size on each axis. A vertical view keeps the content's top edge where it
    // was on screen.
    virtual void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;

    // The inner container's position, kept within its range.
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    // The range of the offset: the lowest is view size - inner size (at most 0), the highest 0.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 shows the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    // 0 shows the left edge, 100 the right edge.
    void jumpToPercentHorizontal(float percent);
    // Animated over `seconds`; `attenuated` slows down towards the end.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void addEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    // Whether the current (or last) touch has moved the content.
    bool isTouchMoved() const { return touchMoved_; }
    // Whether a finger is following the content.
    bool isDragging() const { return tracking_; }

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeChildByName(const std::string& name, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void update(float dt) override;

    std::string getTypeName() const override { return "ScrollView"; }
    std::string describe() const override;

protected:
    ScrollView() = default;

    void onSizeChanged() override;
    // After the inner container moved (by a finger, a jump or an animation).
    virtual void onContentMoved() {}
    virtual void onAutoScrollEnded() {}
    // The finger has been lifted (or the touch cancelled) after following the content.
    virtual void onDragReleased();
    void startAutoScroll(const Vec2& targetOffset, float seconds, bool attenuated);
    void stopAutoScroll() { autoScrolling_ = false; }
    void fireEvent(EventType type);
    // Clamps an offset to the range.
    Vec2 clampOffset(const Vec2& offset) const;
    // The distance travelled along the scroll direction since the finger went down.
    float travelledDistance(const Vec2& location) const;

private:
    void startTracking(Touch* touch);
    void followTouch(Touch* touch, Widget* childSender);
    void stopTracking(Touch* touch);
    void moveContentTo(const Vec2& offset);
    Vec2 axisMask() const;

    Layout* inner_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    ScrollCallback scrollCallback_;

    bool tracking_ = false;
    bool touchMoved_ = false;
    int trackedTouchId_ = -1;
    Vec2 pressPoint_;
    Vec2 lastPoint_;

    bool autoScrolling_ = false;
    Vec2 autoStart_;
    Vec2 autoTarget_;
    float autoSeconds_ = 0.0f;
    float autoElapsed_ = 0.0f;
    bool autoAttenuated_ = false;
};

}  // namespace engine::ui
