/*
 * Runs the friend screen: it lays out the controls, asks the server for the friend list and fills
 * the table from the answer. Requests and answers are apart in time, so the screen remembers
 * friends by id, not by row: tappedFriendId_ for the details asked for, deleteFriendId_ while the
 * confirmation is open and awaitedRemovals_ for removals sent. When an answer arrives,
 * notification() hands it to its receiver, which looks the row up again in the list as it is then.
 * Ids no longer listed are logged and dropped.
 */
#include "scenes/social/MyFriendScene.h"

#include <algorithm>

#include "Controller/NewPlayerController/FriendActionResponeObj.h"
#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/FriendListObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedInt.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenChange.h"
#include "scenes/social/MyFriendList.h"
#include "scenes/social/SetPassDialogFriendScene.h"
#include "scenes/social/UserInfoDialog.h"
#include "social/FacebookPlugin.h"
#include "ui/SpriteSheet.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
constexpr int kSpinnerSeconds = 15;
constexpr int kDialogZ = 100;
const engine::Size kBackSize(54, 54);
const engine::Size kSquareSize(47, 47);

void playTap() { engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f); }

// The icon is a child of the button and centred on it, so it moves and hides with the button.
engine::ui::Button* squareButton(MyFriendScene* screen, const char* normal, const char* pressed, const char* icon) {
    engine::ui::Button* button =
        Utility::createButtonWithNoText(screen, &MyFriendScene::onTouchEvent, kSquareSize, normal, pressed, "");
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon);
    picture->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(picture);
    return button;
}

}  // namespace

// If the screen fails to initialise, the scene is returned empty and not as null.
engine::Scene* MyFriendScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MyFriendScene* screen = create()) scene->addChild(screen);
    return scene;
}

// A failed screen is released at once and not autoreleased as well, which would release it twice.
// Callers have to expect null.
MyFriendScene* MyFriendScene::create() {
    auto* screen = new MyFriendScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

MyFriendScene::MyFriendScene() {
    sceneType = kSceneFriend;
    // The sheet goes into the cache before init(), whose layout steps create sprites by frame
    // name.
    TexturePacker::SpriteSheet::addToCache(kSheet);
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_FriendScene());
    // The listener captures this, so it must not outlive the screen; the destructor takes it out
    // of the dispatcher.
    setPassObserver_ = engine::EventDispatcher::getInstance()->addCustomEventListener(
        kEventAfterSetPass,
        [this](engine::EventCustom* event) { afterSetPass(static_cast<engine::Ref*>(event->getUserData())); });
}

MyFriendScene::~MyFriendScene() {
    // Called from a destructor, this runs this class's removeTexture() even if a derived class
    // overrides it.
    removeTexture();
    if (setPassObserver_ != nullptr) engine::EventDispatcher::getInstance()->removeEventListener(setPassObserver_);
}

bool MyFriendScene::init() {
    if (!SceneBase::init()) return false;
    createRemain();
    createButton();
    createMyFriendList();
    // Comes last because it clears the search box and asks for a list whose answer touches the
    // table, the not-found line and the empty picture. All of them must exist by then.
    eventReload();
    return true;
}

// ---- layout ----

void MyFriendScene::createRemain() {
    const float ratio = Utility::getHeightRatio();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_background.png");
    background->setScaleY(ratio);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background, -100);

    engine::Scale9Sprite* topBar = engine::Scale9Sprite::createWithSpriteFrameName("topbar.png");
    // Stretched to the screen's width only; the bar keeps its own height.
    topBar->setPreferredSize(engine::Size(visibleSize.width, topBar->getContentSize().height));
    topBar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    topBar->setPosition(visibleSize.width / 2, visibleSize.height);
    addChild(topBar, 1);
}

