/*
 * Counts down by the second while checking the connection on every update. enableDialog sets the
 * count and starts the updates; update ends them through disableDialog once connected, or tells
 * the delegate and calls disableUpdate at 0. updating_ keeps scheduling and unscheduling paired.
 */
#include "ui/PanelReconnect.h"

#include <algorithm>

#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/ReconnectManager.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Settings.h"
#include "engine/ui/ControlButton.h"
#include "ui/PanelReconnectDelegate.h"

namespace {
constexpr float kPanelWidth = 440.0f;
constexpr float kTextMargin = 20.0f;
constexpr float kFontSize = 25.0f;
constexpr float kTitleBand = 64.0f;
constexpr int kLabelZOrder = 100;
}  // namespace

PanelReconnect::PanelReconnect() {
    // The title band does not scale: at ratio 1 the height is 140 + 64 = 204, at ratio 0.5 it is
    // 70 + 64 = 134.
    sizeDialog = engine::Size(kPanelWidth, Utility::getHeightRatio() * 140.0f + kTitleBand);
}

bool PanelReconnect::init(int /*unused*/) {
    LanguageHelper* language = LanguageHelper::getInstance();
    if (!UIEmptyDialog::init(language->getString("Thông Báo"))) return false;
    btnYes->setVisible(false);
    btnCancle->setVisible(false);

    labelContent_ = engine::Label::createWithTTF(countdownText(), language->getFontNormal(), kFontSize,
                                                 engine::Size(kPanelWidth - 2.0f * kTextMargin, 0.0f),
                                                 engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    const engine::Size frame = bgDialog->getContentSize();
    labelContent_->setPosition(frame.width / 2.0f, frame.height - kTitleBand -
                                                       labelContent_->getContentSize().height / 2.0f -
                                                       kTextMargin * Utility::getHeightRatio());
    bgDialog->addChild(labelContent_, kLabelZOrder);
    language->convertLabelKhmer(labelContent_);

    // Counting starts with init itself, without waiting for enableDialog; disableDialog stops it.
    endableUpdate();
    return true;
}

std::string PanelReconnect::countdownText() const {
    return TextFormat::format(LanguageHelper::getInstance()->getString(kCountdownTextKey), {countdown_});
}

void PanelReconnect::enableDialog(int secondsLeft) {
    // 45 becomes 30, and 0 or less becomes 1. Starting at 0 would make the first step -1, and
    // update's test for exactly 0 would never match.
    countdown_ = std::clamp(secondsLeft, 1, kCountdownSeconds);
    elapsed_ = 0.0f;
    // Set here as well because endableUpdate returns early, without touching the text, when the
    // count is already running.
    labelContent_->setString(countdownText());
    UIEmptyDialog::enableDialog();
    endableUpdate();
}

void PanelReconnect::disableDialog() {
    UIEmptyDialog::disableDialog();
    disableUpdate();
}

void PanelReconnect::endableUpdate() {
    if (updating_) return;
    labelContent_->setString(countdownText());
    updating_ = true;
    scheduleUpdate();
}

void PanelReconnect::disableUpdate() {
    if (updating_) {
        updating_ = false;
        unscheduleUpdate();
    }
    countdown_ = kCountdownSeconds;
}

void PanelReconnect::update(float dt) {
    // Tested before the one-second gate, so a restored connection is noticed at the next update,
    // not the next step.
    if (NetworkController::sharedNetworkController()->isConnected()) {
        engine::Settings::getInstance()->setBool(kIsDisconnectKey, true);
        disableDialog();
        ReconnectManager::gI()->setReconnected(false);
        return;
    }
    elapsed_ += dt;
    if (elapsed_ < 1.0f) return;
    elapsed_ = 0.0f;
    --countdown_;
    labelContent_->setString(countdownText());
    if (countdown_ == 0) {
        // The delegate hears this while the count still reads 0. Members are used afterwards, so
        // it must not destroy the panel during the call.
        if (delegate_ != nullptr) delegate_->afterCancleReconnect();
        disableUpdate();
    }
}

void PanelReconnect::touchUpButton(engine::Ref* /*sender*/, engine::ui::Control::EventType /*event*/) {
    // Gives the delegate the same call as a finished count; the panel does not hide itself here.
    if (delegate_ != nullptr) delegate_->afterCancleReconnect();
    countdown_ = kCountdownSeconds;
}
