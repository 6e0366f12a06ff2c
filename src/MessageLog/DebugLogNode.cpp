/*
 * Builds an overlay that shows the message log on top of a screen. init creates the children once
 * and fills the text, while onEnter and onExit attach and detach the event listeners, so the
 * overlay reacts only while it is in a running scene. The flag shown_ ties the parts together:
 * toggleLog flips it, the visible parts follow it, and the touch listener claims touches according
 * to it. The text is rebuilt from MessageLog on each update event, even while it is hidden.
 */
#include "MessageLog/DebugLogNode.h"

#include "MessageLog/MessageLog.h"
#include "MessageLog/PopupMenuHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {

const char* const kLogButtonPicture = "Log/btn_bug.png";
const char* const kSendButtonPicture = "Log/btn_slack.png";
const char* const kFont = "Log/Roboto_reg_25.fnt";
constexpr float kButtonInset = 50.0f;
constexpr float kSendButtonDrop = 100.0f;
constexpr unsigned kPulses = 5;

}  // namespace

DebugLogNode* DebugLogNode::create() {
    auto* node = new DebugLogNode();
    node->init();
    node->autorelease();
    return node;
}

DebugLogNode::~DebugLogNode() {
    if (touchListener_) touchListener_->release();
}

bool DebugLogNode::init() {
    if (!engine::Node::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    background_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), visible.width, visible.height);
    background_->setVisible(false);
    addChild(background_);

    logText_ = engine::Label::createWithBMFont(kFont, "");
    logText_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    logText_->setPosition(engine::Vec2(0.0f, 0.0f));
    logText_->setVisible(false);
    addChild(logText_);

    menu_ = PopupMenuHelper::create();
    // The menu has priority -2 and the overlay's own listener -1. The menu has to come first, or
    // the open overlay would swallow the touches meant for its buttons.
    menu_->setTouchFixedPriority(kMenuTouchPriority);
    addChild(menu_);
    logButton_ = engine::Sprite::create(kLogButtonPicture);
    logButton_->setPosition(engine::Vec2(visible.width - kButtonInset, visible.height - kButtonInset));
    menu_->addItem(logButton_, [this] { toggleLog(); });
    sendButton_ = engine::Sprite::create(kSendButtonPicture);
    // On a visible area of 1280 by 720 the log button sits at (1230, 670) and the send button 100
    // lower, at (1230, 570).
    sendButton_->setPosition(logButton_->getPosition() - engine::Vec2(0.0f, kSendButtonDrop));
    sendButton_->setVisible(false);
    menu_->addItem(sendButton_, [this] { sendLog(); });

    // Shows the lines the log already holds; later ones arrive through the update event.
    rebuildText();
    return true;
}

void DebugLogNode::onEnter() {
    engine::Node::onEnter();
    auto* dispatcher = engine::EventDispatcher::getInstance();
    if (!touchListener_) {
        touchListener_ = engine::EventListenerTouchOneByOne::create();
        // The node's own reference keeps the touch listener alive after onExit removes it, so the
        // next onEnter can add the same one again. The destructor releases it.
        touchListener_->retain();
        touchListener_->setSwallowTouches(true);
        // While the log is hidden the touch is refused and goes on to the screen below; while it
        // is shown the touch is claimed and swallowed.
        touchListener_->onTouchBegan = [this](engine::Touch*, engine::Event*) { return shown_; };
        touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            // Only the vertical part of the drag is used, so the text cannot slide sideways.
            logText_->setPosition(logText_->getPosition() + engine::Vec2(0.0f, touch->getDelta().y));
        };
    }
    dispatcher->addEventListenerWithFixedPriority(touchListener_, kTouchPriority);
    updatedListener_ =
        dispatcher->addCustomEventListener(MessageLog::kEventUpdated, [this](engine::EventCustom*) { rebuildText(); });
    disconnectListener_ =
        dispatcher->addCustomEventListener(kEventDisconnect, [this](engine::EventCustom*) { pulseLogButton(); });
}

void DebugLogNode::onExit() {
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->removeEventListener(touchListener_);
    dispatcher->removeEventListener(updatedListener_);
    dispatcher->removeEventListener(disconnectListener_);
    // These two listeners are not retained here and are made anew in each onEnter, so the pointers
    // are dropped once the dispatcher has let go of them.
    updatedListener_ = nullptr;
    disconnectListener_ = nullptr;
    engine::Node::onExit();
}

void DebugLogNode::toggleLog() {
    shown_ = !shown_;
    background_->setVisible(shown_);
    logText_->setVisible(shown_);
    sendButton_->setVisible(shown_);
}

void DebugLogNode::sendLog() {
    MessageLog::getInstance()->sendToWebhook();
    // The button goes away whether or not anything was posted, and comes back the next time the
    // log is opened.
    sendButton_->setVisible(false);
}

void DebugLogNode::rebuildText() {
    const std::vector<std::string> lines = MessageLog::getInstance()->getLines();
    std::string text;
    // Kept newest first, shown oldest first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!text.empty()) text += "\n\n";
        // Cuts only what is displayed; the log itself keeps the full line.
        text += MessageLog::cutToCharacters(*line, MessageLog::kCutLength);
    }
    logText_->setString(text);
}

void DebugLogNode::pulseLogButton() {
    // One pulse grows to double size and shrinks back in 0.5 + 0.5 seconds, so five take 5 seconds
    // and end at scale 1.
    logButton_->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 2.0f), engine::ScaleTo::create(0.5f, 1.0f)), kPulses));
}
