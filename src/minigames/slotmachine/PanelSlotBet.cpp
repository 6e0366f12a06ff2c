/*
 * Builds a tappable bet display and moves an index through the list of amounts it holds. A
 * finished tap advances the index, rewrites the text and then passes the new amount to the
 * callback; a new list puts the index back to 0 and goes the same way. Text and callback both read
 * the amount through currentBet(), so they cannot disagree.
 */
#include "minigames/slotmachine/PanelSlotBet.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/common/Slotmachine_res.h"

using TexturePacker::Slotmachine_res;

namespace {
constexpr float kBorder = 15.0f;
constexpr float kTitleSize = 17.0f;
constexpr float kValueSize = 22.0f;
const engine::Color3B kTitleColour(235, 185, 94);
}  // namespace

// init() looks its background up by frame name, so the frames must be in the cache before it runs.
// The destructor gives them back, also when create() releases a panel whose init() failed.
PanelSlotBet::PanelSlotBet() { Slotmachine_res::addSpriteFramesToCache(); }

PanelSlotBet::~PanelSlotBet() { Slotmachine_res::removeSpriteFramesFromCache(); }

PanelSlotBet* PanelSlotBet::create(const std::vector<int64_t>& bets) {
    auto* panel = new PanelSlotBet();
    if (!panel->init(bets)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelSlotBet::init(const std::vector<int64_t>& bets) {
    if (!Layout::init()) return false;
    bets_ = bets;
    if (bets_.empty()) engine::Log::write("PanelSlotBet: no bet offered; 0 shows until a list comes");
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background_ = engine::Scale9Sprite::createWithSpriteFrameName(Slotmachine_res::slot_panel_bet);
    const engine::Size frame = background_->getOriginalSize();
    // Just the middle stretches: a frame 100 wide keeps 15 at either side and stretches the 70
    // between.
    background_->setCapInsets(engine::Rect(kBorder, 0, frame.width - 2 * kBorder, frame.height));
    const engine::Size size = background_->getBoundingBox().size;
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);
    setTouchEnabled(true);
    addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { TouchEvent(sender, type); });

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* title =
        engine::ui::Text::create(language->getString("Cược"), language->getFontBold(), kTitleSize);
    title->setColor(kTitleColour);
    title->setPosition(engine::Vec2(size.width / 2, size.height - title->getContentSize().height * 5 / 8));
    background_->addChild(title);
    language->convertUITextKhmer(title);

    valueText_ =
        engine::ui::Text::create(Utility::convertGold(currentBet(), true), language->getFontBold(), kValueSize);
    valueText_->setPosition(engine::Vec2(size.width / 2, valueText_->getContentSize().height * 6 / 8));
    background_->addChild(valueText_);

    // The tint is relative and leaves red alone: green and blue fall by 255, then rise by 255, so
    // a white background pulses to red and is back after 4 s.
    background_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintBy::create(kBlinkSeconds, 0, -255, -255), engine::TintBy::create(kBlinkSeconds, 0, 255, 255))));
    return true;
}

int64_t PanelSlotBet::currentBet() const {
    return static_cast<size_t>(index_) < bets_.size() ? bets_[static_cast<size_t>(index_)] : 0;
}

void PanelSlotBet::showCurrent() { valueText_->setString(Utility::convertGold(currentBet(), true)); }

void PanelSlotBet::setListBettingValue(const std::vector<int64_t>& bets) {
    bets_ = bets;
    // The old index could lie past the end of a shorter list, and showCurrent() reads through it.
    index_ = 0;
    showCurrent();
    if (onChange_ && !bets_.empty()) onChange_(currentBet());
}

void PanelSlotBet::TouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Began) {
        background_->setScale(kPressedScale);
        return;
    }
    engine::Log::write("PanelSlotBet::TouchEvent , ended");
    // Whatever type is not Began restores the size, so a cancelled touch does not leave the panel
    // enlarged.
    background_->setScale(1.0f);
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    if (!onChange_ || bets_.empty()) return;
    // With three bets, index 2 gives 3 % 3 = 0. The empty check above also keeps this from
    // dividing by zero.
    index_ = (index_ + 1) % static_cast<int>(bets_.size());
    showCurrent();
    onChange_(currentBet());
}
