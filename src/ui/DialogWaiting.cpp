/*
 * Shows a spinner for as long as an ActionLock is held. Both enable calls go through startWait,
 * which sets up and acquires the lock, then shows the dialog and starts the per-frame update. The
 * lock's release callback leads to endWait, which hides the dialog and passes on what ended the
 * wait.
 */
#include "ui/DialogWaiting.h"

#include <utility>

#include "Controller/NotificationCodes.h"
#include "Utils/ActionLock.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr float kSpinnerDrop = 20.0f;
constexpr int kSpinnerZOrder = 100;

std::vector<int> waitRefusals(bool refusableByNotice) {
    // These two codes refuse every wait; a server message does so only when the caller allows it.
    std::vector<int> refusals{kNewNotify_ShowError, kNewNotify_AnswerDropped};
    if (refusableByNotice) refusals.push_back(kNewNotify_ServerMessage);
    return refusals;
}
}  // namespace

DialogWaiting::DialogWaiting()
    : wait_(
          std::make_unique<ActionLock>(std::vector<int>{}, static_cast<float>(kDefaultSeconds), waitRefusals(false))) {
    wait_->setOnRelease([this] { endWait(); });
}
// Defined here because unique_ptr needs the complete ActionLock type to destroy it.
DialogWaiting::~DialogWaiting() = default;

bool DialogWaiting::init(std::string title) {
    if (!UIEmptyDialog::init(std::move(title))) return false;
    // The base's visible parts are hidden, which leaves the spinner.
    btnYes->setVisible(false);
    btnCancle->setVisible(false);
    bgDialog->setVisible(false);
    lbTitle->setVisible(false);

    spinner_ = engine::Sprite::createWithSpriteFrameName(kSpinnerFrame);
    spinner_->setPosition(0.0f, -kSpinnerDrop);
    addChild(spinner_, kSpinnerZOrder);
    return true;
}

void DialogWaiting::enableWaitting(int seconds, std::vector<int> answerCodes, Awaited awaited) {
    startWait(seconds, std::move(answerCodes), awaited, true);
}

void DialogWaiting::enableWaittingForReconnect(int seconds, const Controller* logIn) {
    // The final false keeps a lost connection from ending this wait.
    startWait(seconds, {kNewNotify_HideWaiting}, Awaited{logIn, false}, false);
}

void DialogWaiting::startWait(int seconds, std::vector<int> answerCodes, Awaited awaited, bool endsOnLostConnection) {
    // Lets go of an earlier wait first, so the settings below change while the lock is free and
    // are all in place before acquire.
    wait_->release();
    wait_->setAnswerCodes(std::move(answerCodes));
    wait_->setRefusalCodes(waitRefusals(awaited.refusableByNotice));
    wait_->setArea(awaited.area);
    wait_->setFreedByLostConnection(endsOnLostConnection);
    // Zero or negative seconds fall back to kDefaultSeconds.
    wait_->setTimeoutSeconds(static_cast<float>(seconds > 0 ? seconds : kDefaultSeconds));
    wait_->acquire();
    enableDialog();
    angle_ = 0;
    spinner_->setRotation(0.0f);
    scheduleUpdateWithPriority(kUpdatePriority);
}

void DialogWaiting::disableWaitting() {
    wait_->release();
    unscheduleUpdate();
    disableDialog();
}

bool DialogWaiting::isWaiting() const { return wait_->isHeld(); }

void DialogWaiting::endWait() {
    // Read before disableWaitting, which works on the lock again.
    const int endedBy = wait_->lastFreedBy();
    disableWaitting();
    // Called last, so a new wait started by the callback is not torn down by this one.
    if (onWaitEnded_) onWaitEnded_(endedBy);
}

void DialogWaiting::update(float /*dt*/) {
    // A fixed step per frame regardless of elapsed time, so the spinner turns slower when the
    // frame rate drops.
    angle_ += kDegreesPerFrame;
    spinner_->setRotation(static_cast<float>(angle_));
}

void DialogWaiting::touchUpButton(engine::Ref* /*sender*/, engine::ui::Control::EventType /*event*/) { autoRemove(); }
