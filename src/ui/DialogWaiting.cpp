#include "ui/DialogWaiting.h"

#include <utility>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr float kSpinnerDrop = 20.0f;
constexpr int kSpinnerZOrder = 100;
}  // namespace

bool DialogWaiting::init(std::string title) {
    if (!UIEmptyDialog::init(std::move(title))) return false;
    btnYes->setVisible(false);
    btnCancle->setVisible(false);
    bgDialog->setVisible(false);
    lbTitle->setVisible(false);

    spinner_ = engine::Sprite::createWithSpriteFrameName(kSpinnerFrame);
    spinner_->setPosition(0.0f, -kSpinnerDrop);
    addChild(spinner_, kSpinnerZOrder);
    return true;
}

void DialogWaiting::enableWaitting(int /*seconds*/) {
    enableDialog();
    angle_ = 0;
    spinner_->setRotation(0.0f);
    scheduleUpdateWithPriority(kUpdatePriority);
}

void DialogWaiting::disableWaitting() {
    unscheduleUpdate();
    disableDialog();
}

void DialogWaiting::update(float /*dt*/) {
    angle_ += kDegreesPerFrame;
    spinner_->setRotation(static_cast<float>(angle_));
}

void DialogWaiting::touchUpButton(engine::Ref* /*sender*/, engine::ui::Control::EventType /*event*/) { autoRemove(); }
