/*
 * Moves a floating icon towards a target point, puts it to sleep when it is left alone, and slides
 * a result panel out from behind it. Touches only change target; update does the moving, a
 * fraction of the remaining way per frame, and keepOnScreen corrects the result. After
 * sleepingTime without activity update unschedules itself and the icon fades, so whatever needs
 * the icon to move again has to go through runUpdate. The panel has its own clock, which update
 * does not call.
 */
#include "minigames/taixiu/AnimatedCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "minigames/taixiu/SubtreeSettler.h"
#include "minigames/taixiu/TaiXiuDialog.h"

namespace {

constexpr const char* kIcon = "TaiXiu/tx_miniicon.png";
constexpr const char* kIconPressed = "TaiXiu/tx_miniicon_tap.png";
constexpr uint8_t kSleepingOpacity = 127;
constexpr float kPanelSlideSeconds = 0.5f;

}  // namespace

AnimatedCursor* AnimatedCursor::instance_ = nullptr;

AnimatedCursor* AnimatedCursor::getInstance() {
    if (instance_ != nullptr) return instance_;
    // Set before the window is made: the window reads the button while it is built.
    instance_ = new AnimatedCursor();
    instance_->init();
    // The window is looked up at the moment of the tap, so this can be set before the next line
    // makes it.
    instance_->tapCallback = [] { TaiXiuDialog::getInstance()->openTXDialog(); };
    instance_->addChild(TaiXiuDialog::createInstance());
    return instance_;
}

// The pointer is cleared first, so nothing that runs during the removal can get the leaving node
// from getInstance. The release gives up the reference that came from new.
void AnimatedCursor::destroyInstance() {
    AnimatedCursor* instance = instance_;
    instance_ = nullptr;
    if (instance == nullptr) return;
    instance->removeFromParent();
    instance->release();
}

bool AnimatedCursor::init() {
    if (!engine::Node::init()) return false;
    screenSize = engine::Director::getInstance()->getWinSize();
    speed = kDefaultSpeed;
    followFactor = speed;
    awakeTime = 0.0;
    sleepingTime = 10000.0;
    isDragging = false;
    autoPush = true;
    isUpdating = true;

    Cursor = engine::ui::Button::create(kIcon, kIconPressed, kIcon);
    Cursor->setTag(kTagIcon);
    Cursor->setPosition(engine::Vec2(0.2f * screenSize.width, 0.9f * screenSize.height));
    Cursor->setScale(0.8f);
    halfWidth = Cursor->getContentSize().width / 2;
    halfHeight = Cursor->getContentSize().height / 2;
    // The target starts where the icon is, so the first updates do not glide it away.
    target = Cursor->getPosition();

    BackGroundCursor =
        engine::ui::ImageView::create("tx_miniicon_result_bg.png", engine::ui::Widget::TextureResType::Plist);
    BackGroundCursor->setScale9Enabled(true);
    BackGroundCursor->setContentSize(
        engine::Size(1.25f * Cursor->getContentSize().width, Cursor->getContentSize().height));
    BackGroundCursor->setScaleY(Cursor->getScaleY());
    // The panel hangs by its right edge, which update keeps at the icon's centre: a positive
    // horizontal scale unfolds it to the left, a negative one mirrors it to the right.
    BackGroundCursor->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    BackGroundCursor->setVisible(false);
    // Added before the icon, so the icon is drawn over the panel's inner end.
    addChild(BackGroundCursor);
    addChild(Cursor);

    Cursor->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { cursorCallBack(sender, type); });
    touchListener = engine::EventListenerTouchOneByOne::create();
    // Claims every touch, since an unclaimed one would bring no move or end events. The handlers
    // below ignore it unless the icon has set isDragging, and as nothing is swallowed the touch
    // still reaches the screen beneath.
    touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (!isDragging) return;
        target = touch->getLocation();
        followFactor = speed;
        runUpdate();
    };
    touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!isDragging) return;
        target = touch->getLocation();
        followFactor = speed;
    };
    touchListener->setSwallowTouches(false);
    createTimeText();
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touchListener, this);
    scheduleUpdate();
    return true;
}

