/*
 * Builds one price row as a layout: a text at the left edge, the converted amount at the right
 * edge and, unless the row is plain, a chip icon beside the amount. Callers go through create,
 * which constructs the row, runs init and returns it autoreleased. The constructor loads both
 * sprite sheets, so they are in place before init asks for the icon.
 */
#include "shop/UIExchangeRateItem.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/Main_scene_res.h"
#include "ui/New_icon_money_res.h"

namespace {

constexpr float kFontSize = 22.0f;
constexpr float kChipIconScale = 0.8f;

}  // namespace

UIExchangeRateItem::UIExchangeRateItem() {
    TexturePacker::Main_scene_res::addSpriteFramesToCache();
    TexturePacker::New_icon_money_res::addSpriteFramesToCache();
}

UIExchangeRateItem* UIExchangeRateItem::create(float width, float height, std::string text, long long amount,
                                               bool plain) {
    auto* row = new UIExchangeRateItem();
    // After a failed init the row has not been autoreleased yet, so it must be deleted here.
    if (!row->init(width, height, std::move(text), amount, plain)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool UIExchangeRateItem::init(float width, float height, std::string text, long long amount, bool plain) {
    if (!engine::ui::Layout::init()) return false;
    width_ = width;
    height_ = height;
    text_ = std::move(text);
    amount_ = amount;
    setContentSize(engine::Size(width, height));

    LanguageHelper* language = LanguageHelper::getInstance();
    // The parameter was moved from above, so the label reads text_.
    engine::ui::Text* left = engine::ui::Text::create(text_, language->getFontNormal(), kFontSize);
    left->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    left->setPosition(engine::Vec2(0.0f, height / 2.0f));
    addChild(left);

    engine::ui::Text* right =
        engine::ui::Text::create(Utility::convertGold(amount, true), language->getFontNormal(), kFontSize);
    right->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    right->setPosition(engine::Vec2(width, height / 2.0f));
    addChild(right);

    if (plain) return true;
    engine::Sprite* chip = TexturePacker::New_icon_money_res::createIcon_chip_newSprite();
    const float iconWidth = chip->getContentSize().width;
    chip->setScale(kChipIconScale);
    // The offset uses the icon's unscaled width: in a row 400 wide, with an amount 100 wide and an
    // icon 40 wide, x is 260.
    chip->setPosition(width - right->getContentSize().width - iconWidth, height / 2.0f);
    addChild(chip);
    return true;
}
