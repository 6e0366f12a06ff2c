/*
 * Runs the player's profile screen: avatar, name and balances in a frame on the left, and a table
 * of game statistics on the right. The constructor loads the sprite sheet and the player record,
 * and init asks for the statistics and builds the layout. Answers from the server arrive in
 * notification, which fills in the table, opens the avatar grid or replaces the avatar. A picked
 * avatar link is parked in the settings while a yes/no dialog is open, and is then either sent or
 * forgotten. myPlayer_ can be null, in which case the screen is built with empty values.
 */
#include "scenes/social/NewInfoScene.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/GameSettingObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/PlayerAchivementObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedString.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/ScreenChange.h"
#include "scenes/social/NewDialogEditAvatar.h"
#include "scenes/social/NewDialogListAvatar.h"
#include "scenes/social/NewListViewGameInfo.h"
#include "ui/SpriteSheet.h"
#include "ui/UIAvatar.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
// Taken off both scale factors of the avatar, so that it ends slightly inside its border.
constexpr float kAvatarInset = 0.075f;
constexpr int kFrameZ = 100;

void playTap() { engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f); }

engine::Settings* settings() { return engine::Settings::getInstance(); }

}  // namespace

// Returns a scene even when the screen can't be created; it is then empty.
engine::Scene* NewInfoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewInfoScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewInfoScene* NewInfoScene::create() {
    auto* screen = new NewInfoScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The sheet has to be in the cache before init, which creates its sprites by frame name.
NewInfoScene::NewInfoScene() {
    sceneType = kSceneInfo;
    TexturePacker::SpriteSheet::addToCache(kSheet);
    myPlayer_.reset(NewLoginController::getInstance()->getMyPlayerInfoObj());
    LanguageHelper::getInstance()->load_IconGame();
}

// Inside a destructor the call resolves to this class's own removeTexture, which in turn runs the
// base version.
NewInfoScene::~NewInfoScene() { removeTexture(); }

bool NewInfoScene::init() {
    if (!SceneBase::init()) return false;
    if (myPlayer_ != nullptr) {
        // Only the request goes out here. The table appears when the answer reaches notification,
        // so the screen is first shown without it.
        NewPlayerController::getInstance()->request_GetPlayerArchivement(myPlayer_->getUserID());
    } else {
        engine::Log::write("NewInfoScene: no own player record; no statistics asked for");
    }
    createRemain();
    createButton();
    return true;
}

void NewInfoScene::removeTexture() {
    SceneBase::removeTexture();
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

// ---- layout ----

void NewInfoScene::createRemain() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_background.png");
    const engine::Size& size = background->getContentSize();
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // Guards the division below. Each axis is stretched on its own to fill the screen: an image of
    // 960 x 640 on a visible area of 1280 x 720 is scaled by 1.333 and 1.125.
    if (size.width > 0 && size.height > 0) {
        background->setScale(visibleSize.width / size.width, visibleSize.height / size.height);
    }
    addChild(background, 0);
}

// The back button comes first because the title and the activation button line up with it.
// createAvatarFrame must run before createBalances, which puts its panels into the frame.
void NewInfoScene::createButton() {
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Button* back = Utility::createButtonWithNoText(this, &NewInfoScene::onTouchEvent, engine::Size(54, 54),
                                                               "button_back.png", "button_back_tap.png", "");
    const engine::Size& backSize = back->getContentSize();
    back->setPosition(backSize.width / 2 + 16, visibleSize.height - backSize.height / 2 - 12 * ratio);
    addChild(back, 1, kTagBack);

    engine::Scale9Sprite* topBar = engine::Scale9Sprite::createWithSpriteFrameName("topbar.png");
    topBar->setPreferredSize(engine::Size(visibleSize.width, topBar->getContentSize().height));
    // Anchored at the middle of its top edge, so the bar hangs from the top of the screen whatever
    // its height.
    topBar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    topBar->setPosition(visibleSize.width / 2, visibleSize.height);
    addChild(topBar, 1);

    engine::Label* title = engine::Label::createWithSystemFont(language->getString("BẢN THÂN"), "arial", 30);
    // Has to happen before the position is set, as that uses the title's content size.
    if (language->isLanguageKhmer()) title->setDimensions(0, 48);
    title->setTextColor(engine::Color4B::WHITE);
    title->enableOutline(engine::Color4B::YELLOW, 1);
    title->setColor(engine::Color3B(242, 242, 242));
    // Starts the title 10 units right of the button: with a button 54 wide, whose centre is at 43,
    // the text begins at 43 + 27 + 10 = 80.
    title->setPosition(back->getPositionX() + backSize.width / 2 + title->getContentSize().width / 2 + 10,
                       back->getPositionY());
    addChild(title);

    createActivation(back);
    createAvatarFrame();
    createBalances();
}

void NewInfoScene::createActivation(const engine::Node* back) {
    LanguageHelper* language = LanguageHelper::getInstance();
    activation_ = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName("bg_btn_yes_normal.png"),
        engine::Scale9Sprite::createWithSpriteFrameName("bg_btn_yes_press.png"), this, &NewInfoScene::touchUpButton);
    activation_->setPreferredSize(engine::Size(140, 60 * Utility::getHeightRatio()));
    activation_->setPosition(visibleSize.width - activation_->getContentSize().width / 2 - 10, back->getPositionY());
    engine::Label* caption =
        engine::Label::createWithTTF(language->getString("Kích hoạt"), language->getFontBold(), 30);
    language->convertLabelKhmer(caption);
    caption->setPosition(activation_->getContentSize().width / 2, activation_->getContentSize().height / 2);
    activation_->addChild(caption);
    addChild(activation_, 1, kTagActivation);
    // Without a player record the account counts as not active, so the game setting alone decides
    // whether the button is shown.
    const bool active = myPlayer_ != nullptr && myPlayer_->getIsActive();
    activation_->setVisible(!active && NewPlayerController::getInstance()->getGameSettingObj()->getEnableActive());
}

