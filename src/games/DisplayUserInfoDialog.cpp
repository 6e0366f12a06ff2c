/*
 * Builds a player's pop-up, runs its buttons and takes it off the screen. init() copies what it
 * shows from the player, then lays the window out from the top down: the title, the avatar, and
 * the labels, each placed from the one above, so the order of those blocks matters. initButton()
 * and initStatus() also measure from these nodes and work only after they exist. The dialog closes
 * either at once through removeNow() or after a short shrink started by onTouchBegan(), and both
 * set closing_, which makes later taps do nothing.
 */
#include "games/DisplayUserInfoDialog.h"

#include <cstdio>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/CallFunc.h"
#include "engine/Create.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/ControlButton.h"
#include "ui/UIAvatar.h"
#include "ui/UISpriteUrl.h"

namespace {

// Height of the strip at the top of the frame that holds the title; the avatar is placed below it.
constexpr float kTitleBand = 58.0f;
constexpr float kPopScaleSeconds = 0.3f;
constexpr float kPopFadeSeconds = 0.7f;
constexpr float kFrameScale = 1.25f;
const engine::Color3B kTitleColour(255, 192, 0);
const engine::Color3B kMoneyColour(255, 250, 124);
constexpr int kZContent = 100;
constexpr int kZLine = 101;

}  // namespace

// init() runs first and finishCreate() gets its result, so a null player or a failed layer reaches
// the caller as a failed creation.
DisplayUserInfoDialog* DisplayUserInfoDialog::create(PlayerInfoObj* player, MoneyType roomMoney) {
    auto* dialog = new DisplayUserInfoDialog();
    return engine::finishCreate(dialog, dialog->init(player, roomMoney));
}

// Adds the label to background_, which must already exist, and leaves its position to the caller.
// The Khmer conversion comes before the return, so callers measure the label after it.
engine::Label* DisplayUserInfoDialog::addLabel(const std::string& text, float size) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), size);
    language->convertLabelKhmer(label);
    background_->addChild(label, kZContent);
    return label;
}

bool DisplayUserInfoDialog::init(PlayerInfoObj* player, MoneyType roomMoney) {
    // The reference is taken before anything else because initButton() and touchUpButton() read
    // player_ later, when the caller may have dropped its own.
    player_.reset(player);
    if (player == nullptr) return false;
    userID_ = player->getUserID();
    const std::string avatarUrl = player->getAvatar();
    const long long money = player->getMoneyByType(roomMoney);

    if (!Layer::init()) return false;
    const engine::Size size(kWidth, player->getIsOwner() ? kOwnerHeight : kHeight);
    setContentSize(size);
    createEventListener();

    // The frame is centred on the dialog's own origin; onTouchBegan() relies on this when it tells
    // inside from outside.
    background_ = engine::Scale9Sprite::createWithSpriteFrameName("bg_dialog.png");
    background_->setPreferredSize(size);
    background_->setPosition(0.0f, 0.0f);
    addChild(background_);
    // Starts invisible at zero size. The two actions run side by side: the window reaches full
    // size after 0.3 s and full opacity only after 0.7 s.
    background_->setScale(0.0f);
    background_->setOpacity(0);
    background_->runAction(engine::ScaleTo::create(kPopScaleSeconds, 1.0f));
    background_->runAction(engine::FadeTo::create(kPopFadeSeconds, 255));

    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* title = addLabel(language->getString("Thông Tin"), 25);
    title->setColor(kTitleColour);
    const float titleHeight = title->getContentSize().height;
    // Centres the title in its band. The title's height cancels out, so the centre is always 29
    // points below the top: y = 291 in a frame 320 high.
    title->setPosition(size.width / 2, size.height - titleHeight / 2 - (kTitleBand - titleHeight) / 2);

    avatar_ = UIAvatar::createCicleAvatar(avatarUrl.c_str());
    if (avatar_ == nullptr) {
        engine::Log::write("DisplayUserInfoDialog: no avatar picture; an empty place keeps the layout");
        avatar_ = engine::Node::create();
    }
    const engine::Size avatarSize = avatar_->getContentSize();
    // With an avatar of 80 x 80, a height ratio of 1 and a frame 320 high, this gives x = 80 + 40
    // = 120 and y = 320 - 58 - 40 - 32 = 190.
    avatar_->setPosition(avatarSize.width + 40, size.height - kTitleBand - avatarSize.height / 2 - 32 * ratio);
    background_->addChild(avatar_, kZContent);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("avatarborder_framebanchoi.png");
    frame->setScale(kFrameScale);
    frame->setPosition(avatar_->getPosition());
    background_->addChild(frame, kZContent);
    const float avatarWidth = avatar_->getBoundingBox().size.width;
    // Fits the avatar just inside its ring. If the scaled ring is 100 wide and the avatar 80, the
    // scale is 1.25 - 0.08 = 1.17, about 94 points. The width check avoids dividing by zero for
    // the empty node.
    if (avatarWidth > 0) avatar_->setScale(frame->getBoundingBox().size.width / avatarWidth - 0.08f);

    name_ = addLabel(player->getUserName(), 19);
    // Uses the avatar's scaled height, so it must follow setScale(). Three quarters of the height
    // down from the centre is a quarter below the lower edge; the last term lifts the name
    // slightly.
    name_->setPosition(avatar_->getPositionX(),
                       avatar_->getPositionY() - avatar_->getBoundingBox().size.height * 3 / 4 + 6 * ratio);
    // Every money type other than FREE_MONEY is labelled as chips.
    const std::string moneyName = language->getString(roomMoney == FREE_MONEY ? "GOLD" : "CHIP");
    money_ = addLabel(Utility::convertGoldToKM(money, true) + " " + moneyName, 17);
    money_->setColor(kMoneyColour);
    // Half of each label's height is added, so the two touch without a gap: a name 24 high and a
    // money label 20 high have centres 22 apart. The level label below follows the same rule.
    money_->setPosition(name_->getPositionX(), name_->getPositionY() - name_->getContentSize().height / 2 -
                                                   money_->getContentSize().height / 2);
    char level[128];
    // snprintf cuts a longer translation at 127 bytes and still ends the string.
    std::snprintf(level, sizeof level, "%s: %d", language->getString("Cấp độ").c_str(), player->getLevel());
    level_ = addLabel(level, 16);
    level_->setPosition(money_->getPositionX(), money_->getPositionY() - money_->getContentSize().height / 2 -
                                                    level_->getContentSize().height / 2);
    initButton();
    return true;
}

