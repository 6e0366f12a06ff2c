/*
 * Runs a header that counts seconds down in its title above a money amount. Starting a phase
 * resets the seconds and schedules a one-second tick under a fixed key; the tick rewrites the
 * title until 0, then cancels itself and hands the phase to the callback. The amount's text
 * arrives from the base class through writeNumber().
 */
#include "minigames/slotmachine/PanelSlotBonusMoney.h"

#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "minigames/common/Slotmachine_res.h"

using TexturePacker::Slotmachine_res;

namespace {
constexpr float kBorder = 15.0f;
constexpr float kTitleSize = 18.0f;
const char* const kCountDownKey = "bonus_count_down";
// Both texts serve as lookup keys for the translation, and the %d in what comes back takes the
// seconds left.
const char* const kFruitText = "Chọn hoa quả để nhận thưởng trong %d giây";
const char* const kGiftText = "Chọn 1 phần thưởng trong %d giây";
}  // namespace

PanelSlotBonusMoney::PanelSlotBonusMoney() : RollingMoneyPanel(kRollTime) { Slotmachine_res::addSpriteFramesToCache(); }

PanelSlotBonusMoney::~PanelSlotBonusMoney() { Slotmachine_res::removeSpriteFramesFromCache(); }

PanelSlotBonusMoney* PanelSlotBonusMoney::create(int64_t money, MoneyType moneyType) {
    auto* panel = new PanelSlotBonusMoney();
    if (!panel->init(money, moneyType)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelSlotBonusMoney::init(int64_t money, MoneyType moneyType) {
    // This has to come first: the size and the background used below are the base panel's.
    if (!initPanel(money, moneyType, Slotmachine_res::slot_panel_money, kBorder)) return false;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The header is twice the background's height; the background itself stays hidden.
    const engine::Size background = getContentSize();
    const engine::Size size(background.width, 2 * background.height);
    setContentSize(size);
    getBackground()->setPosition(size.width / 2, size.height / 2);
    getBackground()->setVisible(false);
    enablePressEffect();

    plusIcon_ = Slotmachine_res::createSlot_btn_plusSprite();
    const engine::Size icon = plusIcon_->getContentSize();
    plusIcon_->setPosition(size.width - icon.width / 2, icon.height / 2);
    getBackground()->addChild(plusIcon_);

    moneyLabel_ = engine::Label::createWithBMFont("fonts/hubon.fnt", Utility::convertGold(money, true));
    moneyLabel_->setPosition(size.width / 2, moneyLabel_->getContentSize().height / 2);
    addChild(moneyLabel_);

    LanguageHelper* language = LanguageHelper::getInstance();
    title_ = engine::Label::createWithTTF("", language->getFontBold(), kTitleSize);
    title_->setHorizontalAlignment(engine::TextHAlignment::Left);
    title_->setVerticalAlignment(engine::TextVAlignment::Top);
    // Placed by the height of the money label, which sits on the bottom edge: a label 40 high
    // fills 0 to 40 and the title centres at 50.
    title_->setPosition(size.width / 2, moneyLabel_->getContentSize().height * 5 / 4);
    addChild(title_);
    // No countdown runs yet, so this shows the defaults: the fruit text with 10 seconds.
    writeTitle();
    language->convertLabelKhmer(title_);
    return true;
}

void PanelSlotBonusMoney::writeNumber(const std::string& text) { moneyLabel_->setString(text); }

void PanelSlotBonusMoney::showTextOpenFruit() { startCountDown(kPhaseFruit); }

void PanelSlotBonusMoney::showTextOpenGift() { startCountDown(kPhaseGift); }

void PanelSlotBonusMoney::startCountDown(int phase) {
    countDown_ = kCountDownSeconds;
    // A tick still scheduled for an earlier phase goes first, so the new one starts on a fresh
    // timer.
    unschedule(kCountDownKey);
    phase_ = phase;
    schedule([this](float dt) { updateCountDown(dt); }, 1.0f, kCountDownKey);
    writeTitle();
}

// The seconds and the title stay as they were, and the callback is not told.
void PanelSlotBonusMoney::stopCountDown() { unschedule(kCountDownKey); }

void PanelSlotBonusMoney::updateCountDown(float /*dt*/) {
    --countDown_;
    writeTitle();
    // From 10, the first tick shows 9 and the tenth shows 0 and goes on to report the end.
    if (countDown_ > 0) return;
    unschedule(kCountDownKey);
    // Called after the tick is cancelled, so a callback that starts the next phase keeps its new
    // countdown.
    if (onCountDownEnd_) onCountDownEnd_(phase_);
}

void PanelSlotBonusMoney::writeTitle() {
    const char* key = phase_ == kPhaseFruit ? kFruitText : kGiftText;
    title_->setString(TextFormat::format(LanguageHelper::getInstance()->getString(key), {countDown_}));
}
