/*
 * Builds one day's cell in a single pass, taking the cell's size from the background picture and
 * placing everything else by it. The constructor puts the sheet's frames in the cache before init
 * asks for them by name, and the destructor takes them out. Depths keep the highlight above the
 * background but below the coin and the texts.
 */
#include "scenes/rewards/UIDailyRewardItem.h"

#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "scenes/rewards/Daily_reward_res.h"

namespace {
using Sheet = TexturePacker::Daily_reward_res;

constexpr float kCaptionSize = 20.0f;
const engine::Color4B kCaptionColour(255, 192, 0, 255);
constexpr int kHighlightDepth = 1;
constexpr int kTextDepth = 2;
}  // namespace

UIDailyRewardItem* UIDailyRewardItem::create(int index, long long amount, bool isToday) {
    auto* cell = new UIDailyRewardItem();
    if (!cell->init(index, amount, isToday)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

UIDailyRewardItem::UIDailyRewardItem() { Sheet::addSpriteFramesToCache(); }

// Runs after a failed init too, because create releases the cell, so the constructor's loading is
// matched on that path as well.
UIDailyRewardItem::~UIDailyRewardItem() {
    Sheet::removeSpriteFramesFromCache();
    stopAllActions();
}

// Indexes 0 and 1 give the first picture, 2 and 3 the second, 4 the third, and 5 or more the last.
// A negative index also gets the first.
std::string UIDailyRewardItem::coinFrameOfDay(int index) {
    if (index <= 1) return Sheet::icon_coin_1;
    if (index <= 3) return Sheet::icon_coin_2;
    if (index == 4) return Sheet::icon_coin_3;
    return Sheet::icon_coin_4;
}

bool UIDailyRewardItem::init(int index, long long amount, bool isToday) {
    if (!engine::ui::Layout::init()) return false;
    background_ = engine::Scale9Sprite::createWithSpriteFrameName(Sheet::bg_day);
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    background_->setPosition(centre);
    addChild(background_);

    LanguageHelper* language = LanguageHelper::getInstance();
    // The index counts from 0, so index 0 is shown as day 1. The phrase is looked up before the
    // number goes in, so a translation has to keep its %d.
    const std::string caption = TextFormat::format(language->getString("Ngày %d"), {index + 1});
    engine::ui::Text* day = engine::ui::Text::create(caption, language->getFontBold(), kCaptionSize);
    day->setTextColor(kCaptionColour);
    // Centred one text height below the top edge: in a cell 150 high, a text 24 high sits at 126
    // with 12 free above it. The amount mirrors this at the bottom.
    day->setPosition(engine::Vec2(size.width / 2.0f, size.height - day->getContentSize().height));
    addChild(day, kTextDepth);
    language->convertUITextKhmer(day);

    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(coinFrameOfDay(index));
    coin->setPosition(centre);
    addChild(coin, kTextDepth);

    engine::Label* money = engine::Label::createWithBMFont(kAmountFont, Utility::convertGold(amount, true));
    money->setPosition(engine::Vec2(size.width / 2.0f, money->getContentSize().height));
    addChild(money, kTextDepth);

    // Sits at the depth between background and contents, so it cannot cover the coin or the
    // numbers.
    if (isToday) {
        engine::Sprite* highlight = engine::Sprite::createWithSpriteFrameName(Sheet::active_reward);
        highlight->setPosition(centre);
        addChild(highlight, kHighlightDepth);
    }
    return true;
}
