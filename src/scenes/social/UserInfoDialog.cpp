/*
 * Shows a friend's details in a frame that grows and fades in, and that shrinks, fades out and
 * takes the dialog with it on closing. The friend has to be handed over before init, because the
 * body is built once from friend_ and not refreshed. A touch outside closes the dialog; the delete
 * button closes it and passes the friend's id to the delegate. Both ways share close, where
 * closing_ lets the first one win.
 */
#include "scenes/social/UserInfoDialog.h"

#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/CallFunc.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/ControlButton.h"
#include "scenes/social/DeleteFriendDelegate.h"
#include "scenes/social/ListLevelGame.h"
#include "ui/UIAvatar.h"

namespace {

constexpr int kBodyZ = 100;
constexpr float kFontSize = 22.0f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kOutsideShrinkSeconds = 0.2f;
constexpr float kDeleteShrinkSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kAvatarInset = 0.08f;
constexpr float kRightMargin = 25.0f;

engine::Label* bodyText(const std::string& text, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontBold(), kFontSize);
    label->setTextColor(colour);
    return label;
}

}  // namespace

UserInfoDialog* UserInfoDialog::create() {
    auto* dialog = new UserInfoDialog();
    dialog->autorelease();
    return dialog;
}

UserInfoDialog::~UserInfoDialog() { retainFriend(nullptr); }

// Replaces the friend held before. With null the body shows an empty name and a balance of 0, and
// the delete button reports nothing.
void UserInfoDialog::retainFriend(FriendInfoObj* info) { friend_.reset(info); }

bool UserInfoDialog::init(PlayerAchivementObj* results) {
    if (!Layer::init()) return false;
    const float ratio = Utility::getHeightRatio();
    // Just the 380 part follows the height ratio: 1.25 gives 475 + 100 = 575.
    setContentSize(engine::Size(474.0f, 380.0f * ratio + 100.0f));
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The frame comes first because the body adds its nodes to it.
    createFrame();
    createBody(results);
    createEventListener();
    return true;
}

void UserInfoDialog::createFrame() {
    const engine::Size& size = getContentSize();
    frame_ = engine::Scale9Sprite::createWithSpriteFrameName("khung_friendinfo.png", engine::Rect(1, 1, 237, 227));
    frame_->setPreferredSize(size);
    frame_->setPosition(size.width / 2, size.height / 2);
    // Passes the frame's opacity on to its children; without it the texts and pictures would not
    // fade along with the frame.
    frame_->setCascadeOpacityEnabled(true);
    // Starts from nothing so that the action below can bring size and opacity up together.
    frame_->setScale(0.0f);
    frame_->setOpacity(0);
    addChild(frame_);
    frame_->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kOpenSeconds, 1.0f), engine::FadeTo::create(kOpenSeconds, 255)));
}

