/*
 * Builds a friend's row as a tree of nodes on one background button and later refills the same
 * nodes for another friend. The texts are first written as if the friend were playing;
 * checkInfoOnline() then rewrites or hides lines for a friend who is offline or in the lobby and
 * places them anew. Both init() and reset() end up in that method, so it is the one place that
 * decides what a state looks like. The row number travels as the tag of the buttons, and a tap on
 * the background goes to the delegate with the button as sender.
 */
#include "scenes/social/MyFriendCell.h"

#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "scenes/social/MyFrienCellDelegate.h"
#include "ui/NewUIButton.h"
#include "ui/UIAvatar.h"

namespace {

constexpr int kLineZ = 100;
constexpr float kFontSize = 22.0f;
constexpr float kCaptionFontSize = 20.0f;
// The play button lies within the background button's area, so the two are given different touch
// priorities.
constexpr int kBackgroundPriority = 10;
constexpr int kPlayButtonPriority = 9;
constexpr float kAvatarX = 80.0f;
constexpr float kDotX = 25.0f;
// Measured from the background's right edge: on a background 960 wide the separator stands at x =
// 960 - 390 = 570.
constexpr float kSeparatorFromRight = 390.0f;
constexpr float kIconScale = 0.7f;
constexpr float kAvatarInset = 0.08f;
const engine::Color4B kYellow(255, 250, 124, 255);
const engine::Color4B kGreyCaption(135, 135, 135, 255);

engine::Label* textLine(const std::string& text, const engine::Color4B& colour, float size = kFontSize) {
    engine::Label* label = engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontBold(), size);
    label->setTextColor(colour);
    return label;
}

// A friend without a room is worded as game 0 with stake 0. checkInfoOnline() replaces that text
// for a friend who is not playing.
std::string statusText(FriendInfoObj* info) {
    RoomInfoObj* room = info->getRoomInfoObj();
    const int gameId = room != nullptr ? room->getGameID() : 0;
    const long long stake = room != nullptr ? room->getMoney() : 0;
    return TextFormat::format("%s - %s", {Utility::getGameName_NEW(gameId), Utility::convertGold(stake, true)});
}

// Without a room the number is 0; checkInfoOnline() hides the line for a friend in the lobby and
// overwrites it for one who is offline.
std::string roomText(FriendInfoObj* info) {
    RoomInfoObj* room = info->getRoomInfoObj();
    return TextFormat::format(LanguageHelper::getInstance()->getString("Phòng %d"),
                              {room != nullptr ? room->getRoomID() : 0});
}

// The room's real seat counts are not shown: the line always reads 3 of 4.
std::string playerCountText() { return TextFormat::format(" (%d/%d)", {3, 4}); }

}  // namespace

MyFriendCell* MyFriendCell::create() {
    auto* cell = new MyFriendCell();
    cell->autorelease();
    return cell;
}

bool MyFriendCell::init(FriendInfoObj* info, int row) {
    // A null friend is refused before any node is built. background_ then stays null, and that is
    // what reset() and checkInfoOnline() test to leave such a cell alone.
    if (!TableViewCell::init() || info == nullptr) return false;
    background_ = NewUIButton::create("friend_border.png", "friend_border_tap.png", kBackgroundPriority, "");
    background_->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2,
                             background_->getBoundingBox().size.height / 2);
    background_->callbackTouch = [this](engine::Node* sender) { onTouchUpCellInfoButton(sender); };
    addChild(background_, 0, row);

    // The order matters: every step hangs its nodes on background_, createTexts() takes heights
    // from avatar_, createMoney() reads the positions of the separator and the text lines, and
    // checkInfoOnline() touches nodes from all of them.
    createAvatar(info);
    createTexts(info);
    createMoney(info);
    createPlayButton(row);
    checkInfoOnline(info);
    return true;
}

