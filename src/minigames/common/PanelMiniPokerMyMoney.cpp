/*
 * Builds a balance panel whose icon and label are children of the pressable background, and leaves
 * storing, formatting and rolling the amount to its base class. The constructor caches the sheet
 * before init() makes sprites from it, and the destructor removes it. A new amount comes back as
 * finished text through writeNumber().
 */
#include "minigames/common/PanelMiniPokerMyMoney.h"

#include "Utils/LanguageHelper.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/common/Mini_poker_res.h"

using TexturePacker::Mini_poker_res;

namespace {
constexpr float kBorder = 15.0f;
constexpr float kNumberSize = 24.0f;
}  // namespace

PanelMiniPokerMyMoney::PanelMiniPokerMyMoney() { Mini_poker_res::addSpriteFramesToCache(); }

PanelMiniPokerMyMoney::~PanelMiniPokerMyMoney() { Mini_poker_res::removeSpriteFramesFromCache(); }

PanelMiniPokerMyMoney* PanelMiniPokerMyMoney::create(int64_t money, MoneyType moneyType) {
    auto* panel = new PanelMiniPokerMyMoney();
    if (!panel->init(money, moneyType)) {
        // A failed init() gives the caller nullptr, and the half-made panel is released here
        // instead of going to autorelease().
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelMiniPokerMyMoney::init(int64_t money, MoneyType moneyType) {
    if (!initPanel(money, moneyType, Mini_poker_res::mini_poker_bg_money, kBorder)) return false;
    enablePressEffect();
    const engine::Size size = getContentSize();

    engine::Sprite* icon = Mini_poker_res::createMini_poker_moneySprite();
    const engine::Size iconSize = icon->getContentSize();
    icon->setPosition(iconSize.width, size.height / 2);
    getBackground()->addChild(icon);

    number_ = engine::ui::Text::create("", LanguageHelper::getInstance()->getFontBold(), kNumberSize);
    // Centres the label in the width left after one icon width: with a panel 200 and an icon 40
    // wide, x is 80 + 40 = 120.
    number_->setPosition(engine::Vec2((size.width - iconSize.width) / 2 + iconSize.width, size.height / 2));
    getBackground()->addChild(number_);
    setTextMoney(money);
    return true;
}

void PanelMiniPokerMyMoney::writeNumber(const std::string& text) { number_->setString(text); }