void AnimatedCursor::createTimeText() {
    timeText = engine::ui::Text::create("00:00", "fonts/Roboto-Bold.ttf", 20);
    timeText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    timeText->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    timeText->setTextVerticalAlignment(engine::TextVAlignment::Center);
    timeText->setTextColor(engine::Color4B(126, 191, 82, 255));
    // In the icon's own coordinates, just over its top edge: for an icon 100 high the text is
    // centred at 111.44. As a child it follows the icon and its scale.
    timeText->setPosition(
        engine::Vec2(Cursor->getContentSize().width * 0.5f, Cursor->getContentSize().height * 1.1144f));
    // The same number as kTagIcon, but the two never meet: the icon is tagged among this node's
    // children, the text among the icon's.
    timeText->setTag(kTagTimeText);
    Cursor->addChild(timeText);
}

void AnimatedCursor::cursorCallBack(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    engine::Log::format("AnimatedCursor::cursorCallBack , %d", static_cast<int>(type));
    switch (type) {
        // For the length of a drag the swallowing passes from the icon to touchListener. The icon
        // lets the touch through so that the listener can follow the finger, and the listener
        // keeps it from what lies beneath.
        case engine::ui::Widget::TouchEventType::Began:
            Cursor->setSwallowTouches(false);
            touchListener->setSwallowTouches(true);
            runUpdate();
            isDragging = true;
            break;
        // Nothing to do here, because touchListener's move handler sets the target.
        case engine::ui::Widget::TouchEventType::Moved:
            break;
        case engine::ui::Widget::TouchEventType::Ended:
            if (tapCallback) tapCallback();
            endDrag();
            break;
        case engine::ui::Widget::TouchEventType::Canceled:
            endDrag();
            break;
    }
}

// Undoes what Began set up. Once isDragging is false the listener's end handler does nothing, so
// when the icon's event comes first, the edge chosen by pushToBorder is not overwritten with the
// finger's position.
void AnimatedCursor::endDrag() {
    if (autoPush) pushToBorder();
    Cursor->setSwallowTouches(true);
    touchListener->setSwallowTouches(false);
    runUpdate();
    isDragging = false;
}

// Wakes the icon: the idle time starts again, a running fade is stopped and full opacity returns.
// isUpdating mirrors the schedule, so update is scheduled again only after it has gone to sleep.
void AnimatedCursor::runUpdate() {
    awakeTime = 0.0;
    Cursor->stopAllActions();
    Cursor->setOpacity(255);
    if (!isUpdating) {
        isUpdating = true;
        scheduleUpdate();
    }
}

void AnimatedCursor::setSleepingTime(double seconds) {
    sleepingTime = seconds;
    runUpdate();
}

void AnimatedCursor::setScale(float scale) {
    if (Cursor == nullptr) return;
    Cursor->setScale(scale);
    BackGroundCursor->setScaleY(BackGroundCursor->getScaleY() * scale);
    // The halves are in screen units, as keepOnScreen needs them: an icon 100 wide at scale 0.8
    // gives 40.
    halfWidth = Cursor->getContentSize().width * Cursor->getScaleX() / 2;
    halfHeight = Cursor->getContentSize().height * Cursor->getScaleY() / 2;
}

float AnimatedCursor::getCursorScale() const { return Cursor->getScale(); }

void AnimatedCursor::setPosition(const engine::Vec2& position) {
    if (Cursor == nullptr) return;
    Cursor->setPosition(position);
}

const engine::Vec2& AnimatedCursor::getPosition() const { return Cursor->getPosition(); }

void AnimatedCursor::setCursorImage(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                    engine::ui::Widget::TextureResType type) {
    Cursor->loadTextures(normal, pressed, disabled, type);
    // The new picture may have another size, so the halves used at the screen's edges are measured
    // again.
    halfWidth = Cursor->getContentSize().width * Cursor->getScaleX() / 2;
    halfHeight = Cursor->getContentSize().height * Cursor->getScaleY() / 2;
}

void AnimatedCursor::update(float dt) {
    const engine::Vec2 position = Cursor->getPosition();
    const engine::Vec2 remaining = target - position;
    const float distance = remaining.length();
    engine::Vec2 step;
    // This comes to remaining times followFactor; the test avoids dividing by zero once the icon
    // has arrived. With a factor of 0.2 an icon 100 away moves 20, then 16, then 12.8, slowing as
    // it nears. The step is per frame, and dt counts only towards the idle time.
    if (distance > 0.0f) step = remaining / distance * (followFactor * distance);
    Cursor->setPosition(position + step);
    keepOnScreen();
    awakeTime += dt;
    if (awakeTime > sleepingTime) {
        unscheduleUpdate();
        isUpdating = false;
        Cursor->runAction(engine::FadeTo::create(1.0f, kSleepingOpacity));
    }
    BackGroundCursor->setPosition(Cursor->getPosition());
}