void MyFriendCell::createAvatar(FriendInfoObj* info) {
    const float middle = background_->getContentSize().height / 2;
    avatar_ = UIAvatar::createCicleAvatar(info->getAvatar().c_str());
    avatar_->setPosition(kAvatarX, middle);
    background_->addChild(avatar_, 0);

    avatarFrame_ = engine::Sprite::createWithSpriteFrameName("friend_frameavatar.png");
    avatarFrame_->setPosition(avatar_->getPosition());
    background_->addChild(avatarFrame_, 0);
    const float avatarWidth = avatar_->getContentSize().width;
    // Guards the division: a picture without a width keeps the scale it has.
    if (avatarWidth > 0) {
        // Fits the picture to the frame's shown width, then takes 0.08 off the scale so that it
        // stays inside the rim. An unscaled frame 70 wide over a picture 100 wide gives 0.7 - 0.08
        // = 0.62, so the picture is drawn 62 wide.
        avatar_->setScale(avatarFrame_->getContentSize().width * avatarFrame_->getScaleX() / avatarWidth -
                          kAvatarInset);
    }

    // Both dots share one spot; checkInfoOnline() shows one and hides the other.
    onlineDot_ = engine::Sprite::createWithSpriteFrameName("icon_online.png");
    onlineDot_->setPosition(kDotX, middle);
    background_->addChild(onlineDot_, kLineZ);
    offlineDot_ = engine::Sprite::createWithSpriteFrameName("icon_offline.png");
    offlineDot_->setPosition(kDotX, middle);
    background_->addChild(offlineDot_, kLineZ);
}

void MyFriendCell::createTexts(FriendInfoObj* info) {
    nameLine_ = textLine(info->getUserName(), engine::Color4B::WHITE);
    background_->addChild(nameLine_, kLineZ);

    separator_ = engine::Sprite::createWithSpriteFrameName("line_separator.png");
    separator_->setPosition(background_->getContentSize().width - kSeparatorFromRight, avatar_->getPositionY());
    background_->addChild(separator_, kLineZ);

    statusLine_ = textLine(statusText(info), kYellow);
    background_->addChild(statusLine_, kLineZ);
    roomLine_ = textLine(roomText(info), engine::Color4B::WHITE);
    background_->addChild(roomLine_, kLineZ);
    playerCountLine_ = textLine(playerCountText(), kYellow);
    background_->addChild(playerCountLine_, kLineZ);
    // createMoney() copies the heights given to the status and room lines here, so they must be
    // placed before the balances are built.
    placeLines();

    LanguageHelper* language = LanguageHelper::getInstance();
    for (engine::Label* line : {nameLine_, statusLine_, roomLine_, playerCountLine_}) language->convertLabelKhmer(line);
}

// The paid balance takes the status line's height and the free one the room line's. This happens
// once: placeLines() never moves the balances, so they stay put when the status line is later
// centred for a friend in the lobby.
void MyFriendCell::createMoney(FriendInfoObj* info) {
    const float paidY = statusLine_->getPositionY();
    paidIcon_ = engine::Sprite::createWithSpriteFrameName("new_icon_gold.png");
    const float iconWidth = paidIcon_->getContentSize().width;
    // The step of three quarters uses the icon's unscaled width: an icon 40 wide is put 30 left of
    // the separator, and the amount ends 30 left of the icon's position.
    paidIcon_->setPosition(separator_->getPositionX() - iconWidth * 3 / 4, paidY);
    paidIcon_->setScale(kIconScale);
    background_->addChild(paidIcon_, kLineZ);

    paidAmount_ = textLine(Utility::convertGold(info->getPaidMoney(), true), kYellow);
    // Anchored at its right edge, so a longer amount grows to the left, away from the icon.
    paidAmount_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    paidAmount_->setPosition(paidIcon_->getPositionX() - iconWidth * 3 / 4, paidY);
    background_->addChild(paidAmount_, kLineZ);

    freeIcon_ = engine::Sprite::createWithSpriteFrameName("new_icon_coin.png");
    freeIcon_->setPosition(paidIcon_->getPositionX(), roomLine_->getPositionY());
    freeIcon_->setScale(kIconScale);
    background_->addChild(freeIcon_, kLineZ);

    freeAmount_ = textLine(Utility::convertGold(info->getFreeMoney(), true), kYellow);
    freeAmount_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    freeAmount_->setPosition(paidAmount_->getPositionX(), roomLine_->getPositionY());
    background_->addChild(freeAmount_, kLineZ);

    LanguageHelper::getInstance()->convertLabelKhmer(paidAmount_);
    LanguageHelper::getInstance()->convertLabelKhmer(freeAmount_);
}

void MyFriendCell::createPlayButton(int row) {
    playButton_ = NewUIButton::create("button_choicung.png", "button_choicung_tap.png", kPlayButtonPriority,
                                      "button_choicung_disable.png");
    playButton_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    playButton_->setPosition(background_->getContentSize().width - 5, avatar_->getPositionY());
    playButton_->callbackTouch = [this](engine::Node* sender) { onTouchUpPlayButton(sender); };
    background_->addChild(playButton_, kLineZ, row);

    playCaption_ =
        textLine(LanguageHelper::getInstance()->getString("Chơi cùng"), engine::Color4B::WHITE, kCaptionFontSize);
    const engine::Size& size = playButton_->getContentSize();
    playCaption_->setPosition(size.width / 2, size.height / 2);
    playButton_->addChild(playCaption_, kLineZ);
    LanguageHelper::getInstance()->convertLabelKhmer(playCaption_);
    playButton_->setVisible(false);
}

