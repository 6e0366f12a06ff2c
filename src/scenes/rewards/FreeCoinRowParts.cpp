/*
 * Lays out the parts common to the reward rows, with positions worked out from the row's content
 * size. The size must therefore be final before these helpers are called, as nothing is moved if
 * the row is resized later.
 */
#include "scenes/rewards/FreeCoinRowParts.h"

#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {
constexpr float kAmountSize = 18.0f;
constexpr float kStatusTitleSize = 22.0f;
}  // namespace

const engine::Color4B FreeCoinRowParts::kMoneyColour(255, 222, 143, 255);

void FreeCoinRowParts::addReward(engine::Node* row, int amount) {
    const engine::Size size = row->getContentSize();
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("Mcoin.png");
    coin->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    coin->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    row->addChild(coin);

    engine::Label* money = engine::Label::createWithTTF(Utility::convertGold(amount, true), kBoldFont, kAmountSize);
    money->setTextColor(kMoneyColour);
    money->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Both pieces are anchored at their left middle, so they join without a gap: in a row 600 wide
    // a coin 30 wide covers 300 to 330 and the amount starts at 330.
    money->setPosition(engine::Vec2(coin->getPositionX() + coin->getContentSize().width, size.height / 2.0f));
    row->addChild(money);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("dialog_popup_line.png");
    const float lineWidth = line->getContentSize().width;
    // Stretches the separator to the row's width, so a picture 300 wide in a row of 600 is scaled
    // by 2. The test avoids a division by zero when the picture has no width.
    if (lineWidth > 0.0f) line->setScaleX(size.width / lineWidth);
    line->setPosition(engine::Vec2(size.width / 2.0f, 0.0f));
    row->addChild(line);
}

engine::Vec2 FreeCoinRowParts::statusPosition(const engine::Size& row) {
    // The column title is only measured here, never shown.
    engine::Label* title = engine::Label::createWithTTF("TRẠNG THÁI", kBoldFont, kStatusTitleSize);
    // For a row 600 wide and a title measuring 120 this gives 450 + 60 = 510. A change to the
    // title's text, font or size thus shifts the status column.
    return engine::Vec2(row.width * 3.0f / 4.0f + title->getContentSize().width / 2.0f, row.height / 2.0f);
}