// The frame is stretched vertically by the height ratio, and its children with it. The border,
// name and edit button are therefore scaled by 1 / ratio, which cancels the stretch: at a ratio of
// 1.25 they get 0.8, and 0.8 * 1.25 is 1 again.
void NewInfoScene::createAvatarFrame() {
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    avatarFrame_ = engine::Scale9Sprite::createWithSpriteFrameName("frame_avatar.png");
    const engine::Size picture = avatarFrame_->getContentSize();
    avatarFrame_->setPreferredSize(engine::Size(picture.width * 5 / 4, picture.height));
    avatarFrame_->setScaleY(ratio);
    const engine::Size frame = avatarFrame_->getContentSize();
    // The content size doesn't include the scale, so half the height is multiplied by the ratio. A
    // frame 400 high at a ratio of 1.25 gets y = 250 + 12.5 = 262.5, which leaves 12.5 units below
    // it.
    avatarFrame_->setPosition(frame.width / 2 + 15, frame.height / 2 * ratio + 10 * ratio);
    addChild(avatarFrame_);

    UIAvatar* avatar = UIAvatar::createCicleAvatar(myPlayer_ != nullptr ? myPlayer_->getAvatar().c_str() : "");
    // placeAvatar repeats this formula for a new picture; change both together, or the new avatar
    // will sit off its border.
    avatar->setPosition(frame.width / 2, frame.height - avatar->getContentSize().height / 2 * 1.5f - 70 * ratio);
    avatarFrame_->addChild(avatar, kFrameZ, kTagAvatar);
    engine::Sprite* border = engine::Sprite::createWithSpriteFrameName("avatarborder_profile.png");
    border->setScaleY(border->getScaleY() / ratio);
    border->setPosition(avatar->getPosition());
    avatarFrame_->addChild(border, kFrameZ + 1);
    const engine::Size avatarSize = avatar->getContentSize();
    // A picture without a size would cause a division by zero; the scale members then keep the
    // values they had.
    if (avatarSize.width > 0 && avatarSize.height > 0) {
        const engine::Size borderSize = border->getContentSize();
        // Fits the avatar to the drawn size of the border, less the inset. A border 130 high,
        // unscaled, around an avatar 100 high gives 1.3 - 0.075 = 1.225. The results are kept in
        // members for placeAvatar.
        avatarScaleY_ = static_cast<float>(
            static_cast<double>(borderSize.height) * border->getScaleY() / avatarSize.height - kAvatarInset);
        avatarScaleX_ = static_cast<float>(
            static_cast<double>(borderSize.width) * border->getScaleX() / avatarSize.width - kAvatarInset);
    }
    avatar->setScale(avatarScaleX_, avatarScaleY_);

    nameLabel_ = engine::Label::createWithTTF(myPlayer_ != nullptr ? myPlayer_->getUserName() : std::string(),
                                              language->getFontBold(), 24);
    // Uses the avatar's unscaled height, plus a fixed gap of 70, to put the name below the
    // picture.
    nameLabel_->setPosition(avatar->getPositionX(), avatar->getPositionY() - nameLabel_->getContentSize().height / 2 -
                                                        avatarSize.height / 2 - 70);
    avatarFrame_->addChild(nameLabel_, kFrameZ);
    nameLabel_->enableOutline(engine::Color4B::BLUE, 3);
    language->convertLabelKhmer(nameLabel_);
    nameLabel_->setScaleY(1.0f / ratio);

    engine::Sprite* gender = engine::Sprite::createWithSpriteFrameName("male_icon.png");
    gender->setPosition(
        nameLabel_->getPositionX() + nameLabel_->getContentSize().width / 2 + gender->getContentSize().width / 2 + 10,
        nameLabel_->getPositionY());
    avatarFrame_->addChild(gender, kFrameZ);
    // The icon is placed to the right of the name but stays hidden.
    gender->setVisible(false);

    engine::ui::Button* edit =
        Utility::createButtonWithNoText(this, &NewInfoScene::onTouchEvent, engine::Size(42, 42),
                                        "button_square_green.png", "button_square_green_tap.png", "");
    const engine::Size& editSize = edit->getContentSize();
    edit->setPosition(frame.width - editSize.width / 2 - 15, frame.height - editSize.height / 2 - 15 * ratio);
    edit->setScaleY(1.0f / ratio);
    engine::Sprite* pencil = engine::Sprite::createWithSpriteFrameName("button_icon_edit.png");
    pencil->setPosition(editSize.width / 2, editSize.height / 2);
    edit->addChild(pencil);
    avatarFrame_->addChild(edit, kFrameZ, kTagEditAvatar);
    editButton_ = edit;
}

