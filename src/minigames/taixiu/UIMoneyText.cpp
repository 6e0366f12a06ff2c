/*
 * Shows an amount of money and can roll it towards a new value frame by frame. While rolling,
 * money is the value on display, remaining is what is still to be added and targetMoney is the
 * end. Starting a roll schedules update, and reaching the end unschedules it.
 */
#include "minigames/taixiu/UIMoneyText.h"

#include <limits>

#include "Utils/SaturatingMoney.h"
#include "Utils/Utility.h"

namespace {

// The roll assumes frames of this length.
constexpr float kFrameSeconds = 0.016f;

}  // namespace

UIMoneyText* UIMoneyText::create(int64_t amount, const std::string& fontFile, float fontSize) {
    auto* label = new UIMoneyText();
    if (!label->init(amount, fontFile, fontSize)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

UIMoneyText::~UIMoneyText() = default;

bool UIMoneyText::init(int64_t amount, const std::string& fontFile, float fontSize) {
    if (!engine::ui::Text::init()) return false;
    setFontName(fontFile);
    setFontSize(fontSize);
    setTextMoney(money);
    money = amount;
    setMoney(amount);
    return true;
}

void UIMoneyText::setMoney(int64_t amount) {
    money = amount;
    setTextMoney(amount);
}

void UIMoneyText::setTextMoney(int64_t amount) { setString(Utility::convertGold(amount, true)); }

void UIMoneyText::updateMoneyWithNoEffect(int64_t amount) {
    unscheduleUpdate();
    isRolling = false;
    remaining = 0;
    setMoney(amount);
}

// Jumps a running roll to its target and reports whether there was one to end.
bool UIMoneyText::settle() {
    if (!isRolling) return false;
    updateMoneyWithNoEffect(targetMoney);
    return true;
}

void UIMoneyText::finishRollAtOnce() {
    if (!isRolling) return;
    unscheduleUpdate();
    isRolling = false;
    // Adds remaining rather than taking targetMoney, because updateMoneyWithEffect has already
    // overwritten the target by then.
    money = SaturatingMoney::add(money, remaining);
    remaining = 0;
}

void UIMoneyText::updateMoneyWithEffect(int64_t amount) {
    targetMoney = amount;
    if (amount == money) return;
    finishRollAtOnce();
    setTextMoney(money);
    remaining = distanceTo(amount);
    // The change per frame: with a duration of 1.6 seconds there are 100 frames, so a distance of
    // 1000 moves 10 at a time.
    step = SaturatingMoney::fromFloat(static_cast<float>(remaining) / (duration / kFrameSeconds));
    scheduleUpdate();
    isRolling = true;
}

// Held at the 64-bit limit when the distance does not fit; the roll still ends on its target.
int64_t UIMoneyText::distanceTo(int64_t amount) const {
    int64_t distance = 0;
    if (SaturatingMoney::subtract(amount, money, &distance)) return distance;
    return amount > money ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void UIMoneyText::updateBonusMoneyWithEffect(int64_t delta) {
    // Finishing first makes the bonus count from the roll's end: at 150 with 50 remaining, a delta
    // of 30 aims for 230, not 180.
    finishRollAtOnce();
    updateMoneyWithEffect(SaturatingMoney::add(money, delta));
}

void UIMoneyText::update(float /*dt*/) {
    if (remaining == 0) return;
    // A zero step would never arrive, so the whole distance is added at once.
    if (step == 0) {
        money = SaturatingMoney::add(money, remaining);
        remaining = 0;
    } else if ((remaining > 0 && step < remaining) || (remaining < 0 && step > remaining)) {
        money = SaturatingMoney::add(money, step);
        remaining -= step;
    } else {
        money = SaturatingMoney::add(money, remaining);
        remaining = 0;
    }
    if (remaining == 0 && isRolling) {
        unscheduleUpdate();
        isRolling = false;
        // Lands exactly on the target even when distanceTo had to cap the distance.
        money = targetMoney;
    }
    setTextMoney(money);
}
