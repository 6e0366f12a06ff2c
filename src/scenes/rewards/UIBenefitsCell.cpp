/*
 * Lays out a benefit row from its model and turns a tap on its button into a delegate call. The
 * texts and the reward are placed once in init, while the button is built in a separate step that
 * updateStatus repeats after changing the model. The kind held by the model decides both whether
 * the button carries a logo and which delegate method a tap reaches.
 */
#include "scenes/rewards/UIBenefitsCell.h"

#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/rewards/BenefitsDelegate.h"
#include "scenes/rewards/BenefitsModel.h"
#include "scenes/rewards/FreeCoinRowParts.h"
#include "ui/DialogFrameSupport.h"

namespace {
using TouchEventType = engine::ui::Widget::TouchEventType;

constexpr float kTextSize = 17.0f;
const engine::Size kButtonSize(140.0f, 50.0f);
const engine::Color3B kEnabledCaption(255, 255, 255);
const engine::Color3B kDisabledCaption(135, 135, 135);
}  // namespace

// A failed init drops the reference that new gave, while success hands it to the autorelease pool,
// so a caller who keeps the row has to add it to a parent or retain it.
UIBenefitsCell* UIBenefitsCell::create(float width, float height, float margin, BenefitsModel* model, bool enabled) {
    auto* row = new UIBenefitsCell();
    if (!row->init(width, height, margin, model, enabled)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool UIBenefitsCell::init(float width, float height, float margin, BenefitsModel* model, bool enabled) {
    // A null model is refused here, before the texts are read from it.
    if (!engine::ui::Layout::init() || model == nullptr) return false;
    model_ = model;
    enabled_ = enabled;
    setContentSize(engine::Size(width, height));

    engine::Label* title = engine::Label::createWithTTF(model->getTitle(), FreeCoinRowParts::kBoldFont, kTextSize);
    title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The title rests on the row's middle line and the description hangs below it. In a row 80
    // high with texts 20 high, the title covers 40 to 60 and the description 20 to 40.
    title->setPosition(engine::Vec2(margin, height / 2.0f + title->getContentSize().height / 2.0f));
    addChild(title);
    engine::Label* description =
        engine::Label::createWithTTF(model->getDescription(), FreeCoinRowParts::kItalicFont, kTextSize);
    description->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    description->setPosition(engine::Vec2(margin, height / 2.0f - description->getContentSize().height / 2.0f));
    addChild(description);

    FreeCoinRowParts::addReward(this, model->getReward());
    createStatus();
    return true;
}

void UIBenefitsCell::createStatus() {
    // Finds nothing on the first build; on later ones it takes the old button away, logo included,
    // before button_ is set to the new one.
    removeChildByTag(kTagButton, true);
    // Must be set before createButtonAction, which places the button with it.
    buttonPosition_ = FreeCoinRowParts::statusPosition(getContentSize());
    createButtonAction();
}

void UIBenefitsCell::createButtonAction() {
    button_ = Utility::createButtonWithText(this, &UIBenefitsCell::onTouchEvent, model_->getNameAction(), kButtonSize,
                                            "button_square_blue.png", "button_square_blue_tap.png", "");
    button_->setPosition(buttonPosition_);
    addChild(button_, 0, kTagButton);
    // Applies the value given to init; setEnableBtn leaves enabled_ as it is.
    setEnableBtn(enabled_);
    if (model_->getTypeBenefits() == kBenefits_ShareFacebook) {
        engine::Sprite* logo = engine::Sprite::create(kFacebookLogo);
        // Leaves one logo width free on the left: a logo 30 wide is centred at 45 and covers 30 to
        // 60.
        logo->setPosition(engine::Vec2(1.5f * logo->getContentSize().width, kButtonSize.height / 2.0f));
        button_->addChild(logo);
    }
}

bool UIBenefitsCell::checkTypeBenefits(int kind) const { return model_->getTypeBenefits() == kind; }

// Needs button_ to exist, which holds once init has succeeded. The caption colour is set by hand
// beside the enabled and bright flags.
void UIBenefitsCell::setEnableBtn(bool enabled) {
    button_->setEnabled(enabled);
    button_->setBright(enabled);
    button_->setTitleColor(enabled ? kEnabledCaption : kDisabledCaption);
}

void UIBenefitsCell::updateStatus(int kind) {
    // The model changes first, because the rebuild reads the caption and the kind from it.
    model_->setTypeBenefits(static_cast<TypeBenefitsFreeCoin>(kind));
    createStatus();
}

void UIBenefitsCell::onTouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // Without a delegate, or with a kind that has no case below, a tap only plays the sound.
    if (delegate_ != nullptr) {
        switch (model_->getTypeBenefits()) {
            case kBenefits_VideoAds:
                delegate_->onVideoAdsAction();
                break;
            case kBenefits_InviteFacebook:
                delegate_->onInviteFbAction();
                break;
            case kBenefits_ShareFacebook:
                delegate_->onShareFbAction();
                break;
            case kBenefits_RatingStore:
                delegate_->onRatingStoreAction();
                break;
            default:
                break;
        }
    }
    DialogFrameSupport::playTapSound();
}