void MyFriendScene::createButton() {
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Button* back = Utility::createButtonWithNoText(this, &MyFriendScene::onTouchEvent, kBackSize,
                                                               "button_back.png", "button_back_tap.png", "");
    const engine::Size& backSize = back->getContentSize();
    // Only the 12 above the button scales with the height ratio. A button 54 wide gets its centre
    // at x = 27 + 16 = 43, which leaves 16 to its left.
    back->setPosition(backSize.width / 2 + 16, visibleSize.height - backSize.height / 2 - 12 * ratio);
    addChild(back, 0, kTagBack);

    engine::Label* title = engine::Label::createWithSystemFont(language->getString("BẠN BÈ"), "arial", 30);
    if (language->isLanguageKhmer()) title->setDimensions(0, 48);
    title->setTextColor(engine::Color4B::WHITE);
    title->enableOutline(engine::Color4B::YELLOW, 1);
    title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    title->setPosition(back->getPositionX() + backSize.width / 2 + 10, visibleSize.height - 44 * ratio);
    addChild(title);

    // createReloadAndInvite() takes heights from the search box and the find button, so the search
    // row has to be created first.
    createSearchRow(back);
    createReloadAndInvite(back);
}

void MyFriendScene::createSearchRow(const engine::Node* back) {
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    searchBox_ = engine::ui::EditBox::create(engine::Size(272, 56 * ratio),
                                             engine::Scale9Sprite::createWithSpriteFrameName("search_textbox.png"));
    searchBox_->setFont(language->getFontBold(), 25);
    searchBox_->setPlaceholderFont(language->getFontBold(), 25);
    searchBox_->setPlaceHolder(language->getString("Nhập tên để tìm"));
    searchBox_->setPlaceholderFontColor(engine::Color4B(96, 97, 99, 255));
    searchBox_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Starts 5 right of the back button's left edge: with that button centred at 43 and 54 wide,
    // at x = 43 - 27 + 5 = 21.
    searchBox_->setPosition(back->getPositionX() - back->getBoundingBox().size.width / 2 + 5,
                            visibleSize.height - 130 * ratio);
    searchBox_->setDelegate(this);
    searchBox_->setMaxLength(15);
    searchBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::Done);
    searchBox_->setInputMode(engine::ui::EditBox::InputMode::SingleLine);
    searchBox_->setInputFlag(engine::ui::EditBox::InputFlag::InitialCapsSentence);
    addChild(searchBox_);
    // Hidden but still needed: the find and invite buttons take their places from it, and
    // eventReload() and eventFind() use its text.
    searchBox_->setVisible(false);

    findButton_ =
        squareButton(this, "button_square_green.png", "button_square_green_tap.png", "button_icon_search.png");
    // With the box starting at x = 21 and 272 wide, the button's centre is at 21 + 272 + 35 = 328.
    findButton_->setPosition(searchBox_->getPositionX() + searchBox_->getBoundingBox().size.width + 35,
                             searchBox_->getPositionY() + 2);
    addChild(findButton_, 0, kTagFind);
    findButton_->setVisible(false);
}

void MyFriendScene::createReloadAndInvite(const engine::Node* back) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Button* reload =
        squareButton(this, "button_square_red.png", "button_square_red_tap.png", "button_icon_reload.png");
    // Roughly mirrors the back button on the right side: on a screen 960 wide, with that button
    // centred at 43 and 54 wide, the centre is at 960 - 43 + 18 - 15 = 920.
    reload->setPosition(visibleSize.width - back->getPositionX() + back->getBoundingBox().size.width / 3 - 15,
                        findButton_->getPositionY());
    addChild(reload, 0, kTagReload);

    engine::ui::ControlButton* invite =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_inviteFacebook.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_inviteFacebook_tap.png"), this,
                              &MyFriendScene::onTouchUp);
    // Leaves five quarters of the reload button's width between its centre and the invite button's
    // right edge. With the reload button at 920 and 47 wide, that edge is at 920 - 58.75 = 861.25.
    invite->setPosition(
        reload->getPositionX() - reload->getContentSize().width * 5 / 4 - invite->getContentSize().width / 2,
        searchBox_->getPositionY());
    addChild(invite, 0, kTagInviteFacebook);
    // Though hidden, the button still sets the heights of the empty picture and the not-found line
    // below.
    invite->setVisible(false);
    inviteButton_ = invite;

    emptyPicture_ = engine::Scale9Sprite::createWithSpriteFrameName("banbe_empty.png");
    // Puts the picture's upper edge at the invite button's lower edge, straight below it.
    emptyPicture_->setPosition(visibleSize.width / 2, invite->getPositionY() - invite->getContentSize().height / 2 -
                                                          emptyPicture_->getContentSize().height / 2);
    addChild(emptyPicture_, 2);
    emptyPicture_->setVisible(false);

    notFound_ = engine::Label::createWithTTF(language->getString("Không tìm thấy."), language->getFontBold(), 22);
    notFound_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Half the invite button's height on the screen: with a visible height of 640 and ratio 1 that
    // button is at 640 - 130 = 510, so the line is at 255.
    notFound_->setPosition(visibleSize.width / 2, invite->getPositionY() / 2);
    language->convertLabelKhmer(notFound_);
    addChild(notFound_);
    notFound_->setVisible(false);
}

