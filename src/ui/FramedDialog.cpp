/*
 * Builds the shared dialog frame and moves it between shown, closing and hidden. A subclass calls
 * buildFrame first, since the closing and showing methods do nothing without a frame. Closing sets
 * a flag, plays the exit and ends in disableDialog; showDialog plays the entrance and clears the
 * flag through enableDialog.
 */
#include "ui/FramedDialog.h"

#include "Utils/Utility.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "ui/DialogFrameSupport.h"

// With a height ratio of 1 the frame is 400 by 194; the 64 is not scaled.
FramedDialog::FramedDialog() : sizeDialog(400.0f, 130.0f * Utility::getHeightRatio() + 64.0f) {}

bool FramedDialog::buildFrame() {
    if (!engine::Layer::init()) return false;

    // Created before setEventTouchEnable is called below, which skips a null listener.
    touchListener = DialogFrameSupport::createSwallowingListener(
        this, [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); });
    layerDim = DialogFrameSupport::createDimLayer();
    addChild(layerDim);
    setEventTouchEnable(true);

    bgDialog = engine::Scale9Sprite::createWithSpriteFrameName("bg_dialog.png");
    bgDialog->setPreferredSize(sizeDialog);
    // The title and buttons fade with the frame.
    bgDialog->setCascadeOpacityEnabled(true);
    DialogFrameSupport::runFrameEntrance(bgDialog);
    addChild(bgDialog);
    setContentSize(bgDialog->getPreferredSize());
    return true;
}

bool FramedDialog::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void FramedDialog::disableDialog() {
    setVisible(false);
    setEventTouchEnable(false);
}

void FramedDialog::enableDialog() {
    // Without this reset the buttons built with whileOpen would stay dead after a reopening.
    closing = false;
    setVisible(true);
    setEventTouchEnable(true);
}

void FramedDialog::setEventTouchEnable(bool enabled) {
    if (touchListener) touchListener->setEnabled(enabled);
}

void FramedDialog::autoRemove() {
    if (!bgDialog) return;
    // Set before the animation starts, so a second press during the fade is already ignored.
    closing = true;
    DialogFrameSupport::runFrameExit(layerDim, bgDialog, true, [this] { disableDialog(); });
}

void FramedDialog::autoDisable() {
    if (!bgDialog) return;
    closing = true;
    DialogFrameSupport::runFrameExit(layerDim, bgDialog, false, [this] { disableDialog(); });
}

void FramedDialog::showDialog() {
    if (!bgDialog) return;
    DialogFrameSupport::fadeDimIn(layerDim);
    DialogFrameSupport::runFrameEntrance(bgDialog);
    enableDialog();
}

void FramedDialog::afterFadeRemove() { removeFromParentAndCleanup(true); }
