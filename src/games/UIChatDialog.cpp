/*
 * Sizes a stretchable bubble around a chat text and takes it away after a set time. init builds a
 * left and a right bubble, both hidden; each setContent call clears both, puts a fresh label in
 * the chosen one, and fits the bubble and the layer to it. The label itself carries the delay that
 * leads to callbackDisplayChat, so removing a label also ends its countdown.
 */
#include "games/UIChatDialog.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace {

constexpr float kBubbleMargin = 40.0f;
constexpr float kWrappedBubbleWidth = 220.0f;
constexpr float kTextOffset = 10.0f;
constexpr int kLabelZOrder = 100;

}  // namespace

bool UIChatDialog::init() {
    if (!Layer::init()) return false;
    leftBubble = engine::Scale9Sprite::createWithSpriteFrameName("khungchat_Left.png");
    rightBubble = engine::Scale9Sprite::createWithSpriteFrameName("khungchat_right.png");
    for (engine::Scale9Sprite* bubble : {leftBubble, rightBubble}) {
        bubble->setVisible(false);
        addChild(bubble);
    }
    setVisible(false);
    return true;
}

engine::Label* UIChatDialog::makeLabel(const std::string& text) const {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontNormal(), kFontSize);
    language->convertLabelKhmer(label);
    label->setAlignment(engine::TextHAlignment::Left);
    return label;
}

void UIChatDialog::setContent(const char* text, float seconds, bool tailLeft) {
    // A null text is shown as an empty bubble.
    const std::string content = text != nullptr ? text : "";
    setVisible(true);
    // A label left in the other bubble would still hide the layer when its own time is up.
    for (engine::Scale9Sprite* bubble : {leftBubble, rightBubble}) {
        bubble->setVisible(false);
        if (bubble->getChildByTag(kLabelTag) != nullptr) bubble->removeChildByTag(kLabelTag);
    }

    engine::Label* label = makeLabel(content);
    const float textWidth = label->getContentSize().width;
    // Cut to whole units: a text 150 wide gives a bubble of 190. A text over kMaxTextWidth gets
    // the fixed wrapped width instead.
    float width = static_cast<float>(static_cast<int>(textWidth + kBubbleMargin));
    float offset = kTextOffset;
    if (textWidth > kMaxTextWidth) {
        // The width is fixed and the height left open for the wrapped lines, so textHeight must be
        // read after this call.
        label->setDimensions(kMaxTextWidth, 0.0f);
        width = kWrappedBubbleWidth;
        offset = tailLeft ? kTextOffset : -kTextOffset;
        // The estimate goes to the log alone: 450 / 200 + 1 is 3.25, cut to 3.
        int lines = static_cast<int>(textWidth / kMaxTextWidth + 1);
        if (lines < 2) lines = 2;
        engine::Log::format("UIChatDialog::setContent , content : %s , numberLine : %d ", content.c_str(), lines);
    }
    const float textHeight = label->getContentSize().height;
    const float height = static_cast<float>(static_cast<int>(textHeight + kBubbleMargin * Utility::getHeightRatio()));

    engine::Scale9Sprite* bubble = tailLeft ? leftBubble : rightBubble;
    bubble->setVisible(true);
    bubble->setPreferredSize(engine::Size(width, height));
    setContentSize(engine::Size(width, height));
    // Wrapped text lands at 220 / 2 + 10 = 120 in either bubble, as the right one's offset is then
    // negative; a short text in the right bubble sits 10 left of the middle.
    const float x = tailLeft ? width / 2 + offset : width / 2 - offset;
    label->setPosition(engine::Vec2(x, height / 2));
    bubble->addChild(label, kLabelZOrder, kLabelTag);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create([this] { callbackDisplayChat(); })));
}

void UIChatDialog::callbackDisplayChat() { setVisible(false); }
