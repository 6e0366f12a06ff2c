/*
 * Keeps one amount and shows it through the subclass's writeNumber(), at once or in steps made by
 * update(). A subclass's init() calls initPanel() first, then creates its label, and only then
 * writes an amount. rolling_ mirrors whether update() is scheduled, so startRolling() and
 * stopRolling() can be called in either state.
 */
#include "minigames/common/RollingMoneyPanel.h"

#include "Utils/Utility.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

using engine::ui::Widget;

bool RollingMoneyPanel::initPanel(int64_t money, MoneyType moneyType, const std::string& frame, float border) {
    if (!Layout::init()) return false;
    number_.jumpTo(money);
    moneyType_ = moneyType;
    background_ = engine::Scale9Sprite::createWithSpriteFrameName(frame);
    const engine::Size frameSize = background_->getOriginalSize();
    // The inset rectangle is the part that stretches: with a border of 15, a frame 100 wide has a
    // middle strip of 70.
    background_->setCapInsets(engine::Rect(border, 0, frameSize.width - 2 * border, frameSize.height));
    const engine::Size size = background_->getBoundingBox().size;
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);
    return true;
}

void RollingMoneyPanel::enablePressEffect() {
    setTouchEnabled(true);
    addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) { TouchEvent(sender, type); });
}

void RollingMoneyPanel::setMoney(int64_t value, MoneyType moneyType) {
    moneyType_ = moneyType;
    updateMoneyWithNoEffect(value);
}

void RollingMoneyPanel::setTextMoney(int64_t value) { writeNumber(Utility::convertGold(value, true)); }

void RollingMoneyPanel::updateMoneyWithNoEffect(int64_t value) {
    stopRolling();
    number_.jumpTo(value);
    writeShown();
}

void RollingMoneyPanel::updateMoneyWithEffect(int64_t target) {
    number_.rollTo(target);
    startRolling();
}

void RollingMoneyPanel::updateBonusMoneyWithEffect(int64_t amount) {
    // The amount is added to the target of a running roll, not to the amount on show: at 40 on the
    // way to 100, a bonus of 50 leads to 150.
    number_.rollBy(amount);
    startRolling();
}

void RollingMoneyPanel::setNonRecharge() { setTouchEnabled(false); }

void RollingMoneyPanel::update(float /*dt*/) {
    const bool moved = number_.tick();
    if (!number_.isRolling()) stopRolling();
    // The landing frame is written too, since tick() returns true for it although isRolling() is
    // already false.
    if (moved) writeShown();
}

void RollingMoneyPanel::TouchEvent(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::Began) {
        background_->setScale(kPressedScale);
        return;
    }
    background_->setScale(1.0f);
    engine::Log::format("%s::TouchEvent , ended", panelName());
    // Ended alone counts as a tap; other events that get this far only restore the scale and log.
    if (type == Widget::TouchEventType::Ended) onTapped();
}

void RollingMoneyPanel::startRolling() {
    if (rolling_) return;
    scheduleUpdate();
    rolling_ = true;
}

void RollingMoneyPanel::stopRolling() {
    if (!rolling_) return;
    unscheduleUpdate();
    rolling_ = false;
}

void RollingMoneyPanel::writeShown() { setTextMoney(number_.shown()); }