void MyFriendCell::reset(FriendInfoObj* info, int row) {
    if (info == nullptr || background_ == nullptr) return;
    avatar_->loadUrl(info->getAvatar().c_str());
    // Has to come before checkInfoOnline(), which overwrites lines only for a friend who is not
    // playing. The other way round, the game and stake would replace "Offline" again.
    fillTexts(info);
    checkInfoOnline(info);
    setRow(row);
}

void MyFriendCell::fillTexts(FriendInfoObj* info) {
    nameLine_->setString(info->getUserName());
    paidAmount_->setString(Utility::convertGold(info->getPaidMoney(), true));
    freeAmount_->setString(Utility::convertGold(info->getFreeMoney(), true));
    statusLine_->setString(statusText(info));
    roomLine_->setString(roomText(info));
    playerCountLine_->setString(playerCountText());
}

// Both tags change together, so either button of a recycled row reports the row shown now.
void MyFriendCell::setRow(int row) {
    playButton_->setTag(row);
    background_->setTag(row);
}

void MyFriendCell::placeLines() {
    const float avatarY = avatar_->getPositionY();
    const float textX = separator_->getPositionX() + 10;
    nameLine_->setPosition(
        avatar_->getPositionX() + avatar_->getContentSize().width / 2 + nameLine_->getContentSize().width / 2 + 10,
        avatarY);
    // Half a line's height up here and half a line's height down for the room line make the two
    // meet at the avatar's middle.
    statusLine_->setPosition(textX + statusLine_->getContentSize().width / 2,
                             avatarY + statusLine_->getContentSize().height / 2);
    roomLine_->setPosition(textX + roomLine_->getContentSize().width / 2,
                           avatarY - roomLine_->getContentSize().height / 2);
    // Follows the end of the room line, so that line must be placed first; the gap between them is
    // the blank that opens the count text.
    playerCountLine_->setPosition(roomLine_->getPositionX() + roomLine_->getContentSize().width / 2 +
                                      playerCountLine_->getContentSize().width / 2,
                                  roomLine_->getPositionY());
}

// Tells three states apart. A playing friend keeps the texts already filled in; an offline one
// gets "Offline" with the last login time in the room line; one in the lobby keeps only the status
// line.
void MyFriendCell::checkInfoOnline(FriendInfoObj* info) {
    if (info == nullptr || background_ == nullptr) return;
    const bool online = info->getIsOnline();
    RoomInfoObj* room = info->getRoomInfoObj();
    // Being online is part of the condition, so a room still recorded for an offline friend does
    // not count as playing.
    const bool playing = online && room != nullptr && room->getIsPlaying();
    onlineDot_->setVisible(online);
    offlineDot_->setVisible(!online);

    LanguageHelper* language = LanguageHelper::getInstance();
    if (!online) {
        statusLine_->setString("Offline");
        roomLine_->setString(Utility::convertSecondsToString(info->getLastLoginTime()));
    } else if (!playing) {
        statusLine_->setString(language->getString("Sảnh chờ"));
    }
    roomLine_->setVisible(!online || playing);
    playerCountLine_->setVisible(playing);
    playButton_->setEnable(playing);
    if (!playing) setTitleColor(false);
    // Runs after the strings are final, because the positions depend on their widths, and before
    // the lobby line is centred, because it would move that line up again.
    placeLines();
    // The lobby line stands alone, on the row's middle line.
    if (online && !playing) statusLine_->setPositionY(avatar_->getPositionY());
}

void MyFriendCell::setTitleColor(bool on) {
    if (on) playCaption_->setTextColor(kGreyCaption);
}

void MyFriendCell::onTouchUpCellInfoButton(engine::Node* sender) {
    // The sender is passed on whole because its tag is the row number.
    if (delegate_ != nullptr) delegate_->afterTouchFriendCell(sender);
}

void MyFriendCell::onTouchUpPlayButton(engine::Node* sender) {
    const int tag = sender != nullptr ? sender->getTag() : -1;
    engine::Log::format("Tag : %d", tag);
    if (tag == kPlayTogetherTag) engine::Log::write("click row");
}