void MyFriendScene::createMyFriendList() {
    const float ratio = Utility::getHeightRatio();
    friendList_ = MyFriendList::create();
    // MyFriendList::create() only allocates, so the table exists only after this call.
    friendList_->init();
    friendList_->setListViewDelegate(this);
    friendList_->setPosition(0.0f, 15 * ratio);
    // Depth 2 keeps the rows in front of the board, which is added later at depth 1.
    addChild(friendList_, 2, kTagFriendList);

    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("friend_boardList.png");
    // Stretches the board by width and height separately, measured against 960 by 640: a visible
    // width of 1200 gives a horizontal scale of 1.25.
    board->setScale(visibleSize.width / 960, visibleSize.height / 640);
    board->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    board->setPosition(visibleSize.width / 2, 10 * ratio);
    addChild(board, 1);
}

// ---- buttons and keys ----

void MyFriendScene::eventReload() {
    // The search is dropped before asking, so that an empty answer is not taken for a search
    // without a match.
    searchBox_->setText("");
    searching_ = false;
    NewPlayerController::getInstance()->request_GetFriendList(true);
    // The waiting dialog is tied to the friend-list code, the same one that leads notification()
    // to receiveFriendList(), where it is closed.
    enableWaitingDialog(kSpinnerSeconds, {kNewNotify_Player_FriendList}, {NewPlayerController::getInstance(), false});
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_FriendScene_Reload(),
                                                GAMsg::Action_FriendScene_Reload(), GAMsg::Text_FriendScene_Reload());
}

void MyFriendScene::eventFind() {
    // An empty key leaves everything as it is, the search flag included.
    const std::string key = searchBox_->getText();
    if (key.empty()) return;
    // Nothing is sent, so nothing would answer: no spinner waits for it.
    searching_ = true;
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_FriendScene_Find(), GAMsg::Action_FriendScene_Find(),
                                                TextFormat::format("Key : %s", {key}));
}

void MyFriendScene::eventInviteFB() {}

void MyFriendScene::eventBack() {
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from the friends", &NewMainScene::scene);
}

// Buttons report every phase of a touch, and each is logged, but only Ended plays the sound and
// acts. Otherwise one tap would run its action more than once.
void MyFriendScene::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    const int tag = sender != nullptr ? static_cast<engine::Node*>(sender)->getTag() : -1;
    engine::Log::format("MyFriendScene::onTouchEvent , tag : %d", tag);
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    playTap();
    actByTag(tag);
}

// The invite button is a different kind of control with its own callback; it meets the other
// buttons again in actByTag().
void MyFriendScene::onTouchUp(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playTap();
    if (sender != nullptr) actByTag(static_cast<engine::Node*>(sender)->getTag());
}

// Both touch handlers end here, so a button needs nothing but its tag to be told apart. A tag
// without a case does nothing.
void MyFriendScene::actByTag(int tag) {
    switch (tag) {
        case kTagBack:
            eventBack();
            break;
        case kTagFind:
            eventFind();
            break;
        case kTagReload:
            eventReload();
            break;
        case kTagInviteFacebook:
            eventInviteFB();
            break;
        default:
            break;
    }
}

void MyFriendScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    // The key closes an open details dialog first; only the next press leaves the screen.
    if (getChildByTag(kTagDetails) != nullptr) {
        removeChildByTag(kTagDetails, true);
        return;
    }
    eventBack();
}

// ---- the server's answers ----

void MyFriendScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_Player_FriendList:
            // The payload is not used: the list is read from the controller.
            receiveFriendList();
            break;
        case kNewNotify_Player_Achievement:
            // The cast turns a payload of another type into null, which the receiver logs and
            // ignores. The removal answer below is handled the same way.
            createDialogAchievement(dynamic_cast<PlayerAchivementObj*>(payload));
            break;
        case kNewNotify_Player_FriendRemoved:
            receiveFriendRemoved(dynamic_cast<FriendActionResponeObj*>(payload));
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

void MyFriendScene::receiveFriendList() {
    // Done before anything can return, so an empty answer ends the waiting too.
    disableWaitingDialog();
    FriendListObj* kept = NewPlayerController::getInstance()->getFriendListObj();
    // When the controller keeps no list, this counts as an empty one and goes through
    // checkNoDataFriend().
    const engine::RefVector<FriendInfoObj> friends =
        kept != nullptr ? kept->getListFriendInfoObj() : engine::RefVector<FriendInfoObj>();
    if (checkNoDataFriend(static_cast<int>(friends.size()))) return;
    notFound_->setVisible(false);
    // An earlier empty answer may have hidden the list, so it is shown again before it is filled.
    friendList_->setVisible(true);
    emptyPicture_->setVisible(false);
    friendList_->setListFriendObj(friends);
    friendList_->reloadData();
}

// Returns true when there are no friends and the screen has been set for that; the caller must
// then stop and not fill the table.
bool MyFriendScene::checkNoDataFriend(int count) {
    if (count != 0) return false;
    if (searching_) {
        notFound_->setVisible(true);
    } else {
        emptyPicture_->setVisible(false);
    }
    // Hiding also stops taps, because the list refuses them while it is invisible.
    friendList_->setVisible(false);
    return true;
}

void MyFriendScene::receiveFriendRemoved(const FriendActionResponeObj* outcome) {
    if (outcome == nullptr) {
        engine::Log::write("MyFriendScene: a removal answer without its outcome; ignored");
        return;
    }
    // Taken off the queue before success is looked at, so a refused removal does not stay behind
    // and get matched with a later answer.
    const std::optional<int> removedId = takeAwaitedRemoval(*outcome);
    if (!removedId) return;
    if (!outcome->getIsSuccess()) {
        engine::Log::format("MyFriendScene: the removal of friend %d was refused; the row stays", *removedId);
        return;
    }
    // Looked up by id, because a reload since the request may have moved the friend to another row
    // or dropped them from the list.
    const int row = rowOfFriend(*removedId);
    if (row < 0) {
        engine::Log::format("MyFriendScene: removed friend %d is no longer shown; nothing removed", *removedId);
        return;
    }
    friendList_->removeItem(row);
    friendList_->reloadData();
}

// Matches an answer with a removal asked for here and takes it off the queue. With 12 and 30
// awaited, an answer naming 30 takes 30 and leaves 12, while one that names nobody takes 12, the
// oldest. An empty result means that the answer belongs to no awaited removal, and the queue is
// unchanged.
std::optional<int> MyFriendScene::takeAwaitedRemoval(const FriendActionResponeObj& outcome) {
    if (awaitedRemovals_.empty()) {
        engine::Log::write("MyFriendScene: a removal this screen is not awaiting; nothing removed");
        return std::nullopt;
    }
    if (!outcome.getNamesFriend()) {
        const int oldest = awaitedRemovals_.front();
        awaitedRemovals_.pop_front();
        return oldest;
    }
    const auto awaited = std::find(awaitedRemovals_.begin(), awaitedRemovals_.end(), outcome.getFriendID());
    if (awaited == awaitedRemovals_.end()) {
        engine::Log::format("MyFriendScene: the removal of friend %d is not awaited; nothing removed",
                            outcome.getFriendID());
        return std::nullopt;
    }
    // Removes one entry only: a friend queued twice stays awaited once more.
    awaitedRemovals_.erase(awaited);
    return outcome.getFriendID();
}

