/*
 * Builds the banner from the controller's current invitation and takes it through slide-in,
 * countdown and slide-out. init places the frame just above the visible area and fills it from the
 * top down; show then moves it into view and starts the per-frame update. Declining, accepting
 * with a delegate set, or the count running out all lead to dismiss, which sets closing_ and
 * queues the layer's removal.
 */
#include "ui/PanelInvite.h"

#include <initializer_list>
#include <string>

#include "Controller/NewPlayerController/InviteGameObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogFrameSupport.h"
#include "ui/InviteDelegate.h"
#include "ui/New_icon_money_res.h"

namespace {
constexpr float kBannerWidth = 274.0f;
constexpr float kBannerHeight = 123.0f;
constexpr int kNameLength = 10;
// The slide and the fade run together and must both end within the removal delay: 0.3 s and 0.7 s
// against 1.0 s. A fade longer than kRemoveDelaySeconds would be cut off.
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.7f;
constexpr float kRemoveDelaySeconds = 1.0f;
constexpr const char* kChime = "Sound/general/VanMoi.mp3";
const engine::Color3B kGoldText(255, 192, 0);

// Callers measure and position the label after this returns, so they do so once the Khmer
// conversion has run.
engine::Label* addLabel(engine::Node* frame, const std::string& text, float size, const engine::Color3B& colour,
                        const engine::Vec2& anchor) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    frame->addChild(label, 100);
    language->convertLabelKhmer(label);
    return label;
}

engine::Sprite* addSeparator(engine::Node* frame, float y) {
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("separated_line.png");
    line->setPosition(frame->getContentSize().width / 2.0f, y);
    frame->addChild(line, 100);
    return line;
}

std::string countText(int seconds) { return std::to_string(seconds) + "s"; }
}  // namespace

// Gives back the reference that hold took for each node. The null check covers a banner whose init
// stopped before the nodes were made.
PanelInvite::~PanelInvite() {
    for (engine::Ref* node : std::initializer_list<engine::Ref*>{bg_, labelName_, labelContent_, labelMoney_,
                                                                 buttonYes_, buttonNo_, timer_}) {
        if (node) node->release();
    }
}

bool PanelInvite::init() {
    if (!engine::Layer::init()) return false;
    const float ratio = Utility::getHeightRatio();
    setContentSize(engine::Size(kBannerWidth, kBannerHeight * ratio));
    createEventListener();
    setEventTouchEnable(true);

    // Without an invitation or its room nothing is built and bg_ stays null, which show, dismiss
    // and onTouchBegan check for.
    InviteGameObj* invitation = NewPlayerController::getInstance()->getInviteGameObj();
    if (!invitation || !invitation->getRoomInfoObj()) {
        engine::Log::write("PanelInvite::init: no invitation held");
        return false;
    }

    setbg(engine::Scale9Sprite::createWithSpriteFrameName("khungloimoi.png"));
    bg_->setScale(ratio);
    // The labels and buttons fade with the frame.
    bg_->setCascadeOpacityEnabled(true);
    const engine::Size frame = bg_->getContentSize();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The layer is not scaled but bg_ is, so the width is multiplied by ratio here, while children
    // of bg_ use its unscaled size. The right edge touches the screen's: with a screen 800 wide, a
    // frame 274 wide and ratio 0.8, x is 800 - 109.6 = 690.4.
    bg_->setPosition(visible.width - frame.width * ratio / 2.0f, visible.height + frame.height / 2.0f);
    addChild(bg_);

    buildContent(*invitation);
    buildTimer();
    return true;
}