// Builds both friendship buttons on the same spot and shows the one that fits. It needs player_,
// background_ and the placed avatar_, which is why init() calls it last.
void DisplayUserInfoDialog::initButton() {
    if (player_ == nullptr) return;
    LanguageHelper* language = LanguageHelper::getInstance();
    addFriend_ = createNewButton("dialog_icon_addFriend.png", language->getString("Kết bạn"),
                                 "dialog_userInfo_button.png", "dialog_userInfo_button_tap.png");
    removeFriend_ = createNewButton("dialog_icon_removeFriend.png", language->getString("Xóa bạn"),
                                    "dialog_userInfo_button.png", "dialog_userInfo_button_tap.png");
    const engine::Size size = background_->getContentSize();
    // Leaves 20 points between the button and the right edge: a button 150 wide in the 430 frame
    // has its centre at 335 and ends at 410. The height follows the avatar's unscaled upper edge.
    const engine::Vec2 place(
        size.width - addFriend_->getContentSize().width / 2 - 20,
        avatar_->getPositionY() + avatar_->getContentSize().height / 2 - 10 * Utility::getHeightRatio());
    addFriend_->setPosition(place);
    removeFriend_->setPosition(place);
    // The tag is what touchUpButton() uses to tell the buttons apart.
    background_->addChild(addFriend_, kZContent, kTagAddFriend);
    background_->addChild(removeFriend_, kZContent, kTagRemoveFriend);
    const bool isFriend = player_->getIsFriend();
    addFriend_->setVisible(!isFriend);
    removeFriend_->setVisible(isFriend);
}

// The normal picture's name is ignored; the pressed picture serves both states. The caller still
// has to position, tag and add the button.
engine::ui::ControlButton* DisplayUserInfoDialog::createNewButton(const std::string& icon, const std::string& title,
                                                                  const std::string& /*normal*/,
                                                                  const std::string& pressed) {
    // The button shows only its icon and title until pressed.
    engine::Scale9Sprite* transparent = engine::Scale9Sprite::createWithSpriteFrameName(pressed);
    transparent->setOpacity(0);
    engine::Scale9Sprite* highlighted = engine::Scale9Sprite::createWithSpriteFrameName(pressed);
    engine::ui::ControlButton* button =
        Utility::createButton(nullptr, transparent, highlighted, this, &DisplayUserInfoDialog::touchUpButton);
    button->setPreferredSize(highlighted->getContentSize());

    engine::Sprite* iconSprite = engine::Sprite::createWithSpriteFrameName(icon);
    const float iconWidth = iconSprite->getContentSize().width;
    // The icon's centre sits one icon width from the left and the title starts one width further.
    // An icon 30 wide covers 15 to 45 and its title starts at 60.
    iconSprite->setPosition(iconWidth, button->getContentSize().height / 2);
    button->addChild(iconSprite, kZContent);
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(title, language->getFontBold(), 20);
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setPosition(iconSprite->getPositionX() + iconWidth, iconSprite->getPositionY());
    language->convertLabelKhmer(label);
    button->addChild(label, kZContent);
    return button;
}

