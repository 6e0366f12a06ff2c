/*
 * Sends a single label through a box from right to left with a chain of engine actions. init must
 * come first, since it makes the label that setContent moves; the chain ends in afterRunCallback,
 * which passes the end of the run to the delegate if one is set.
 */
#include "ui/UILabelRun.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "ui/UILabelRunDelegate.h"

using engine::Vec2;

namespace {

constexpr float kFontSize = 25.0f;

}  // namespace

UILabelRun::UILabelRun() = default;

UILabelRun::UILabelRun(const char* text, const engine::Size& box, float runDuration)
    : initialText_(text != nullptr ? text : ""), box_(box), runDuration_(runDuration) {}

bool UILabelRun::init() {
    if (!Layer::init()) return false;
    setContentSize(box_);
    LanguageHelper* language = LanguageHelper::getInstance();
    label_ =
        engine::Label::createWithTTF(initialText_, language->getFontNormal(), kFontSize * Utility::getHeightRatio());
    language->convertLabelKhmer(label_);
    label_->setPosition(0, 0);
    addChild(label_);
    return true;
}

void UILabelRun::setContent(const std::string& text) {
    if (label_ == nullptr) return;
    label_->setString(text);
    // Ends a run still under way, so a text replaced midway brings no afterRun of its own.
    label_->stopAllActions();
    const float halfBox = box_.width / 2;
    const float halfText = label_->getContentSize().width / 2;
    // In a box 1000 wide, a text 200 wide starts at 500 + 100 + 30 = 630 and stops at -600, its
    // right edge on the box's left edge.
    const Vec2 start(halfBox + halfText + kStartGap, 0);
    label_->setPosition(start);
    label_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kStartDelay), engine::MoveTo::create(runDuration_, Vec2(-halfBox - halfText, 0)),
        engine::Place::create(start), engine::CallFunc::create([this] { afterRunCallback(); })));
}

void UILabelRun::setColor(const engine::Color3B& color) {
    if (label_ != nullptr) label_->setColor(color);
}

void UILabelRun::afterRunCallback() {
    if (delegate_ != nullptr) delegate_->afterRun();
}