// Finds the first row with this id, skipping null entries, and gives -1 when the friend is not in
// the list now.
int MyFriendScene::rowOfFriend(int userId) const {
    const engine::RefVector<FriendInfoObj> friends = friendList_->getListFriendObj();
    for (size_t row = 0; row < friends.size(); ++row) {
        FriendInfoObj* info = friends.at(row);
        if (info != nullptr && info->getUserID() == userId) return static_cast<int>(row);
    }
    return -1;
}

void MyFriendScene::afterTouchCell(int row) {
    const engine::RefVector<FriendInfoObj> friends = friendList_->getListFriendObj();
    // Checked against the current list: with three friends, rows 0 to 2 pass, and anything else
    // gives null and sends no request.
    FriendInfoObj* info =
        row >= 0 && static_cast<size_t>(row) < friends.size() ? friends.at(static_cast<size_t>(row)) : nullptr;
    if (info == nullptr) {
        engine::Log::format("MyFriendScene: row %d is not shown; no results asked for", row);
        return;
    }
    // The id is kept and not the row, since the list may change before the results arrive. A
    // second tap replaces it, and belongToTappedFriend() then turns away results naming the first
    // friend.
    tappedFriendId_ = info->getUserID();
    NewPlayerController::getInstance()->request_GetPlayerArchivement(*tappedFriendId_);
}

void MyFriendScene::createDialogAchievement(PlayerAchivementObj* results) {
    if (results == nullptr || !tappedFriendId_) {
        engine::Log::write("MyFriendScene: results while no friend was tapped; no details opened");
        return;
    }
    // Comes before the old dialog is removed, so results for somebody else leave open details as
    // they are.
    if (!belongToTappedFriend(*results)) return;
    removeChildByTag(kTagDetails, true);
    const int row = rowOfFriend(*tappedFriendId_);
    if (row < 0) {
        engine::Log::format("MyFriendScene: tapped friend %d is no longer listed; no details opened", *tappedFriendId_);
        return;
    }
    UserInfoDialog* dialog = UserInfoDialog::create();
    dialog->setIdxListFriend(row);
    dialog->setFriendInfo(friendList_->getListFriendObj().at(static_cast<size_t>(row)));
    // On failure nothing is added, and the earlier dialog is already gone, so no details are open.
    if (!dialog->init(results)) return;
    dialog->setDeleteFriendDelegate(this);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    dialog->setPosition(window.width / 2, window.height / 2);
    addChild(dialog, kDialogZ, kTagDetails);
}

// An earlier tap's late results would show over the name of the friend tapped since.
bool MyFriendScene::belongToTappedFriend(const PlayerAchivementObj& results) const {
    // Results without a player id cannot be checked and are accepted for the friend tapped last.
    // The caller has already made sure that tappedFriendId_ is set, as it is dereferenced here.
    if (!results.getNamesUser()) {
        engine::Log::format("MyFriendScene: results that name no player; shown as friend %d's", *tappedFriendId_);
        return true;
    }
    if (results.getUserID() == *tappedFriendId_) return true;
    engine::Log::format("MyFriendScene: results of player %d while friend %d was tapped last; not shown",
                        results.getUserID(), *tappedFriendId_);
    return false;
}

void MyFriendScene::afterTouchDelete(int friendId) {
    engine::Log::format("delete friend_id : %d", friendId);
    // Kept until the question is answered, because the answer brings only the dialog's tag and no
    // friend.
    deleteFriendId_ = friendId;
    createYesNoDialog(LanguageHelper::getInstance()->getString("Bạn có muốn xoá người này không ?"), kTagConfirmDelete);
}

// A confirmation may come through this callback or through afterTouchYesNoticeDialog(); both let
// the base class react first and then send the same request.
void MyFriendScene::onYesBtnAction(int tag) {
    SceneBase::onYesBtnAction(tag);
    if (tag == kTagConfirmDelete) requestRemoval();
}

