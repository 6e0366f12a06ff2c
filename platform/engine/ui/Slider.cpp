/*
 * Turns a finger's place along the bar into a whole percent and sizes the pictures to match. The
 * touch handlers lead to slideTo, which stores a changed value through setPercent and then reports
 * it through fire. Both setters and the texture and scale-9 calls come back to onSizeChanged,
 * which derives the progress width from percent_ and maxPercent_.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Create.h"
#include "engine/Touch.h"

namespace engine::ui {

Slider* Slider::create() {
    auto* slider = new Slider();
    return engine::finishCreate(slider, slider->init());
}

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type) {
    Slider* slider = create();
    if (slider != nullptr) {
        slider->loadBarTexture(bar, type);
        slider->loadSlidBallTextureNormal(ball, type);
    }
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    bar_.load(name, type);
    updateContentSize();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    progressBar_.load(name, type);
    // The natural size comes from the bar alone, so a new progress picture only needs its own
    // width set again.
    onSizeChanged();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    loadSlidBallTextureNormal(normal, type);
    loadSlidBallTexturePressed(pressed, type);
    loadSlidBallTextureDisabled(disabled, type);
}

void Slider::loadSlidBallTextureNormal(const std::string& name, TextureResType type) { ballNormal_.load(name, type); }

void Slider::loadSlidBallTexturePressed(const std::string& name, TextureResType type) { ballPressed_.load(name, type); }

void Slider::loadSlidBallTextureDisabled(const std::string& name, TextureResType type) {
    ballDisabled_.load(name, type);
}

void Slider::setScale9Enabled(bool enabled) {
    bar_.setScale9Enabled(enabled);
    progressBar_.setScale9Enabled(enabled);
    if (enabled) {
        // A stretched bar needs a size given from outside, so the widget stops following the bar's
        // natural size. Passing false later does not switch that back on.
        ignoreContentAdaptWithSize(false);
    }
    onSizeChanged();
}

void Slider::onSizeChanged() {
    const Size& size = getContentSize();
    bar_.setSize(size);
    // A percent of 30 with a maximum of 120 gives 0.25, so a slider 200 wide gets a progress bar
    // 50 wide. A maximum of 0 shows no progress instead of dividing by zero.
    const float fraction = maxPercent_ > 0 ? static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0.0f;
    progressBar_.setSize(Size(size.width * fraction, size.height));
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    onSizeChanged();
}

void Slider::setMaxPercent(int maximum) {
    // Never below 0, because std::clamp in setPercent needs its upper bound to be no less than its
    // lower one. Setting the percent again pulls it into the new range (80 becomes 50 under a
    // maximum of 50) and resizes the progress bar even when the percent stays the same.
    maxPercent_ = std::max(0, maximum);
    setPercent(percent_);
}

void Slider::slideTo(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    const float x = convertToNodeSpace(worldPoint).x;
    const float fraction = width > 0.0f ? std::clamp(x / width, 0.0f, 1.0f) : 0.0f;
    // With a width of 200 and a maximum of 10, x = 150 gives 7.5, which rounds to 8. A finger left
    // of the bar gives 0, one beyond its right end the maximum.
    const int percent = static_cast<int>(std::lround(fraction * static_cast<float>(maxPercent_)));
    // Moves that round to the same percent are not reported. The value is stored before the
    // report, so a listener reading getPercent() gets the new one.
    if (percent != percent_) {
        setPercent(percent);
        fire(EventType::OnPercentageChanged);
    }
}

void Slider::fire(EventType type) {
    // Called through a copy, so a listener may replace itself with addEventListener without
    // destroying the function that is still running.
    SliderCallback callback = sliderCallback_;
    if (callback) {
        callback(this, type);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) {
        return false;
    }
    // A listener may drop the last outside reference to the slider, and slideTo still needs it
    // after the first report. The ball going down is reported before the first percent change.
    retain();
    fire(EventType::OnSlideBallDown);
    slideTo(touch->getLocation());
    release();
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    slideTo(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    // Held across the base handler too, since fire reads members after it returns.
    retain();
    Widget::onTouchEnded(touch, event);
    fire(EventType::OnSlideBallUp);
    release();
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    retain();
    Widget::onTouchCancelled(touch, event);
    fire(EventType::OnSlideBallCancel);
    release();
}

std::string Slider::describe() const { return "percent=" + std::to_string(percent_) + describeState(); }

}  // namespace engine::ui