// Lays the rows out downward in bg_'s own coordinates: name, separator, game and room, separator,
// stake caption, then icon and amount. Each row's y comes from the one above it, so moving one row
// shifts those below.
void PanelInvite::buildContent(const InviteGameObj& invitation) {
    const float ratio = Utility::getHeightRatio();
    const float height = bg_->getContentSize().height;
    LanguageHelper* language = LanguageHelper::getInstance();
    const RoomInfoObj* room = invitation.getRoomInfoObj();

    setLabel_Name(addLabel(bg_, Utility::convertName(invitation.getFriendName(), kNameLength), 17.0f, kGoldText,
                           engine::Vec2::ZERO));
    // The labels are anchored at their bottom left, so the text height is subtracted too. For a
    // frame 123 high, text 20 high and ratio 1, the name sits at 123 - 20 - 5 = 98 and the first
    // separator at 93.
    const float nameY = height - labelName_->getContentSize().height - 5.0f * ratio;
    labelName_->setPosition(15.0f, nameY);
    engine::Label* invites =
        addLabel(bg_, language->getString(" mời bạn chơi"), 17.0f, engine::Color3B::WHITE, engine::Vec2::ZERO);
    // The phrase starts where the name ends, so the name must have its final text before its width
    // is read.
    invites->setPosition(labelName_->getPositionX() + labelName_->getContentSize().width, nameY);
    const engine::Sprite* first = addSeparator(bg_, nameY - 5.0f * ratio);

    const std::string content =
        Utility::getGameName_NEW(room->getGameID()) + ", " + Utility::getRoomName(room->getRoomID()) + " - ";
    setLabel_Content(addLabel(bg_, content, 17.0f, engine::Color3B::WHITE, engine::Vec2::ZERO));
    const float contentHeight = labelContent_->getContentSize().height;
    labelContent_->setPosition(15.0f, first->getPositionY() - 5.0f * ratio - contentHeight);
    const engine::Sprite* second = addSeparator(bg_, labelContent_->getPositionY() - 5.0f * ratio);

    engine::Label* caption =
        addLabel(bg_, language->getString("Mức cược"), 18.0f, engine::Color3B::WHITE, engine::Vec2::ZERO);
    caption->setPosition(15.0f, second->getPositionY() - 10.0f * ratio - contentHeight);

    // FREE_MONEY gets the gold icon; any other money type gets the chip icon.
    engine::Sprite* icon = room->getMoneyType() == FREE_MONEY
                               ? TexturePacker::New_icon_money_res::createIcon_gold_newSprite()
                               : TexturePacker::New_icon_money_res::createIcon_chip_newSprite();
    // An empty sprite stands in for an icon that could not be made, since the amount is positioned
    // from the icon's place and width.
    if (!icon) icon = engine::Sprite::create();
    // The caption is anchored at its bottom and the icon at its top, so the same y hangs the icon
    // directly under the caption.
    icon->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    icon->setPosition(15.0f, caption->getPositionY());
    bg_->addChild(icon, 100);

    setLabel_Money(addLabel(bg_, Utility::convertGold(room->getMoney(), true), 20.0f, engine::Color3B(255, 250, 124),
                            engine::Vec2(0.0f, 1.0f)));
    labelMoney_->setPosition(icon->getPositionX() + icon->getContentSize().width + 5.0f,
                             icon->getPositionY() - 6.0f * ratio);

    buildButtons(second->getPositionY());
}

// Places decline from the right edge and accept to its left. With a frame 274 wide and buttons 60
// wide, decline is centred at 274 - 30 - 15 = 229 and accept at 229 - 75 = 154, leaving a gap of
// 15.
void PanelInvite::buildButtons(float separatorY) {
    const float ratio = Utility::getHeightRatio();
    const float width = bg_->getContentSize().width;
    auto makeButton = [this](const char* picture) {
        return Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName(picture),
                                     engine::Scale9Sprite::createWithSpriteFrameName(picture), this,
                                     &PanelInvite::onTouchButton);
    };
    setButtonNo(makeButton("button_tuchoi.png"));
    const engine::Size no = buttonNo_->getContentSize();
    buttonNo_->setPosition(width - no.width / 2.0f - 15.0f, separatorY - no.height / 2.0f - 5.0f * ratio);
    // onTouchButton tells the two buttons apart by this tag alone.
    bg_->addChild(buttonNo_, 100, kTagNo);

    setButtonYes(makeButton("button_dongy.png"));
    buttonYes_->setPosition(buttonNo_->getPositionX() - 1.25f * buttonYes_->getContentSize().width,
                            buttonNo_->getPositionY());
    bg_->addChild(buttonYes_, 100, kTagYes);
}

