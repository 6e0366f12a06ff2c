/*
 * Builds a line counter with two arrow buttons and steps it round a ring from 1 to kMaxLines. Both
 * buttons share one touch handler, which tells them apart by tag, moves the count, rewrites the
 * text and then reports the count. The two step methods do not report by themselves; that happens
 * in the handler alone.
 */
#include "minigames/slotmachine/PanelSlotLine.h"

#include <string>

#include "Utils/LanguageHelper.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/common/Slotmachine_res.h"

using TexturePacker::Slotmachine_res;

namespace {
constexpr float kBorder = 15.0f;
constexpr float kTitleSize = 20.0f;
constexpr float kCountSize = 22.0f;
const engine::Color3B kTitleColour(235, 185, 94);
}  // namespace

// The background and both buttons are found by frame name, so the frames are cached before init()
// runs and given back on destruction.
PanelSlotLine::PanelSlotLine() { Slotmachine_res::addSpriteFramesToCache(); }

PanelSlotLine::~PanelSlotLine() { Slotmachine_res::removeSpriteFramesFromCache(); }

PanelSlotLine* PanelSlotLine::create() {
    auto* panel = new PanelSlotLine();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelSlotLine::init() {
    if (!Layout::init()) return false;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background_ = engine::Scale9Sprite::createWithSpriteFrameName(Slotmachine_res::slot_panel_line);
    const engine::Size frame = background_->getOriginalSize();
    background_->setCapInsets(engine::Rect(kBorder, 0, frame.width - 2 * kBorder, frame.height));
    const engine::Size size = background_->getBoundingBox().size;
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);

    engine::Node* previous = addButton(Slotmachine_res::slot_btn_previous, kTagPrevious);
    // A button 40 wide centres at 25, which leaves a gap of 5 to the left edge; the other button
    // mirrors this on the right.
    previous->setPosition(previous->getContentSize().width * 5 / 8, size.height / 2);
    engine::Node* next = addButton(Slotmachine_res::slot_btn_next, kTagNext);
    next->setPosition(size.width - next->getContentSize().width * 5 / 8, size.height / 2);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* title =
        engine::ui::Text::create(language->getString("Dòng"), language->getFontBold(), kTitleSize);
    title->setColor(kTitleColour);
    title->setPosition(engine::Vec2(size.width / 2, size.height - title->getContentSize().height * 6 / 8));
    background_->addChild(title);
    language->convertUITextKhmer(title);

    countText_ = engine::ui::Text::create(std::to_string(lineCount_), language->getFontBold(), kCountSize);
    // Measured from the bottom: a text 24 high centres at 15, leaving 3 beneath it.
    countText_->setPosition(engine::Vec2(size.width / 2, countText_->getContentSize().height * 5 / 8));
    background_->addChild(countText_);
    return true;
}

// The button goes on the background, which is as large as the panel, so init() can place it in
// panel coordinates. It is returned unplaced because its position depends on its own size.
engine::Node* PanelSlotLine::addButton(const std::string& frame, int tag) {
    // Plist makes the name a sprite frame in the cache instead of an image file. The pressed and
    // disabled looks get no frame of their own.
    engine::ui::Button* button = engine::ui::Button::create(frame, "", "", engine::ui::Widget::TextureResType::Plist);
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { TouchEvent(sender, type); });
    background_->addChild(button);
    return button;
}

void PanelSlotLine::showCount() { countText_->setString(std::to_string(lineCount_)); }

void PanelSlotLine::updateNextLineText() {
    // At kMaxLines the next count is 1; the >= also brings a larger count back into the range.
    lineCount_ = lineCount_ >= kMaxLines ? 1 : lineCount_ + 1;
    showCount();
}

void PanelSlotLine::updatePreviousLineText() {
    // The mirror case: from 1 it goes to kMaxLines, so a count of 0 is never reached.
    lineCount_ = lineCount_ <= 1 ? kMaxLines : lineCount_ - 1;
    showCount();
}

void PanelSlotLine::TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Began) return;
    engine::Log::write("PanelSlotLine::TouchEvent , ended");
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    // Any tag other than kTagPrevious counts as next.
    if (static_cast<engine::Node*>(sender)->getTag() == kTagPrevious) {
        engine::Log::write("SLOT_LINE_PREVIOUS");
        updatePreviousLineText();
    } else {
        engine::Log::write("SLOT_LINE_NEXT");
        updateNextLineText();
    }
    // The count has already moved and is on show by now, with or without a callback to hear of it.
    if (onStep_) onStep_(lineCount_);
}
