/*
 * Runs the pop-up from build to close. init builds the picture, amount and title, then
 * updateMoneyWithEffect starts the roll and the closing timer together, so the time counts from
 * init; showDialog only adds touch and the bursts. dismissDialog stops the roll and fades the
 * picture, and removeAll then drops the children and runs the delegate. closing_ is never cleared,
 * so one dialog serves one win.
 */
#include "minigames/minipoker/MiniPokerWinDialog.h"

#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "minigames/common/Mini_poker_res.h"
#include "ui/ParticleManager.h"

using TexturePacker::Mini_poker_res;

namespace {
const char* const kPicture = "New_MiniPoker/mini_poker_jackpot_bg.png";
const char* const kBurstSound = "Sound/slot_machine/open_fruit_success.mp3";
constexpr uint8_t kDimOpacity = 155;
constexpr float kAmountSize = 50.0f;
const engine::Color4B kAmountColour(249, 237, 100, 255);
constexpr float kBurstGap = 0.1f;

// A multiplier without a case of its own falls back to the x1 title.
const std::string& jackpotTitle(JackpotResult multiplier) {
    switch (multiplier) {
        case MPJ_X2:
            return Mini_poker_res::x2_popup;
        case MPJ_X3:
            return Mini_poker_res::x3_popup;
        case MPJ_X4:
            return Mini_poker_res::x4_popup;
        case MPJ_X5:
            return Mini_poker_res::x5_popup;
        default:
            return Mini_poker_res::x1_popup;
    }
}
}  // namespace

bool MiniPokerWinDialog::init(int64_t win, MPType type) {
    if (!Layout::init()) return false;
    number_.jumpTo(0);
    type_ = type;
    setBackGroundColorType(BackGroundColorType::Solid);
    setBackGroundColor(engine::Color3B::BLACK);
    setBackGroundColorOpacity(kDimOpacity);
    // Set before createBackground, which centres the picture on half of this size.
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    createBackground();

    const engine::Size pictureSize = picture_->getContentSize();
    amountText_ = engine::ui::Text::create("0", LanguageHelper::getInstance()->getFontNumberBold(), kAmountSize);
    amountText_->setTextColor(kAmountColour);
    amountText_->setPosition(engine::Vec2(pictureSize.width / 2, pictureSize.height / 2));
    picture_->addChild(amountText_);
    if (engine::Sprite* title = createTextWin(type)) {
        // Two label heights below the amount: with the amount at y 200 and 50 high, the title goes
        // to 100.
        title->setPosition(amountText_->getPositionX(),
                           amountText_->getPositionY() - 2 * amountText_->getContentSize().height);
        picture_->addChild(title);
    }
    updateMoneyWithEffect(win);
    return true;
}

void MiniPokerWinDialog::createBackground() {
    picture_ = engine::ui::ImageView::create(kPicture);
    picture_->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    // Lets the fade in dismissDialog carry over to the amount and the title, which are children of
    // the picture.
    picture_->setCascadeOpacityEnabled(true);
    addChild(picture_, 1);
}

engine::Sprite* MiniPokerWinDialog::createTextWin(MPType type) const {
    std::string frame;
    switch (type) {
        case MP_SANH:
            frame = "text_sanh.png";
            break;
        case MP_THUNG:
            frame = "text_thung.png";
            break;
        case MP_CU_LU:
            frame = "text_cu_lu.png";
            break;
        case MP_TU_QUY:
            frame = "text_tu_quy.png";
            break;
        case MP_THUNG_PHA_SANH:
            frame = "text_thung_pha_sanh.png";
            break;
        case MP_THUNG_PHA_SANH_J:
            // The multiplier in force before this result's own is stored.
            frame = jackpotTitle(NewMiniPokerController::getInstance()->getJackpotResultCurrent());
            break;
        default:
            // Null makes init leave the title out; the amount still rolls.
            return nullptr;
    }
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(frame);
    // Compares enum values, so the numeric order of MPType decides which titles get the sparkle.
    if (type >= MP_TU_QUY) {
        if (engine::ParticleSystem* sparkle = ParticleManager::getInstance()->createSpacePort()) {
            const engine::Size size = title->getContentSize();
            sparkle->setPosition(size.width / 2, size.height / 2);
            title->addChild(sparkle, 100);
        }
    }
    return title;
}

void MiniPokerWinDialog::showDialog() {
    if (closing_) return;
    setTouchEnabled(true);
    for (int i = 0; i < kBursts; ++i) addBurst(i);
}

void MiniPokerWinDialog::addBurst(int index) {
    engine::ParticleSystem* burst = ParticleManager::getInstance()->createSlotMachineBonusEffec_v1();
    if (!burst) return;
    const engine::Size size = getContentSize();
    // A draw of 50 on a width of 1000 gives x 500; the ranges keep the burst centres away from the
    // screen edges.
    burst->setPosition(size.width * static_cast<float>(engine::Random::intBetween(10, 89)) / 100,
                       size.height * static_cast<float>(engine::Random::intBetween(30, 79)) / 100);
    burst->setVisible(false);
    addChild(burst, 1);
    // Burst 0 has no delay and burst 9 waits 0.9 s. The sequence runs on the burst itself, so
    // removing the burst with cleanup also drops the callback that holds its raw pointer.
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstGap * static_cast<float>(index)),
                                              engine::CallFunc::create([burst, index] {
                                                  engine::Log::format("particle : %d ", index);
                                                  engine::AudioEngine::getInstance()->playEffect(kBurstSound);
                                                  burst->setVisible(true);
                                                  burst->resetSystem();
                                              })));
}

void MiniPokerWinDialog::updateMoneyWithEffect(int64_t target) {
    number_.rollTo(target);
    // A second call retargets the number without scheduling update twice, yet it cannot prolong
    // the pop-up: the earlier closing timer still fires.
    if (!rolling_) {
        scheduleUpdate();
        rolling_ = true;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                       engine::CallFunc::create([this] { dismissDialog(); })));
}

void MiniPokerWinDialog::update(float /*dt*/) {
    const bool moved = number_.tick();
    // The roll can end on this tick; moved was taken before, so the last value is still written.
    if (!number_.isRolling()) stopRolling();
    if (moved) setTextMoney(number_.shown());
}

void MiniPokerWinDialog::setTextMoney(int64_t amount) {
    if (amountText_) amountText_->setString(Utility::convertGold(amount, true));
}

void MiniPokerWinDialog::dismissDialog() {
    if (closing_) return;
    // Set before anything else, so that the timer and an outside call cannot both start the fade
    // and run the delegate twice.
    closing_ = true;
    setTouchEnabled(false);
    stopRolling();
    // The dimming goes at once; only the picture fades.
    setBackGroundColorOpacity(0);
    picture_->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, 0),
                                                 engine::CallFunc::create([this] { removeAll(); })));
}

void MiniPokerWinDialog::removeAll() {
    removeAllChildrenWithCleanup(true);
    // The children are gone, so the pointers are cleared before the delegate can call back in;
    // setTextMoney tests for null. The dialog itself stays attached to its parent.
    picture_ = nullptr;
    amountText_ = nullptr;
    if (delegate_) delegate_();
}

void MiniPokerWinDialog::stopRolling() {
    if (!rolling_) return;
    unscheduleUpdate();
    rolling_ = false;
}
