#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

// The base of the touchable widgets.
//
// Touches: a widget with touch enabled has its own one-by-one touch listener at its scene-graph
// priority, swallowing by default. A touch begins on the widget when the widget and all its
// ancestors are visible, the widget is enabled, the point lies in its content rectangle and inside
// every clipping ancestor. While the finger moves the widget is highlighted only while the finger is
// over it; lifting the finger over a highlighted widget reports Ended (and a click), lifting it
// anywhere else reports Canceled. Each phase is also passed to the nearest widget ancestor
// (interceptTouchEvent), so a scroll view under a button still scrolls and can take the press away.
//
// Size: a widget that adapts to its content takes its renderer's natural size and ignores
// setContentSize; otherwise it has the size given with setContentSize.
class Widget : public Node {
public:
    // Numbered as the touch phases are: 0 began, 1 moved, 2 ended, 3 cancelled.
    enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };
    // Where a picture name is looked up: a file, or a frame of the sprite-frame cache.
    enum class TextureResType { Local = 0, Plist = 1 };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Bright off shows the disabled look without changing whether touches are taken.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    // Replaces the touch callback (one per widget).
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Replaces the click callback, called after Ended.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    // The widget's own listener; null while touch has never been enabled.
    EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    // The size the widget has while not adapting: the last size given, or the content's size when
    // adaptation was turned off.
    const Size& getCustomSize() const { return customSize_; }

    // Whether the world point lies in the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // This widget and every ancestor visible.
    bool isAncestorsVisible() const;
    // Every clipping ancestor contains the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether a touch at the world point would begin on this widget (all the rules above).
    bool canTakeTouchAt(const Vec2& worldPoint) const;
    virtual bool isClippingEnabled() const { return false; }

    // The listener's handlers, overridable.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A descendant's touch phase; the default passes it on to the next widget ancestor.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;

    std::string getTypeName() const override { return "Widget"; }
    std::string describe() const override;

protected:
    Widget() = default;

    // The renderer's own size; the widget takes it while adapting to its content.
    virtual Size getNaturalSize() const { return customSize_; }
    // Re-applies the natural or custom size; call after the renderer changed.
    void updateContentSize();
    // After the content size changed: lay the renderers out.
    virtual void onSizeChanged() {}
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Calls the touch callback, and the click callback after Ended.
    virtual void dispatchTouchEvent(TouchEventType type);
    // Shows the look for the current bright and highlighted flags.
    void refreshPressState();
    // Text such as " disabled" for describe(), for subclasses that add their own.
    std::string describeState() const;

private:
    void createListener();

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool ignoreSize_ = false;
    Size customSize_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
};

}  // namespace engine::ui