// Both panels show 0 when there is no player record. The second is placed relative to the first:
// in a frame 400 high with panels 40 high, the free money is at y = 200 - 50 = 150 and the paid
// money at 150 - 60 = 90.
void NewInfoScene::createBalances() {
    const float ratio = Utility::getHeightRatio();
    const engine::Size frame = avatarFrame_->getContentSize();
    PanelMyMoney* gold = PanelMyMoney::create(myPlayer_ != nullptr ? myPlayer_->getFreeMoney() : 0, FREE_MONEY);
    gold->setNonRecharge();
    gold->setScaleY(gold->getScaleY() / ratio);
    const engine::Size goldSize = gold->getContentSize();
    gold->setPosition((frame.width - goldSize.width) / 2, frame.height / 2 - goldSize.height * 5 / 4);
    avatarFrame_->addChild(gold, kFrameZ);

    PanelMyMoney* chips = PanelMyMoney::create(myPlayer_ != nullptr ? myPlayer_->getPaidMoney() : 0, PAID_MONEY);
    chips->setNonRecharge();
    chips->setScaleY(chips->getScaleY() / ratio);
    chips->setPosition(gold->getPositionX(), gold->getPositionY() - chips->getContentSize().height * 3 / 2);
    avatarFrame_->addChild(chips, kFrameZ);
    chips->setVisible(true);
}

// Looks the avatar up by its tag each time, so it also finds one that has replaced the first. Null
// if no child with that tag is a UIAvatar.
UIAvatar* NewInfoScene::getAvatar() const { return dynamic_cast<UIAvatar*>(avatarFrame_->getChildByTag(kTagAvatar)); }

// Adds an avatar with the scale worked out in createAvatarFrame, which must have run. It doesn't
// remove the old one; the caller does that first. Its z order is one below the border's, so the
// border stays on top.
UIAvatar* NewInfoScene::placeAvatar(const std::string& link) {
    const float ratio = Utility::getHeightRatio();
    const engine::Size frame = avatarFrame_->getContentSize();
    UIAvatar* avatar = UIAvatar::createCicleAvatar(link.c_str());
    avatar->setScale(avatarScaleX_, avatarScaleY_);
    avatar->setPosition(frame.width / 2, frame.height - avatar->getContentSize().height / 2 * 1.5f - 70 * ratio);
    avatarFrame_->addChild(avatar, kFrameZ, kTagAvatar);
    return avatar;
}

