/*
 * Shows a count on a widened badge and either sets it at once or rolls it frame by frame. number_
 * holds the shown and target counts, while rolling_ records whether update() is scheduled, so that
 * scheduling and unscheduling stay paired. A roll starts in updateMoneyWithEffect(), advances in
 * update() and ends there on the target, or earlier when a count is set directly.
 */
#include "minigames/common/PanelMiniPokerTotalUser.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/common/Mini_poker_res.h"

using TexturePacker::Mini_poker_res;

namespace {
constexpr float kBorder = 20.0f;
constexpr float kWidening = 1.5f;
constexpr float kNumberSize = 24.0f;
}  // namespace

PanelMiniPokerTotalUser::PanelMiniPokerTotalUser() { Mini_poker_res::addSpriteFramesToCache(); }

PanelMiniPokerTotalUser::~PanelMiniPokerTotalUser() { Mini_poker_res::removeSpriteFramesFromCache(); }

PanelMiniPokerTotalUser* PanelMiniPokerTotalUser::create(int32_t count) {
    auto* panel = new PanelMiniPokerTotalUser();
    if (!panel->init(count)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelMiniPokerTotalUser::init(int32_t count) {
    if (!Layout::init()) return false;
    // Holding the count from the start makes the first roll begin at it and not at 0.
    number_.jumpTo(count);
    background_ = engine::Scale9Sprite::createWithSpriteFrameName(Mini_poker_res::mini_poker_bg_total_users);
    const engine::Size frameSize = background_->getOriginalSize();
    background_->setCapInsets(engine::Rect(kBorder, 0, frameSize.width - 2 * kBorder, frameSize.height));
    // A frame 100 wide becomes 150: the two ends of 20 keep their width and the middle grows from
    // 60 to 110.
    background_->setPreferredSize(engine::Size(frameSize.width * kWidening, frameSize.height));
    const engine::Size size = background_->getBoundingBox().size;
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    addChild(background_);

    engine::Sprite* icon = Mini_poker_res::createMini_poker_total_usersSprite();
    const engine::Size iconSize = icon->getContentSize();
    icon->setPosition(iconSize.width, size.height / 2);
    background_->addChild(icon);

    text_ = engine::ui::Text::create("", LanguageHelper::getInstance()->getFontBold(), kNumberSize);
    text_->setPosition(engine::Vec2((size.width - iconSize.width) / 2 + iconSize.width, size.height / 2));
    background_->addChild(text_);
    setTextUser(count);
    setTouchEnabled(false);
    return true;
}

void PanelMiniPokerTotalUser::setTextUser(int32_t count) { text_->setString(Utility::convertGold(count, true)); }

void PanelMiniPokerTotalUser::updateMoneyWithNoEffect(int32_t count) {
    stopRolling();
    number_.jumpTo(count);
    setTextUser(count);
}

void PanelMiniPokerTotalUser::updateMoneyWithEffect(int32_t count) {
    // If 200 arrives while a roll from 0 to 100 is under way, the new roll starts from 100, not
    // from the count on show.
    number_.rollTo(count);
    if (rolling_) return;
    scheduleUpdate();
    rolling_ = true;
}

void PanelMiniPokerTotalUser::update(float /*dt*/) {
    const bool moved = number_.tick();
    // Tested after the tick, so the landing frame unschedules the update and, as moved is still
    // true, also writes the final count. From 0 to 100 the step is 100 / 18.75, cut to 5, and the
    // 20th frame lands.
    if (!number_.isRolling()) stopRolling();
    if (moved) setTextUser(number_.shown());
}

void PanelMiniPokerTotalUser::stopRolling() {
    if (!rolling_) return;
    unscheduleUpdate();
    rolling_ = false;
}
