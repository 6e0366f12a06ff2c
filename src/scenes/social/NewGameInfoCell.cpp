/*
 * Lays out one table row with a game's icon and five numbers, and refills it in place. init builds
 * the content node with its icon and labels; reset then swaps the icon and rewrites the label
 * texts. The columns are placed relative to the icon's centre as it was at init.
 */
#include "scenes/social/NewGameInfoCell.h"

#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace {

constexpr float kIconScale = 0.4f;
constexpr float kMiddle = 55.0f;
constexpr float kFontSize = 25.0f;
constexpr int kContentZ = 100;

std::string number(int value) { return TextFormat::format("%d", {value}); }

}  // namespace

NewGameInfoCell* NewGameInfoCell::create() {
    auto* cell = new NewGameInfoCell();
    cell->autorelease();
    return cell;
}

// Shows the numbers in the order level, win, draw, lose, quit, which differs from the order of the
// parameters.
bool NewGameInfoCell::init(const std::string& icon, int win, int lose, int draw, int quit, int level) {
    if (!TableViewCell::init()) return false;
    content_ = engine::Node::create();
    content_->setContentSize(engine::Size(kWidth, kHeight));
    addChild(content_);

    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("info_boardLine.png");
    separator->setPosition(kWidth / 2, 0.0f);
    content_->addChild(separator);

    const float iconX = addIcon(icon);
    level_ = addNumber(level, iconX + 100);
    level_->setTextColor(engine::Color4B(255, 192, 0, 255));
    win_ = addNumber(win, iconX + 200);
    draw_ = addNumber(draw, iconX + 300);
    lose_ = addNumber(lose, iconX + 400);
    quit_ = addNumber(quit, iconX + 500);
    return true;
}

float NewGameInfoCell::addIcon(const std::string& icon) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon);
    picture->setScale(kIconScale);
    // Leaves 10 units free to the left of the scaled icon. A picture 100 wide gives 100 * 0.4 / 2
    // + 10 = 30, which puts the level at 130 and the wins at 230.
    const float x = picture->getContentSize().width * kIconScale / 2 + 10;
    picture->setPosition(x, kMiddle);
    content_->addChild(picture, kContentZ, kTagIcon);
    return x;
}

engine::Label* NewGameInfoCell::addNumber(int value, float x) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(number(value), language->getFontBold(), kFontSize);
    language->convertLabelKhmer(label);
    label->setPosition(x, kMiddle);
    content_->addChild(label, kContentZ);
    return label;
}

// Does nothing on a cell whose init has not run, since there are no labels yet. The icon is
// removed by its tag and added anew, while the labels keep their places even if the new icon has
// another width.
void NewGameInfoCell::reset(const std::string& icon, int win, int lose, int draw, int quit, int level) {
    if (content_ == nullptr) return;
    content_->removeChildByTag(kTagIcon, true);
    addIcon(icon);
    level_->setString(number(level));
    win_->setString(number(win));
    draw_->setString(number(draw));
    lose_->setString(number(lose));
    quit_->setString(number(quit));
}

void NewGameInfoCell::touchUpButton(engine::Ref* /*sender*/, engine::ui::Control::EventType /*event*/) {}
