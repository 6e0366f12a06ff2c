/*
 * Lays out an icon, a name and an amount over a panel, and blinks the panel by swapping its sprite
 * frame. startAnimation sets up a keyed timer that calls update; each tick flips blinkFlag_, and
 * queued calls bring the panel in line with the flag. init must have succeeded before updateData
 * or the blinking is used, since both work on the nodes made there.
 */
#include "minigames/minipoker/MiniPokerRewardCell.h"

#include "Controller/LanguageObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/common/Mini_poker_res.h"

using TexturePacker::Mini_poker_res;

namespace {
constexpr float kFontSize = 19.0f;
const engine::Color4B kNameColour(251, 237, 145, 255);
const engine::Color4B kAmountColour(255, 118, 3, 255);
const char* const kBlinkKey = "reward_blink";
}  // namespace

MiniPokerRewardCell* MiniPokerRewardCell::create(MPType type, LanguageObj* name, int64_t amount) {
    auto* cell = new MiniPokerRewardCell();
    if (!cell->init(type, name, amount)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

MiniPokerRewardCell::~MiniPokerRewardCell() { name_.reset(); }

bool MiniPokerRewardCell::init(MPType type, LanguageObj* name, int64_t amount) {
    if (!Layout::init()) return false;
    store(type, name, amount);
    background_ = Mini_poker_res::createMini_poker_panel_normalSprite();
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);

    engine::Sprite* icon = Mini_poker_res::createMini_poker_icon_moneySprite();
    const float iconWidth = icon->getContentSize().width;
    icon->setPosition(3 * iconWidth / 4, size.height / 2);
    addChild(icon);

    LanguageHelper* language = LanguageHelper::getInstance();
    nameText_ = engine::ui::Text::create(name ? name->getString() : "", language->getFontNormal(), kFontSize);
    nameText_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    nameText_->setTextColor(kNameColour);
    // Spacing follows the icon: at a width of 40 its centre is at 30, its right edge at 50, and
    // the name starts at 60.
    nameText_->setPosition(engine::Vec2(icon->getPositionX() + 3 * iconWidth / 4, icon->getPositionY()));
    addChild(nameText_);
    language->convertUITextKhmer(nameText_);

    amountText_ = engine::ui::Text::create(Utility::convertGold(amount, true), language->getFontNormal(), kFontSize);
    // Anchored on its right edge, so longer amounts grow to the left.
    amountText_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    amountText_->setTextColor(kAmountColour);
    amountText_->setPosition(engine::Vec2(size.width - iconWidth / 4, icon->getPositionY()));
    addChild(amountText_);
    Utility::setNodeScale(this, 1);
    return true;
}

void MiniPokerRewardCell::store(MPType type, LanguageObj* name, int64_t amount) {
    type_ = type;
    name_.reset(name);
    amount_ = amount;
}

void MiniPokerRewardCell::updateData(MPType type, LanguageObj* name, int64_t amount) {
    store(type, name, amount);
    nameText_->setString(name ? name->getString() : "");
    amountText_->setString(amount < 0 ? "Jackpot" : Utility::convertGold(amount, true));
}

void MiniPokerRewardCell::startAnimation() {
    blinkFlag_ = true;
    tickCount_ = 0;
    schedule([this](float dt) { update(dt); }, kBlinkInterval, kBlinkKey);
}

void MiniPokerRewardCell::update(float /*dt*/) {
    ++tickCount_;
    queueFrameChange();
    blinkFlag_ = !blinkFlag_;
    // The test is greater than, so tick 33 ends the blinking, after 33 × 0.15 s or about 4.95 s.
    if (tickCount_ > kBlinkTicks) {
        unschedule(kBlinkKey);
        reset();
    }
}

// Ends a blink at any point and brings back the normal panel. On the last tick two changes are
// queued, and both then read false.
void MiniPokerRewardCell::reset() {
    unschedule(kBlinkKey);
    tickCount_ = 0;
    blinkFlag_ = false;
    queueFrameChange();
}

void MiniPokerRewardCell::queueFrameChange() {
    // Holds the cell until the queued call has run, even if its parent drops it in between; the
    // matching release comes last because it may destroy the cell.
    retain();
    engine::Director::getInstance()->getScheduler()->runOnEngineThread([this] {
        // Reads the flag when it runs, so a change queued before the flip in update shows the
        // flipped value.
        background_->setSpriteFrame(blinkFlag_ ? Mini_poker_res::mini_poker_panel_active
                                               : Mini_poker_res::mini_poker_panel_normal);
        release();
    });
}