// The statistics table; a newer answer replaces the table and its board rather than stacking them.
void NewInfoScene::createListViewGameInfo(PlayerAchivementObj* results) {
    if (statistics_ != nullptr) statistics_->removeFromParentAndCleanup(true);
    if (statisticsBoard_ != nullptr) statisticsBoard_->removeFromParentAndCleanup(true);
    // Cleared before the new table is created: if that fails, the function returns early, and the
    // next call must not reach for nodes already removed.
    statistics_ = nullptr;
    statisticsBoard_ = nullptr;

    const float ratio = Utility::getHeightRatio();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    statistics_ = NewListViewGameInfo::create(results);
    if (statistics_ == nullptr) return;
    const engine::Size list = statistics_->getContentSize();
    statistics_->setPosition(window.width - list.width - 15, 20 * ratio);
    addChild(statistics_, 100);

    statisticsBoard_ = engine::Scale9Sprite::createWithSpriteFrameName("profile_boardlist.png");
    statisticsBoard_->setPreferredSize(
        engine::Size(list.width - avatarFrame_->getContentSize().width / 6, list.height));
    // Stretches the board with the window: 1280 x 720 gives 1.333 and 1.125. The table itself is
    // not scaled here.
    statisticsBoard_->setScale(window.width / 960, window.height / 640);
    // The bounding box includes the scale just set, so the margins of 15 hold for the board as it
    // is drawn.
    const engine::Size box = statisticsBoard_->getBoundingBox().size;
    statisticsBoard_->setPosition(window.width - box.width / 2 - 15, 15 * ratio + box.height / 2);
    // One level below the table, so the board serves as its background.
    addChild(statisticsBoard_, 99);
}

// ---- buttons and keys ----

void NewInfoScene::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // A touch reports several phases; acting on the end alone gives one action for each tap. The
    // sender must be a Node, since the cast below is unchecked.
    if (type != engine::ui::Widget::TouchEventType::Ended || sender == nullptr) return;
    playTap();
    actByTag(static_cast<engine::Node*>(sender)->getTag(), false);
}

void NewInfoScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playTap();
    if (sender != nullptr) actByTag(static_cast<engine::Node*>(sender)->getTag(), true);
}

// Both kinds of button end here, and controlButton tells them apart, because the same tag can mean
// different things. kTagEditAvatar opens the chooser from a control button but asks for the free
// avatars from a plain one. Activation is accepted from a control button alone, while back works
// from either.
void NewInfoScene::actByTag(int tag, bool controlButton) {
    switch (tag) {
        case kTagBack:
            eventBack();
            break;
        case kTagEditAvatar:
            if (controlButton) {
                eventEditAvatar();
            } else {
                eventFreeAvatar();
            }
            break;
        case kTagActivation:
            if (controlButton) createAccountActivePanel();
            break;
        default:
            break;
    }
}

void NewInfoScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key == engine::EventKeyboard::KeyCode::Back) eventBack();
}

void NewInfoScene::eventBack() {
    // Hands over the function that creates the lobby, not a finished scene.
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from the profile", &NewMainScene::scene,
                      engine::SceneTransition::slideInFromLeft(kBackSlideSeconds));
}

// Opens nothing by itself: the dialog is created in notification when the list arrives.
void NewInfoScene::eventFreeAvatar() { NewPlayerController::getInstance()->request_GetListAvatarFree(); }

void NewInfoScene::eventEditAvatar() {
    NewDialogEditAvatar* chooser = NewDialogEditAvatar::create();
    if (chooser == nullptr) return;
    chooser->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    chooser->set_delegate(this);
    addChild(chooser, 100, kTagEditAvatarDialog);
}

// ---- the server's answers ----

