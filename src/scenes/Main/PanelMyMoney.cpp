/*
 * Draws a tappable balance plate and keeps its figure in step with a RollingCount. init() builds
 * the nodes and then lets setMoney() give them their colours, pictures and text, so the setters
 * need a panel that init() has finished. A new amount either appears at once or is rolled: the
 * target is set on count_, a scheduled updateMoney() advances it and redraws the text, and that
 * callback unschedules itself when the count stops rolling. counting_ records whether the callback
 * is scheduled.
 */
#include "scenes/Main/PanelMyMoney.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "ui/New_icon_money_res.h"

using TexturePacker::New_icon_money_res;

namespace {

constexpr const char* kCountKey = "PanelMyMoney::updateMoney";
constexpr float kAmountFontSize = 30.0f;
constexpr float kPressedScale = 1.05f;

// Asks the cache before fetching, so an unknown name gives null; the callers then keep the current
// picture or use empty insets.
engine::SpriteFrame* cachedFrame(const std::string& name) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    return cache->hasSpriteFrame(name) ? cache->getSpriteFrameByName(name) : nullptr;
}

// The plate keeps its rounded ends: 15 points at each side stay unstretched.
engine::Rect plateCapInsets(const engine::SpriteFrame* frame) {
    if (frame == nullptr) return engine::Rect::ZERO;
    const engine::Size& size = frame->getOriginalSize();
    // At 30 points or less nothing would be left between the two ends. A plate 100 wide gets a
    // stretchable middle from 15 to 85, 70 wide.
    if (size.width <= 30.0f) return engine::Rect::ZERO;
    return engine::Rect(15.0f, 0.0f, size.width - 30.0f, size.height);
}

}  // namespace

PanelMyMoney* PanelMyMoney::create(long long amount, MoneyType type) {
    auto* panel = new PanelMyMoney();
    return engine::finishCreate(panel, panel->init(amount, type));
}

PanelMyMoney::~PanelMyMoney() = default;

bool PanelMyMoney::init(long long amount, MoneyType type) {
    if (!Layout::init()) return false;
    // Must come before the cachedFrame() lookup and the sprites below, which find their pictures
    // by frame name.
    New_icon_money_res::addSpriteFramesToCache();
    count_.setValue(amount);
    setTouchEnabled(true);
    addTouchEventListener([this](engine::Ref* sender, TouchEventType phase) { TouchEvent(sender, phase); });
    setIgnoreAnchorPointForPosition(false);
    ignoreContentAdaptWithSize(false);

    engine::SpriteFrame* plate = cachedFrame(New_icon_money_res::bg_gold);
    background_ = engine::Scale9Sprite::createWithSpriteFrameName(New_icon_money_res::bg_gold, plateCapInsets(plate));
    background_->setPreferredSize(background_->getContentSize());
    setContentSize(background_->getBoundingBox().size);
    background_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background_);

    icon_ = New_icon_money_res::createIcon_gold_newSprite();
    // Leaves a 5 point margin: an icon 40 wide is centred at x = 25. The "+" sign mirrors this at
    // the right edge.
    icon_->setPosition(icon_->getContentSize().width / 2 + 5, background_->getContentSize().height / 2);
    background_->addChild(icon_);

    addButton_ = New_icon_money_res::createBtn_add_moneySprite();
    addButton_->setPosition(getContentSize().width - addButton_->getContentSize().width / 2 - 5, icon_->getPositionY());
    background_->addChild(addButton_);

    amountText_ = engine::ui::Text::create(Utility::convertGold(amount, true),
                                           LanguageHelper::getInstance()->getFontNumberBold(), kAmountFontSize);
    LanguageHelper::getInstance()->convertUITextKhmer(amountText_);
    amountText_->enableShadow(engine::Color4B::BLACK, engine::Size(2.0f, -2.0f), 0);
    amountText_->enableGlow(engine::Color4B(0, 255, 0, 255));
    amountText_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    background_->addChild(amountText_);

    // Comes last because setMoneyType() and setTextMoney() use the icon, background and text nodes
    // without a null check.
    setMoney(amount, type);
    return true;
}

void PanelMyMoney::setMoney(long long amount, MoneyType type) {
    count_.setValue(amount);
    setMoneyType(type);
    setTextMoney(amount);
}

void PanelMyMoney::setMoneyType(MoneyType type) {
    moneyType_ = type;
    const bool gold = type == FREE_MONEY;
    amountText_->setTextColor(gold ? engine::Color4B(255, 255, 0, 255) : engine::Color4B::BLACK);
    amountText_->enableOutline(gold ? engine::Color4B::BLACK : engine::Color4B::WHITE, 1);
    const std::string& iconFrame = gold ? New_icon_money_res::icon_gold_new : New_icon_money_res::icon_chip_new;
    // If the frame isn't cached, the icon keeps the picture it has.
    if (engine::SpriteFrame* frame = cachedFrame(iconFrame)) icon_->setSpriteFrame(frame);
    const std::string& plateFrame = gold ? New_icon_money_res::bg_chip : New_icon_money_res::bg_gold;
    if (engine::SpriteFrame* frame = cachedFrame(plateFrame)) background_->setSpriteFrame(frame, engine::Rect::ZERO);
}

void PanelMyMoney::setNonRecharge() {
    setTouchEnabled(false);
    addButton_->setVisible(false);
}

// The roll is ended before the amount is set; otherwise the next updateMoney() would write its own
// figure over this one.
void PanelMyMoney::updateMoneyWithNoEffect(long long amount) {
    stopCounting();
    count_.setValue(amount);
    setTextMoney(amount);
}

void PanelMyMoney::updateMoneyWithEffect(long long amount) {
    stopCounting();
    count_.rollTo(amount);
    startCounting();
}

// The running count is finished first, so the bonus is added to what finish() leaves and not to a
// figure caught halfway.
void PanelMyMoney::updateBonusMoneyWithEffect(long long bonus) {
    stopCounting();
    count_.rollBy(bonus);
    startCounting();
}

// Changes the label alone: getMoney() still reports count_, and the next tick of a running count
// replaces this text.
void PanelMyMoney::setTextMoney(long long amount) { amountText_->setString(Utility::convertGold(amount, true)); }

// Both callers run stopCounting() first, so kCountKey is free when it is scheduled here.
void PanelMyMoney::startCounting() {
    schedule([this](float dt) { updateMoney(dt); }, kCountKey);
    counting_ = true;
}

void PanelMyMoney::stopCounting() {
    if (counting_) unschedule(kCountKey);
    counting_ = false;
    count_.finish();
}

// The text is set after the end check, so the last tick still draws the final value. The frame
// time is unused: the count moves by one advance() per call.
void PanelMyMoney::updateMoney(float /*dt*/) {
    count_.advance();
    if (!count_.isRolling() && counting_) {
        unschedule(kCountKey);
        counting_ = false;
    }
    setTextMoney(count_.value());
}

// Scaling the background takes the icon, the "+" sign and the amount with it, as they are its
// children. Every phase other than Began restores the size, but the shop callback needs Ended and
// may be unset.
void PanelMyMoney::TouchEvent(engine::Ref* /*sender*/, TouchEventType type) {
    if (type == TouchEventType::Began) {
        background_->setScale(kPressedScale);
        return;
    }
    background_->setScale(1.0f);
    engine::Log::write("PanelMyMoney::TouchEvent , ended");
    if (type == TouchEventType::Ended && openShop_) openShop_();
}