void DisplayUserInfoDialog::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    // During the 0.3 s shrink the buttons are still on screen, so closing_ has to stop them here.
    if (player_ == nullptr || closing_) return;
    // Shared by the actions the owner of the dialog handles. Without a callback, or with the id
    // still -1, nothing happens and the dialog stays open.
    const auto callWithId = [this](const std::function<void(int)>& callback) {
        if (!callback || userID_ == -1) return;
        callback(userID_);
        removeNow();
    };
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kTagKick:
            callWithId(callbackKick);
            break;
        case kTagAddFriend:
            NewPlayerController::getInstance()->request_FriendAction(kFriendActionAdd, userID_);
            removeNow();
            break;
        case kTagRemoveFriend:
            NewPlayerController::getInstance()->request_FriendAction(kFriendActionRemove, userID_);
            removeNow();
            break;
        case kTagReport:
            callWithId(callbackReport);
            break;
        case kTagChangeHost:
            callWithId(callbackChangeHost);
            break;
        default:
            break;
    }
}

void DisplayUserInfoDialog::removeNow() {
    // Set before the removal, so a second tap in the same frame is ignored.
    closing_ = true;
    // The button handler that asked for this still runs on the dialog.
    retain();
    removeFromParentAndCleanup(true);
    // Gives back the reference taken above through the pool. A plain release here could delete the
    // dialog while its handler is still running.
    autorelease();
}

void DisplayUserInfoDialog::createEventListener() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Claims every touch by returning true, and with swallowing on none goes further. Only a touch
// outside the frame starts the closing.
bool DisplayUserInfoDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Size size = getContentSize();
    // The frame around the origin: 430 x 320 spans -215 to 215 and -160 to 160. The touch is
    // converted to the same coordinates before the test.
    const engine::Rect frame(-size.width / 2, -size.height / 2, size.width, size.height);
    if (!closing_ && !frame.containsPoint(convertToNodeSpace(touch->getLocation()))) {
        closing_ = true;
        background_->runAction(engine::ScaleTo::create(kCloseSeconds, 0.0f));
        // The fade lasts as long as the shrink, so the removal comes when both are done. As
        // closing_ is already set, further touches cannot start a second sequence.
        background_->runAction(engine::Sequence::create(engine::FadeTo::create(kCloseSeconds, 0),
                                                        engine::CallFunc::create([this] { callbackRemove(); })));
    }
    return true;
}

void DisplayUserInfoDialog::callbackRemove() { removeFromParentAndCleanup(true); }

// Draws a separator under a button, stretched to its width: a line picture 400 wide under a button
// 200 wide is scaled to 0.5. The button's position must be in background_ coordinates, since the
// line is added there.
void DisplayUserInfoDialog::createNewLine(engine::Node* button) {
    engine::Scale9Sprite* line = engine::Scale9Sprite::createWithSpriteFrameName("dialog_popup_line.png");
    const engine::Size lineSize = line->getContentSize();
    const engine::Size buttonSize = button->getContentSize();
    line->setPosition(button->getPositionX() - 10,
                      button->getPositionY() - buttonSize.height / 2 - lineSize.height / 2);
    if (lineSize.width > 0) line->setScale(buttonSize.width / lineSize.width, 0.55f);
    background_->addChild(line, kZLine);
}

// Call it only after init() has succeeded, because it places the icon and text from avatar_ and
// level_.
void DisplayUserInfoDialog::initStatus(const std::string& iconFile, const std::string& text) {
    statusIcon_ = UISpriteUrl::create("BaiCao/empty_award_icon.png");
    statusIcon_->onSetTextureFromFile(iconFile.c_str());
    statusIcon_->setScale(0.5f);
    // The avatar stands at its own width plus 40, so taking that width off again puts the icon's
    // centre 40 points from the left edge for any avatar size.
    statusIcon_->setPosition(avatar_->getPositionX() - avatar_->getContentSize().width,
                             level_->getPositionY() - 1.5f * level_->getContentSize().height);
    background_->addChild(statusIcon_, kZContent);
    LanguageHelper* language = LanguageHelper::getInstance();
    // The text wraps at four fifths of the frame, 344 points of 430; height 0 lets it grow with
    // its lines.
    statusLabel_ = engine::Label::createWithTTF(text, language->getFontBold(), 20,
                                                engine::Size(background_->getContentSize().width * 4 / 5, 0),
                                                engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    language->convertLabelKhmer(statusLabel_);
    const engine::Size textSize = statusLabel_->getContentSize();
    // Lines up the top of the text with the top of the half-size icon, so longer texts grow
    // downwards. The unscaled half width leaves a gap: an icon 80 wide is drawn to 20 right of its
    // centre and the text starts at 40.
    statusLabel_->setPosition(
        statusIcon_->getPositionX() + statusIcon_->getContentSize().width / 2 + textSize.width / 2,
        statusIcon_->getPositionY() - textSize.height / 2 + statusIcon_->getBoundingBox().size.height / 2);
    background_->addChild(statusLabel_, kZContent);
}
