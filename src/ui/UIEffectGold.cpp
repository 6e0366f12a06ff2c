/*
 * Shows an amount of money and counts it frame by frame to a new one. countTo fixes the target and
 * the step and schedules update, which moves total_ towards target_, redraws the label and, on
 * arrival, unschedules itself and calls the listener. The arithmetic goes through SaturatingMoney,
 * so extreme amounts do not overflow.
 */
#include "ui/UIEffectGold.h"

#include <limits>

#include "Utils/LanguageHelper.h"
#include "Utils/SaturatingMoney.h"
#include "Utils/Utility.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "ui/GolEffectDelegate.h"

namespace {

const engine::Color3B kGoldColour(255, 250, 124);
constexpr int kCreateFontSize = 22;
constexpr int kParticleZOrder = 10;

long long magnitude(long long value) {
    // The smallest value has no positive counterpart in 64 bits, so negating it would overflow;
    // the largest value stands in for it.
    if (value == std::numeric_limits<long long>::min()) return std::numeric_limits<long long>::max();
    return value < 0 ? -value : value;
}

}  // namespace

UIEffectGold::UIEffectGold(long long total) : total_(total), target_(total) {}

UIEffectGold* UIEffectGold::create(long long total, GolEffectDelegate* listener) {
    auto* gold = new UIEffectGold(total);
    // Must be set before init, which makes the label in this size.
    gold->fontSize_ = kCreateFontSize;
    if (!engine::finishCreate(gold, gold->init())) return nullptr;
    gold->setDelegate(listener);
    gold->setIgnoreAnchorPointForPosition(false);
    gold->setTextPosition();
    return gold;
}

bool UIEffectGold::init() {
    if (!Layer::init()) return false;
    label_ = engine::Label::createWithTTF(
        Utility::convertGoldToKM(total_, true), LanguageHelper::getInstance()->getFontNumberBold(),
        static_cast<float>(fontSize_), engine::Size::ZERO, engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label_->setColor(kGoldColour);
    // The size comes from the first text; show does not measure later amounts again, and
    // setTextPosition centres the label in this size.
    setContentSize(label_->getContentSize());
    addChild(label_);
    return true;
}

void UIEffectGold::show(long long value) {
    if (label_ != nullptr) label_->setString(Utility::convertGoldToKM(value, true));
}

void UIEffectGold::setString(long long value) { show(value); }

void UIEffectGold::setTotalMoney(long long value) {
    total_ = value;
    target_ = value;
    show(value);
}

long long UIEffectGold::stepFor(long long amount) const {
    const float frames = effectSeconds_ / kFrameSeconds;
    // Written as a negation so that a NaN also ends up here. For example 0.01 seconds is 0.625
    // frames, and the whole amount becomes the step.
    if (!(frames >= 1.0f)) return amount;  // no time to spread the count over: all at once
    return SaturatingMoney::fromFloat(static_cast<float>(amount) / frames);
}

// Counting from 0 to 1000 in 0.3 seconds gives 18.75 frames and a step of 53: 18 steps reach 954,
// and the 19th frame lands on 1000. A target equal to the total still schedules one frame, which
// calls the listener.
void UIEffectGold::countTo(long long target) {
    target_ = target;
    int64_t distance = 0;
    // A distance past 64 bits counts at the widest step.
    if (!SaturatingMoney::subtract(target, total_, &distance)) {
        distance = target > total_ ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    delta_ = distance;
    step_ = stepFor(distance);
    // Ends the running schedule first, so that a count begun during another one has a single
    // update.
    if (counting_) unscheduleUpdate();
    scheduleUpdate();
    counting_ = true;
    if (label_ != nullptr) label_->stopAllActions();
}

void UIEffectGold::update(float) {
    // Moves by the step's size towards the target, at least one a frame, so a count of less than
    // a step a frame still ends on the target.
    long long size = magnitude(step_);
    if (size == 0) size = 1;
    int64_t remaining = 0;
    // When the subtraction overflows, the target is surely farther away than a step.
    const bool near = SaturatingMoney::subtract(target_, total_, &remaining) && magnitude(remaining) <= size;
    if (near) {
        total_ = target_;
    } else {
        // The direction is taken from the two amounts on each frame, not from the sign of step_,
        // so it stays right when the total or the target changes during a count.
        total_ = SaturatingMoney::add(total_, target_ > total_ ? size : -size);
    }
    if (total_ == target_ && counting_) {
        unscheduleUpdate();
        // Cleared before the call, so the listener may begin a new count from inside it.
        counting_ = false;
        if (listener_ != nullptr) listener_->endGoldEffect();
    }
    show(total_);
}

void UIEffectGold::setColorGold(const engine::Color3B& color) {
    if (label_ != nullptr) label_->setColor(color);
}

void UIEffectGold::setSizeGold(int size) {
    if (label_ != nullptr) label_->setSystemFontSize(static_cast<float>(size));
}

void UIEffectGold::setTextPosition() {
    if (label_ != nullptr) label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

// To be called before countTo, which works out its own step from the time set here.
void UIEffectGold::setTimeAction(float seconds) {
    effectSeconds_ = seconds;
    step_ = stepFor(total_);
}

void UIEffectGold::beginCallback() {
    if (listener_ != nullptr) listener_->beginGoldEffect();
}

void UIEffectGold::endCallback() {
    // Cleared first, so a listener asking getDelta from this call reads 0.
    delta_ = 0;
    if (listener_ != nullptr) listener_->endGoldEffect();
}

void UIEffectGold::particalCallback() { initParticle(); }

void UIEffectGold::initParticle() {
    engine::ParticleSystem* burst = engine::ParticleSystem::createPreset(engine::ParticlePreset::Explosion);
    const engine::Color4F yellow(1.0f, 1.0f, 0.0f, 1.0f);
    burst->setPosition(0, 0);
    burst->setStartColor(yellow);
    burst->setStartColorVar(yellow);
    burst->setPosVar(engine::Vec2(20, 20));
    burst->setLife(1.5f);
    burst->setLifeVar(0.3f);
    burst->setBlendAdditive(true);
    // No pointer to the burst is kept, so it has to remove itself when it is over.
    burst->setAutoRemoveOnFinish(true);
    burst->setScale(3.5f, 2.0f);
    addChild(burst, kParticleZOrder);
}