void MyFriendScene::afterTouchYesNoticeDialog(int tag) {
    SceneBase::afterTouchYesNoticeDialog(tag);
    if (tag == kTagConfirmDelete) requestRemoval();
}

void MyFriendScene::requestRemoval() {
    engine::Log::write("delete friend");
    // Checked when the player confirms: the list may have been reloaded while the question was
    // open.
    if (rowOfFriend(deleteFriendId_) < 0) {
        engine::Log::format("MyFriendScene: friend %d is no longer listed; no removal asked for", deleteFriendId_);
        return;
    }
    // Queued before the request goes out, so that even an immediate answer finds its entry in
    // takeAwaitedRemoval().
    awaitedRemovals_.push_back(deleteFriendId_);
    NewPlayerController::getInstance()->request_FriendAction(1, deleteFriendId_);
}

// The scene frame's OK reactions (the lost-connection notice among them) hold here too.
void MyFriendScene::onOkBtnAction(int tag) { SceneBase::onOkBtnAction(tag); }

// ---- the room-password dialog ----

void MyFriendScene::afterSetPass(engine::Ref* payload) {
    // The event's data is expected to be a boxed row number; null or another type gives null here
    // and opens no dialog.
    auto* row = dynamic_cast<engine::BoxedInt*>(payload);
    if (row == nullptr) {
        engine::Log::write("MyFriendScene: \"AfterSetPass\" without a row; ignored");
        return;
    }
    createSetPassDialog(row->getValue());
}

void MyFriendScene::createSetPassDialog(int row) {
    // Clears an earlier password dialog first, so that two never stand on top of each other under
    // one tag.
    removeChildByTag(kTagSetPass, true);
    SetPassDialogFriendScene* dialog = SetPassDialogFriendScene::create(getTextWithLanguageKey("Mật Khẩu"));
    if (dialog == nullptr) return;
    dialog->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    dialog->setRow(row);
    addChild(dialog, kDialogZ, kTagSetPass);
}

// ---- Facebook ----

void MyFriendScene::onRequestInvitableFriends(const std::vector<social::InvitableFriend>& friends) {
    // Emptied first, so the ids of an earlier answer are not invited again with the new ones.
    inviteeIds_.clear();
    for (const social::InvitableFriend& invitable : friends) {
        engine::Log::format(
            "Invitable friend: %s - userID : %s - isAppInstalled : %d - isInstalled : %d - isPictureSilhouette : %d",
            invitable.name.c_str(), invitable.userId.c_str(), invitable.isAppInstalled ? 1 : 0,
            invitable.isInstalled ? 1 : 0, invitable.isPictureSilhouette ? 1 : 0);
        inviteeIds_.push_back(invitable.userId);
    }
    inviteStoredIds();
}

void MyFriendScene::onAPI(const std::string& tag, const std::string& json) {
    engine::Log::format("##FB onAPI: tag -> %s, json -> %s", tag.c_str(), json.c_str());
    // Sends whatever ids the last onRequestInvitableFriends() stored; the answer's tag and text
    // are only logged.
    inviteStoredIds();
}

void MyFriendScene::onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) {
    engine::Log::format("on invite friends with invite ids %s= '%s'", ok ? "ok" : "error", message.c_str());
}

void MyFriendScene::inviteStoredIds() {
    social::FacebookPlugin::shared().inviteFriendsWithInviteIds(inviteeIds_, kInviteTitle, kInviteMessage);
}

// ---- the search box: nothing reacts to typing ----

void MyFriendScene::editBoxEditingDidBegin(engine::ui::EditBox* /*box*/) {}
void MyFriendScene::editBoxEditingDidEnd(engine::ui::EditBox* /*box*/) {}
void MyFriendScene::editBoxTextChanged(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {}
void MyFriendScene::editBoxReturn(engine::ui::EditBox* /*box*/) {}

// The avatar frame's texture is dropped here in addition to what the base class removes.
void MyFriendScene::removeTexture() {
    SceneBase::removeTexture();
    engine::TextureCache::getInstance()->removeTextureForKey("friend_frameavatar.png");
}
