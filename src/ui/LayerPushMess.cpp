/*
 * Shows short messages as bubbles that climb from the bottom edge of the layer and remove
 * themselves. addMessage sizes a bubble to its text, starts its lifetime, adds it under the next
 * tag and then has raiseBubbles lift bubbles by the new one's height plus a gap. Motion and
 * removal both run as actions on the bubble, so update has nothing to do.
 */
#include "ui/LayerPushMess.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/MoveBy.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"

namespace {

constexpr float kFontSize = 20.0f;
constexpr float kTextWidth = 400.0f;
constexpr float kSideMargin = 50.0f;
constexpr float kTallTextMargin = 20.0f;
constexpr float kGap = 10.0f;
constexpr int kBubbleZOrder = 100;

}  // namespace

bool LayerPushMess::init() {
    if (!engine::Layer::init()) return false;
    // Makes the layer's position mean its centre, as the middle anchor set next asks.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    setContentSize(engine::Size(600.0f, 450.0f * Utility::getHeightRatio()));
    return true;
}

void LayerPushMess::addMessage(std::string text) {
    if (nextTag_ > kLastTag) nextTag_ = kWrapTag;

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label =
        engine::Label::createWithTTF(text, language->getFontNormal(), kFontSize, engine::Size(kTextWidth, 0.0f),
                                     engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    language->convertLabelKhmer(label);
    label->setTextColor(engine::Color4B::WHITE);

    engine::Scale9Sprite* bubble = engine::Scale9Sprite::createWithSpriteFrameName(kBubbleFrame);
    const engine::Size labelSize = label->getContentSize();
    const float frameHeight = bubble->getOriginalSize().height;
    // The frame's own height is the minimum. With a ratio of 1 and a frame 40 high, a label of 30
    // gives 40 and a label of 60 gives 80.
    const float height =
        labelSize.height > frameHeight ? labelSize.height + kTallTextMargin * Utility::getHeightRatio() : frameHeight;
    bubble->setPreferredSize(engine::Size(labelSize.width + kSideMargin, height));
    label->setPosition(bubble->getContentSize().width / 2.0f, bubble->getContentSize().height / 2.0f);
    bubble->addChild(label, kBubbleZOrder);

    // Starts below the bottom edge: a bubble 40 high begins at y = -20, and its own rise of 50
    // brings it to 30.
    bubble->setPosition(getContentSize().width / 2.0f, -bubble->getContentSize().height / 2.0f);
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLifeSeconds),
        engine::CallFuncN::create([this](engine::Node* finished) { callbackMessage(finished); })));

    // The cast drops any fraction, so a height of 40.5 gives a step of 50.
    const int step = static_cast<int>(bubble->getContentSize().height + kGap);
    addChild(bubble, kBubbleZOrder, nextTag_);
    // Advanced before raiseBubbles, whose loop stops short of nextTag_; otherwise the new bubble
    // would miss its own rise and stay below the edge.
    ++nextTag_;
    raiseBubbles(step);
}

void LayerPushMess::raiseBubbles(int step) {
    for (int tag = 0; tag < nextTag_; ++tag) {
        engine::Node* bubble = getChildByTag(tag);
        // Tags of bubbles that have expired find no child and are passed over.
        if (bubble == nullptr) continue;
        // A rise by the step, added to any rise still running, so older bubbles end up above the
        // newer ones by the height of each newer one plus the gap.
        bubble->runAction(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0.0f, static_cast<float>(step))));
    }
}

void LayerPushMess::callbackMessage(engine::Node* bubble) { bubble->removeFromParentAndCleanup(true); }

void LayerPushMess::update(float /*dt*/) {}
