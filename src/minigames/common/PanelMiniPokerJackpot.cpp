/*
 * Builds a money panel from a nine-slice background, an icon and a label, the last two being
 * children of the background so that they scale with it when pressed. create() runs the
 * constructor, which caches the sheet, and then init(), which makes sprites from it. Amounts reach
 * the label through writeNumber(), called by the inherited setters and by the steps of a roll.
 */
#include "minigames/common/PanelMiniPokerJackpot.h"

#include "Utils/LanguageHelper.h"
#include "engine/Color.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/common/Mini_poker_res.h"

using TexturePacker::Mini_poker_res;

namespace {
constexpr float kBorder = 15.0f;
constexpr float kNumberSize = 24.0f;
}  // namespace

PanelMiniPokerJackpot::PanelMiniPokerJackpot() { Mini_poker_res::addSpriteFramesToCache(); }

PanelMiniPokerJackpot::~PanelMiniPokerJackpot() { Mini_poker_res::removeSpriteFramesFromCache(); }

PanelMiniPokerJackpot* PanelMiniPokerJackpot::create(int64_t money, MoneyType moneyType) {
    auto* panel = new PanelMiniPokerJackpot();
    if (!panel->init(money, moneyType)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelMiniPokerJackpot::init(int64_t money, MoneyType moneyType) {
    if (!initPanel(money, moneyType, Mini_poker_res::mini_poker_bg_money, kBorder)) return false;
    enablePressEffect();
    const engine::Size size = getContentSize();

    engine::Sprite* icon = Mini_poker_res::createMini_poker_sum_moneySprite();
    const engine::Size iconSize = icon->getContentSize();
    // The centre lies at 3/4 of the icon's width: 30 for an icon 40 wide.
    icon->setPosition(iconSize.width * 3 / 4, size.height / 2);
    getBackground()->addChild(icon);

    number_ = engine::ui::Text::create("", LanguageHelper::getInstance()->getFontBold(), kNumberSize);
    number_->setTextColor(engine::Color4B(251, 237, 145, 255));
    number_->setPosition(engine::Vec2((size.width - iconSize.width) / 2 + iconSize.width, size.height / 2));
    getBackground()->addChild(number_);
    // The label must exist by now, since setTextMoney() ends in writeNumber(), which dereferences
    // it.
    setTextMoney(money);
    return true;
}

void PanelMiniPokerJackpot::writeNumber(const std::string& text) { number_->setString(text); }

void PanelMiniPokerJackpot::updateMoneyWithEffect(int64_t target) {
    // From a shown 100, a target of 109 appears at once and 110 rolls. During a roll the
    // comparison uses the amount on show, not the old target.
    if (target - getShownMoney() < kRollThreshold) {
        updateMoneyWithNoEffect(target);
        return;
    }
    RollingMoneyPanel::updateMoneyWithEffect(target);
}