// Judged one step ahead, so the icon never shows beyond an edge; the top keeps room for the countdown.
void AnimatedCursor::keepOnScreen() {
    const engine::Vec2 position = Cursor->getPosition();
    const engine::Vec2 remaining = target - position;
    const engine::Vec2 ahead = position + remaining * followFactor;
    const float textHalf = timeText->getContentSize().height / 2;
    engine::Vec2 held = position;
    // With a half width of 40, an icon at 45 heading for 0 at factor 0.2 would next be at 36, so
    // it is put at 40. A target on the edge itself therefore leaves the whole icon visible,
    // resting against that edge.
    if (ahead.x - halfWidth < 0) held.x = halfWidth;
    if (ahead.x + halfWidth > screenSize.width) held.x = screenSize.width - halfWidth;
    if (ahead.y - halfHeight < 0) held.y = halfHeight;
    if (ahead.y + halfHeight + textHalf > screenSize.height) held.y = screenSize.height - (halfHeight + textHalf);
    Cursor->setPosition(held);
}

// Picks the nearest edge and keeps the other coordinate. The comparisons are strict, so on a tie
// the earlier one wins, in the order left, right, top, bottom. On a 1000 by 600 screen an icon at
// (300, 500) is 300 from the left but 100 from the top, so it heads for (300, 600).
void AnimatedCursor::pushToBorder() {
    const engine::Vec2 position = Cursor->getPosition();
    engine::Vec2 edge(0.0f, position.y);
    float nearest = position.x;
    if (screenSize.width - position.x < nearest) {
        nearest = screenSize.width - position.x;
        edge = engine::Vec2(screenSize.width, position.y);
    }
    if (screenSize.height - position.y < nearest) {
        nearest = screenSize.height - position.y;
        edge = engine::Vec2(position.x, screenSize.height);
    }
    if (position.y < nearest) edge = engine::Vec2(position.x, 0.0f);
    target = edge;
    followFactor = speed;
}

void AnimatedCursor::onEnter() {
    engine::Node::onEnter();
    // The clean-up on leaving a screen drops the schedule but not this flag. Without the reset
    // runUpdate would take update for running, and the icon would stay still on the new screen.
    isUpdating = false;
    runUpdate();
    // A finger lifted while the button was between screens never reached it.
    if (isDragging) endDrag();
    if (TaiXiuDialog::exists() && TaiXiuDialog::getInstance()->getisPause()) TaiXiuDialog::getInstance()->resetTimer();
}

// Before the engine's clean-up drops the subtree's actions and schedules, so nothing is left half-done.
void AnimatedCursor::onExit() {
    SubtreeSettler::settle(this);
    engine::Node::onExit();
}

void AnimatedCursor::showBoardResult(bool show) {
    touchListener->setEnabled(!show);
    // Makes the panel open towards the wider part of the screen: at x 300 of 1000 the sign is -1
    // and it unfolds to the right. The exact middle counts as the right half.
    sideSign = Cursor->getPosition().x < screenSize.width / 2 ? -1 : 1;
    if (show) {
        BackGroundCursor->setScaleX(0.0f);
        BackGroundCursor->setPosition(Cursor->getPosition());
        BackGroundCursor->setVisible(true);
        panelProgress = 0.0f;
    } else {
        // Hiding starts from the full slide time, which clock counts down to zero, so the panel
        // closes from full width.
        panelProgress = kPanelSlideSeconds;
    }
    isPanelShown = show;
    isPanelSliding = true;
}

// Turns the slide time into the panel's width: 0.25 seconds of the 0.5 give a scale of 0.5, with
// sideSign choosing the direction. The panel is made invisible only once it has closed completely.
void AnimatedCursor::clock(float dt) {
    if (!isPanelSliding) return;
    if (isPanelShown) {
        panelProgress += dt;
        BackGroundCursor->setScaleX(std::min(1.0f, panelProgress / kPanelSlideSeconds) * sideSign);
        if (panelProgress >= 1.0f) isPanelSliding = false;
    } else {
        panelProgress -= dt;
        BackGroundCursor->setScaleX(std::max(0.0f, panelProgress / kPanelSlideSeconds) * sideSign);
        if (panelProgress <= 0.0f) {
            isPanelSliding = false;
            BackGroundCursor->setVisible(false);
        }
    }
}
