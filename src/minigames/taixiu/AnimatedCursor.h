#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Button;
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// The floating Tài Xỉu button: a draggable icon over every screen that opens the Tài Xỉu window,
// which it carries as its child. The node itself stays at the screen's origin; its position is the
// icon's. The ticker puts it onto each new screen.
class AnimatedCursor : public engine::Node {
public:
    static constexpr int kTagIcon = 1;
    static constexpr int kTagTimeText = 1;
    static constexpr float kDefaultSpeed = 0.2f;

    // Made on first use, with the Tài Xỉu window as its child; kept for the process.
    static AnimatedCursor* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Only while set does a released icon glide to the nearest edge; the window clears it.
    void setAutoPushToBorder(bool push) { autoPush = push; }
    bool getAutoPushToBorder() const { return autoPush; }
    void setSleepingTime(double seconds);
    virtual void setSpeed(float value) { speed = value; }
    void setScale(float scale) override;
    virtual float getCursorScale() const;
    void setPosition(const engine::Vec2& position) override;
    const engine::Vec2& getPosition() const;
    virtual engine::ui::Button* get_Cursor() const { return Cursor; }
    virtual void set_Cursor(engine::ui::Button* icon) { Cursor = icon; }
    virtual engine::ui::ImageView* get_BackGroundCursor() const { return BackGroundCursor; }
    virtual void set_BackGroundCursor(engine::ui::ImageView* panel) { BackGroundCursor = panel; }
    void setCursorImage(const std::string& normal, const std::string& pressed, const std::string& disabled,
                        engine::ui::Widget::TextureResType type);
    void showBoardResult(bool show);
    void clock(float dt);

    void setTapCallback(std::function<void()> callback) { tapCallback = std::move(callback); }
    int getSideSign() const { return sideSign; }
    bool getIsDragging() const { return isDragging; }
    bool getIsUpdating() const { return isUpdating; }
    const engine::Vec2& getTarget() const { return target; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener; }

    std::string getTypeName() const override { return "AnimatedCursor"; }

private:
    AnimatedCursor() = default;

    static AnimatedCursor* instance_;

    void createTimeText();
    void cursorCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void endDrag();
    void runUpdate();
    void pushToBorder();
    void keepOnScreen();

    std::function<void()> tapCallback;
    engine::ui::Button* Cursor = nullptr;
    engine::ui::ImageView* BackGroundCursor = nullptr;
    engine::ui::Text* timeText = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Vec2 target;
    float speed = kDefaultSpeed;
    float followFactor = kDefaultSpeed;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    double awakeTime = 0.0;
    double sleepingTime = 10000.0;
    bool isDragging = false;
    bool autoPush = true;
    bool isUpdating = false;
    int sideSign = 0;
    bool isPanelShown = false;
    engine::Size screenSize;
    float panelProgress = 0.0f;
    bool isPanelSliding = false;
};
