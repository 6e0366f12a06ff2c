/*
 * Builds two text lines once and afterwards changes only their strings, so a recycled row keeps
 * its labels, colours and positions. init() has to come before reset(), because the labels do not
 * exist until then.
 */
#include "scenes/social/ListLevelGameCell.h"

#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "engine/Label.h"

namespace {

constexpr float kFontSize = 22.0f;
constexpr float kNameX = 25.0f;
// The right edge of the number, which is anchored at its right side: 7 and 120 both end at x =
// 424, and longer numbers grow to the left.
constexpr float kValueRight = 424.0f;

std::string valueText(int value) { return TextFormat::format("%d", {value}); }

}  // namespace

ListLevelGameCell* ListLevelGameCell::create() {
    auto* cell = new ListLevelGameCell();
    cell->autorelease();
    return cell;
}

bool ListLevelGameCell::init(const std::string& name, int value) {
    if (!TableViewCell::init()) return false;
    LanguageHelper* language = LanguageHelper::getInstance();
    name_ = engine::Label::createWithTTF(name, language->getFontBold(), kFontSize);
    name_->setTextColor(engine::Color4B(255, 250, 124, 255));
    name_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    name_->setPosition(kNameX, 0.0f);
    addChild(name_);

    value_ = engine::Label::createWithTTF(valueText(value), language->getFontBold(), kFontSize);
    value_->setTextColor(engine::Color4B::WHITE);
    value_->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    value_->setPosition(kValueRight, 0.0f);
    addChild(value_);

    language->convertLabelKhmer(name_);
    language->convertLabelKhmer(value_);
    return true;
}

void ListLevelGameCell::reset(const std::string& name, int value) {
    // One test covers both labels, since init() creates them together.
    if (name_ == nullptr) return;
    name_->setString(name);
    value_->setString(valueText(value));
}
