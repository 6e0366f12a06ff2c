/*
 * Holds a retained sprite and the settings that decide how much of it shows. The setters clamp
 * their input, so getVisibleBarFraction can compute its rectangle without checking ranges again.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cstdio>

#include "engine/Sprite.h"

namespace engine {

namespace {

Vec2 clampUnit(const Vec2& v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (sprite == nullptr) {
        return nullptr;
    }
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        // Not yet autoreleased, so it is deleted directly; the destructor copes with a sprite that
        // was never set.
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_ != nullptr) {
        sprite_->release();
    }
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) {
        return;
    }
    // Retaining first keeps the new sprite alive whatever releasing the old one frees.
    if (sprite != nullptr) {
        sprite->retain();
    }
    if (sprite_ != nullptr) {
        sprite_->release();
    }
    sprite_ = sprite;
    // The size is read only here, so a later change to the sprite's size does not reach the timer.
    setContentSize(sprite_ != nullptr ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clampUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clampUnit(rate); }

Rect ProgressTimer::getVisibleBarFraction() const {
    const float p = percentage_ / 100.0f;
    // An axis that does not change with the percentage is shown whole.
    const float w = 1.0f - barChangeRate_.x * (1.0f - p);
    const float h = 1.0f - barChangeRate_.y * (1.0f - p);
    // The hidden part is split by the midpoint: at 25 percent with rate (1, 0) and midpoint x 0.5,
    // w is 0.25, h is 1 and x is 0.375.
    return Rect(midpoint_.x * (1.0f - w), midpoint_.y * (1.0f - h), w, h);
}

std::string ProgressTimer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "%s %.1f%%", type_ == Type::Radial ? "radial" : "bar",
                  static_cast<double>(percentage_));
    return text;
}

}  // namespace engine