void UserInfoDialog::createBody(PlayerAchivementObj* results) {
    const engine::Size& size = getContentSize();
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    const std::string link = friend_ != nullptr ? friend_->getAvatar() : std::string();

    UIAvatar* avatar = UIAvatar::createCicleAvatar(link.c_str());
    const engine::Size avatarSize = avatar->getContentSize();
    // Measured from the top left corner: with ratio 1, a dialog 480 high and an avatar 100 by 100,
    // the centre lands at 70, 420.
    avatar->setPosition(avatar->getBoundingBox().size.width / 2 + 20, size.height - avatarSize.height / 2 - 10 * ratio);
    frame_->addChild(avatar, 0);
    engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName("friend_frameavatar.png");
    ring->setPosition(avatar->getPosition());
    frame_->addChild(ring, kBodyZ);
    if (avatarSize.width > 0) {
        // One factor serves both axes: a ring 110 wide over an avatar 100 wide gives 1.1 - 0.08 =
        // 1.02. An avatar without width keeps its scale.
        avatar->setScale(ring->getContentSize().width * ring->getScaleX() / avatarSize.width - kAvatarInset);
    }
    // The separator, name, coin and button are placed from this centre, with the avatar's size
    // from before the scaling.
    const engine::Vec2 centre = avatar->getPosition();

    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("friendinfo_line_separator.png");
    separator->setPosition(size.width / 2, centre.y - avatarSize.height / 2 - 15 * ratio);
    frame_->addChild(separator, kBodyZ);

    engine::Label* name = bodyText(friend_ != nullptr ? friend_->getUserName() : std::string(), engine::Color4B::WHITE);
    name->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    // The anchor is the top left corner, so a long name grows to the right. Centre 70, 420 and an
    // avatar of 100 put it at 145 with its top near 453.
    name->setPosition(centre.x + avatarSize.width * 3 / 4, centre.y + avatarSize.height / 3);
    frame_->addChild(name, kBodyZ);

    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("icon_mcoin.png");
    coin->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    coin->setPosition(name->getPositionX(), centre.y - avatarSize.height / 3);
    frame_->addChild(coin, kBodyZ);

    const long long paid = friend_ != nullptr ? friend_->getPaidMoney() : 0;
    engine::Label* balance = bodyText(Utility::convertGold(paid, true), engine::Color4B(255, 250, 124, 255));
    balance->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Leaves half a coin's width between them: a coin 30 wide at 145 ends at 175 and the text
    // starts at 190.
    balance->setPosition(coin->getPositionX() + coin->getBoundingBox().size.width * 3 / 2,
                         coin->getPositionY() + coin->getContentSize().height / 2);
    frame_->addChild(balance, kBodyZ);

    engine::ui::ControlButton* remove =
        engine::ui::ControlButton::create(engine::Scale9Sprite::createWithSpriteFrameName("button_square_red.png"));
    remove->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName("button_square_red_tap.png"),
                                        engine::ui::Control::State::Highlighted);
    remove->setZoomOnTouchDown(false);
    remove->setAdjustBackgroundImage(false);
    remove->setPreferredSize(engine::Size(120, 57));
    remove->setTitleForState(language->getString("Xoá"), engine::ui::Control::State::Normal);
    // Keeps the button's right edge 25 points inside the dialog: a width of 120 gives 474 - 60 -
    // 25 = 389.
    remove->setPosition(size.width - remove->getContentSize().width / 2 - kRightMargin, centre.y);
    remove->addTargetWithActionForControlEvents(this, &UserInfoDialog::touchUpButton,
                                                engine::ui::Control::EventType::TouchUpInside);
    frame_->addChild(remove, kBodyZ, kTagDelete);

    engine::Label* caption = bodyText(language->getString("Cấp độ"), engine::Color4B::WHITE);
    const engine::Size captionSize = caption->getContentSize();
    caption->setPosition(
        size.width - captionSize.width / 2 - kRightMargin,
        separator->getPositionY() - separator->getContentSize().height / 2 - captionSize.height / 2 - 10 * ratio);
    frame_->addChild(caption, kBodyZ);

    for (engine::Label* label : {name, balance, caption}) language->convertLabelKhmer(label);

    // The column shows each game's rank, not its level, whatever the caption says.
    if (results == nullptr || results->getListGameAchivementObj().empty()) return;
    // Without results the dialog ends at the caption and no list is made.
    gameList_ = ListLevelGame::create();
    gameList_->setListData(results->getListGameAchivementObj());
    gameList_->init();
    // The list is placed by its lower edge, so its whole scaled height is taken off along with the
    // gap below the caption.
    gameList_->setPosition(
        0.0f, caption->getPositionY() - captionSize.height / 2 - ListLevelGame::kHeight * ratio - 10 * ratio);
    frame_->addChild(gameList_, kBodyZ);
}

void UserInfoDialog::createEventListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Together with the true returned by onTouchBegan this keeps touches from reaching what lies
    // beneath the dialog.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    // The priority follows the drawing order, so the delete button on top gets its touches first.
    // The listener is tied to this node and goes with it, which matters as the lambda holds a bare
    // this.
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool UserInfoDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // In the dialog's own space the area starts at 0, 0 wherever the dialog stands. Touches inside
    // are claimed too, but change nothing.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(point)) close(kOutsideShrinkSeconds);
    return true;
}

void UserInfoDialog::touchUpButton(engine::Ref* /*sender*/, engine::ui::Control::EventType /*event*/) {
    // Ignores taps while the frame is fading out, so the delegate hears of one deletion at most.
    if (closing_) return;
    close(kDeleteShrinkSeconds);
    if (deleteDelegate_ != nullptr && friend_ != nullptr) deleteDelegate_->afterTouchDelete(friend_->getUserID());
}

// Shrinking and fading run side by side, and the removal waits for the fade of 0.3 seconds. A
// shrink of 0.2 is done by then; one longer than 0.3 would be cut off.
void UserInfoDialog::close(float shrinkSeconds) {
    if (closing_) return;
    closing_ = true;
    // The opening action may still be running and would pull scale and opacity the other way.
    frame_->stopAllActions();
    frame_->runAction(
        engine::Spawn::create(engine::ScaleTo::create(shrinkSeconds, 0.0f),
                              engine::Sequence::create(engine::FadeTo::create(kFadeOutSeconds, 0),
                                                       engine::CallFunc::create([this] { callbackRemove(); }))));
}

// This may drop the last reference to the dialog, so no member should be used after it.
void UserInfoDialog::callbackRemove() { removeFromParentAndCleanup(true); }