// The label is a child of the box, so it is centred in the box's coordinates, not the frame's. Its
// first text is taken from countDown_ here; a later setCountDown shows only at the next step of
// update.
void PanelInvite::buildTimer() {
    const engine::Size frame = bg_->getContentSize();
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("khungsogiay.png");
    box->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    box->setPosition(frame.width, frame.height);
    bg_->addChild(box, 100);

    LanguageHelper* language = LanguageHelper::getInstance();
    setTimer(engine::Label::createWithTTF(countText(countDown_), language->getFontBold(), 15.0f));
    timer_->setColor(kGoldText);
    timer_->setPosition(box->getContentSize().width / 2.0f, box->getContentSize().height / 2.0f);
    box->addChild(timer_);
    language->convertLabelKhmer(timer_);
}

void PanelInvite::show() {
    closing_ = false;
    // This cancels a removal that an earlier dismiss may have queued on the layer. The count is
    // not reset and goes on from countDown_.
    stopAllActions();
    if (!bg_) return;
    bg_->setOpacity(0);
    const float ratio = Utility::getHeightRatio();
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Half the scaled height below the screen's top brings the two top edges together: for a
    // screen 480 high, a frame 123 high and ratio 0.8, y is 480 - 49.2 = 430.8.
    const engine::Vec2 shown(bg_->getPositionX(), visibleHeight - bg_->getContentSize().height * ratio / 2.0f);
    bg_->runAction(
        engine::Spawn::create(engine::MoveTo::create(kSlideSeconds, shown), engine::FadeTo::create(kFadeSeconds, 255)));
    scheduleUpdate();
    engine::AudioEngine::getInstance()->playEffect(kChime);
}

void PanelInvite::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < 1.0f) return;
    // The rest of the frame is dropped, so a step takes at least a second.
    elapsed_ = 0.0f;
    --countDown_;
    // The text changes before the end is tested, so the label reads 0s while the banner slides
    // out.
    if (timer_) timer_->setString(countText(countDown_));
    if (countDown_ <= 0) dismiss();
}

void PanelInvite::dismiss() {
    closing_ = true;
    unscheduleUpdate();
    stopAllActions();
    if (bg_) {
        const float ratio = Utility::getHeightRatio();
        const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
        const engine::Vec2 hidden(bg_->getPositionX(), visibleHeight + kBannerHeight * ratio * ratio);
        bg_->runAction(engine::Spawn::create(engine::MoveTo::create(kSlideSeconds, hidden),
                                             engine::FadeTo::create(kFadeSeconds, 0)));
    }
    // The removal is an action of the layer, not of bg_, so it also happens when there is no frame
    // to slide out.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelaySeconds),
                                       engine::CallFunc::create([this] { callbackAction(); })));
}

// Leaving the parent may drop the last reference to the banner, so no member may be used after
// this call.
void PanelInvite::callbackAction() { removeFromParent(); }

void PanelInvite::onTouchButton(engine::Ref* sender, engine::ui::Control::EventType) {
    // A tap during the slide-out would join the room a second time.
    if (closing_) return;
    DialogFrameSupport::playTapSound();
    // Any tag other than kTagYes counts as a decline.
    if (static_cast<engine::Node*>(sender)->getTag() != kTagYes) {
        dismiss();
        return;
    }
    // Without a delegate an accept tap changes nothing and the count goes on.
    if (!delegate_) return;
    // Closing first means closing_ is already set while the delegate runs, so a further tap is
    // ignored.
    dismiss();
    delegate_->afterTouchConfirmInviteOk();
}

// Claims touches on the banner, which the swallowing listener then keeps from whatever lies
// behind. The point is converted to bg_'s own space, where the scale is already undone, so the
// rectangle uses unscaled sizes.
bool PanelInvite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!bg_) return false;
    const engine::Vec2 point = bg_->convertToNodeSpace(touch->getLocation());
    return engine::Rect(0.0f, 0.0f, kBannerWidth, bg_->getContentSize().height).containsPoint(point);
}

void PanelInvite::createEventListener() {
    // A second call keeps the first listener instead of registering another.
    if (touchListener_) return;
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void PanelInvite::setEventTouchEnable(bool enabled) {
    // Has no effect until createEventListener has run, hence the order of the two calls in init.
    if (touchListener_) touchListener_->setEnabled(enabled);
}