void NewInfoScene::notification(int code, engine::Ref* payload) {
    // Codes handled here don't reach the base class; the others are passed on to it.
    switch (code) {
        case kNewNotify_Player_Achievement:
            // A payload of another type becomes null, which receiveResults lets through to the
            // table.
            receiveResults(dynamic_cast<PlayerAchivementObj*>(payload));
            break;
        case kNewNotify_Player_FreeAvatar: {
            // The payload isn't read, because the dialog's grid fetches the list from
            // NewPlayerController itself.
            NewDialogListAvatar* dialog = NewDialogListAvatar::create();
            if (dialog == nullptr) break;
            dialog->setPosition(visibleSize.width / 2, visibleSize.height / 2);
            dialog->setDelegate(this);
            // Placed above the statistics table, which is at 100.
            addChild(dialog, 101, kTagFreeAvatarDialog);
            break;
        }
        case kNewNotify_Player_SetAvatar:
            showNewAvatar(payload);
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

// A friend's results (asked for on the friend screen, answered late) are not the player's own.
void NewInfoScene::receiveResults(PlayerAchivementObj* results) {
    // Results that name a player are shown if the ID matches the own record. If the own ID is 5,
    // results for 8 are logged and dropped; without an own record, any named results are dropped.
    // Results that name no player are shown, with a log entry, and null goes on to the table as
    // well.
    if (results != nullptr && results->getNamesUser() &&
        (myPlayer_ == nullptr || results->getUserID() != myPlayer_->getUserID())) {
        engine::Log::format("NewInfoScene: results of player %d are not the player's own; not shown",
                            results->getUserID());
        return;
    }
    if (results != nullptr && !results->getNamesUser())
        engine::Log::write("NewInfoScene: results that name no player; shown as the player's own");
    createListViewGameInfo(results);
}

void NewInfoScene::showNewAvatar(engine::Ref* payload) {
    auto* link = dynamic_cast<engine::BoxedString*>(payload);
    // Checked before the old avatar is removed, so a faulty answer doesn't leave the frame empty.
    if (link == nullptr) {
        engine::Log::write("NewInfoScene: an avatar answer without its link; the avatar stays");
        return;
    }
    // The old avatar goes first, so that the tag belongs to one child and getAvatar finds the new
    // picture.
    avatarFrame_->removeChildByTag(kTagAvatar, true);
    placeAvatar(link->getValue());
}

// ---- the avatar pick ----

void NewInfoScene::afterChangeSelectAvatar(std::string link) {
    // The dialog's answer brings back a tag but no link, so the link waits in the settings until
    // then. Another pick overwrites it.
    settings()->setString(kLinkFreeAvatarKey, link);
    createYesNoDialog(getTextWithLanguageKey("Bạn có chắc muốn sử dụng hình này làm hình đại diện không?"),
                      kTagConfirmAvatar);
}

// Asks for the list again; its answer opens the avatar grid.
void NewInfoScene::afterChangeFreeAvatar(engine::Ref* /*sender*/) { eventFreeAvatar(); }

void NewInfoScene::afterChangeRefreshAvatar(engine::Ref* /*sender*/) {
    createNoticeDialog(getTextWithLanguageKey("Avatar đang được tải lại ."), kTagReloadNotice);
}

// The link has to be read before it is cleared, so the request comes first.
void NewInfoScene::sendPickedAvatar() {
    NewPlayerController::getInstance()->request_SetAvatar(settings()->getString(kLinkFreeAvatarKey));
    forgetPickedAvatar();
}

void NewInfoScene::forgetPickedAvatar() { settings()->setString(kLinkFreeAvatarKey, ""); }

// Acts on the avatar question alone; the tags of other dialogs are left to the base class, which
// runs first in this and the following handlers.
void NewInfoScene::onYesBtnAction(int tag) {
    SceneBase::onYesBtnAction(tag);
    if (tag == kTagConfirmAvatar) sendPickedAvatar();
}

// For the avatar question this answer means no: the parked link is cleared and no request is sent.
void NewInfoScene::onOkBtnAction(int tag) {
    SceneBase::onOkBtnAction(tag);
    if (tag == kTagConfirmAvatar) forgetPickedAvatar();
}

// Confirms the pick in the same way as onYesBtnAction, for an answer that arrives through the
// notice dialog's callback.
void NewInfoScene::afterTouchYesNoticeDialog(int tag) {
    SceneBase::afterTouchYesNoticeDialog(tag);
    if (tag == kTagConfirmAvatar) sendPickedAvatar();
}

// Closing the question counts as declining it, so no link is left behind in the settings.
void NewInfoScene::afterTouchCLoseNoticeDialog(int tag) {
    SceneBase::afterTouchCLoseNoticeDialog(tag);
    if (tag == kTagConfirmAvatar) forgetPickedAvatar();
}
