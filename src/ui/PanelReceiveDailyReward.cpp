/*
 * Shows a money change in two stages. init builds the frame with an empty amount label and the
 * description; setContent then fills in amount, icon and text and places them, so it has to follow
 * a successful init. The frame's height is settled in init from the constructor's text, and a
 * longer text given to setContent does not enlarge it.
 */
#include "ui/PanelReceiveDailyReward.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"
#include "ui/New_icon_money_res.h"
#include "ui/ParticleManager.h"

namespace {
// The lobby's general sheet.
constexpr const char* kMainSceneSheet = "New_Main_Scene/main_scene.plist";
constexpr float kDescriptionFontSize = 20.0f;
constexpr float kDescriptionWidth = 350.0f;
constexpr float kAmountFontSize = 40.0f;
constexpr float kHeightPerLine = 30.0f;
}  // namespace

PanelReceiveDailyReward::PanelReceiveDailyReward(std::string text, MoneyType type)
    : description(std::move(text)), moneyType(type) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMainSceneSheet);
}

bool PanelReceiveDailyReward::init() {
    LanguageHelper* language = LanguageHelper::getInstance();
    // Made before the base init because its wrapped line count decides the dialog's height. The
    // zero height lets the text grow downward at a fixed width.
    lbDescription = engine::Label::createWithTTF(description, language->getFontNormal(), kDescriptionFontSize,
                                                 engine::Size(kDescriptionWidth, 0.0f), engine::TextHAlignment::Center,
                                                 engine::TextVAlignment::Top);
    language->convertLabelKhmer(lbDescription);

    const float ratio = Utility::getHeightRatio();
    // Three lines at ratio 1 give 260 + 90 = 350. The part for the lines does not scale with
    // ratio.
    sizeDialog = engine::Size(410.0f, 260.0f * ratio + kHeightPerLine * lbDescription->getStringNumLines());
    if (!UIEmptyDialog::init(language->getString("Thông Báo"))) return false;

    btnCancle->setVisible(false);
    // OK moves to the middle because Cancel is hidden.
    btnYes->setPositionX(bgDialog->getContentSize().width / 2.0f);

    lbAmount = engine::Label::createWithTTF("", language->getFontBold(), kAmountFontSize);
    lbAmount->setColor(engine::Color3B(255, 250, 124));
    bgDialog->addChild(lbAmount, 100);
    language->convertLabelKhmer(lbAmount);
    bgDialog->addChild(lbDescription, 100);
    return true;
}

void PanelReceiveDailyReward::setContent(int64_t amount, const char* text) {
    const std::string shown = text ? text : "";
    engine::Log::format("PanelReceiveDailyReward::setContent , gold : %lld - content : %s",
                        static_cast<long long>(amount), shown.c_str());
    // Before init there is no label to fill, so the call ends after logging.
    if (!lbAmount) return;
    const float ratio = Utility::getHeightRatio();
    const engine::Size frame = bgDialog->getContentSize();

    lbAmount->setString(Utility::convertGold(amount, false));
    const engine::Size amountSize = lbAmount->getContentSize();
    // Uses the size measured after the new text was set. For a frame 350 high, an amount 40 high
    // and ratio 1, y is 350 - 64 - 20 - 10 = 256.
    lbAmount->setPosition(frame.width / 2.0f, frame.height - 64.0f - amountSize.height / 2.0f - 10.0f * ratio);

    TexturePacker::New_icon_money_res::addSpriteFramesToCache();
    engine::Sprite* icon = moneyType == FREE_MONEY ? TexturePacker::New_icon_money_res::createIcon_gold_newSprite()
                                                   : TexturePacker::New_icon_money_res::createIcon_chip_newSprite();
    if (icon) {
        // Leaves 10 between icon and amount: with the amount centred at 205 and 100 wide, and an
        // icon 40 wide, x is 205 - 50 - 20 - 10 = 125.
        icon->setPosition(
            lbAmount->getPositionX() - amountSize.width / 2.0f - icon->getContentSize().width / 2.0f - 10.0f,
            lbAmount->getPositionY());
        bgDialog->addChild(icon, 100);
    }

    lbDescription->setString(shown);
    lbDescription->setPosition(frame.width / 2.0f, lbAmount->getPositionY() - amountSize.height / 2.0f -
                                                       lbDescription->getContentSize().height / 2.0f - 10.0f * ratio);

    // A loss turns red and skips the chime and the burst; zero does not count as a loss.
    if (amount < 0) {
        lbAmount->setColor(engine::Color3B(255, 6, 6));
        return;
    }
    engine::AudioEngine::getInstance()->playEffect(kGainSound);
    engine::ParticleSystem* burst = ParticleManager::getInstance()->createSpacePort();
    if (burst) {
        burst->setPosition(lbAmount->getPosition());
        bgDialog->addChild(burst, 1000);
    }
}

// Does not look at the sender or call the base handler: whichever button reports here closes the
// dialog.
void PanelReceiveDailyReward::touchUpButton(engine::Ref*, engine::ui::Control::EventType) {
    DialogFrameSupport::playTapSound();
    autoRemove();
}
