/*
 * Shows the rooms of the current card game for one money type, beside the player's avatar, name
 * and two balances, and lets him switch money type, join automatically or go back to the lobby.
 * The constructor subscribes to the room controller and loads the sprite frames, then init builds
 * the parts, nearly all of them inside the stretched background. Taps become requests to the
 * controller, and the answers come back through notification, which refills the list or the
 * balances from the controller and the player record. The scene keeps no copy of rooms or money,
 * so each refresh reads the current state again. The controller and the player record can both be
 * absent, and the code checks for that before using them.
 */
#include "games/NewBoardListScene.h"

#include "Controller/InfoMessageObj.h"
#include "Controller/NewGameCoreController/GetListRoomObj.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "games/New_boardlist_scene_res.h"
#include "games/UILayoutRoomRow.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/ScreenChange.h"
#include "ui/Main_scene_res.h"
#include "ui/UIAvatar.h"

using TexturePacker::New_boardlist_scene_res;
using TouchEventType = engine::ui::Widget::TouchEventType;

namespace {

const char* const kRankSheet = "Rank/NewRank.plist";
const char* const kAvatarBorder = "New_Main_Scene/border_avatar.png";
const char* const kTapSound = "Sound/general/button_tap.mp3";
constexpr float kBackSlideSeconds = 0.3f;

// Null when there is no own player record, so callers test the result before using it.
PlayerInfoObj* me() { return NewLoginController::getInstance()->getMyPlayerInfoObj(); }

// Without a player record the balance counts as 0, both on the money panels and in the automatic
// join request.
long long myMoney(MoneyType type) { return me() ? me()->getMoneyByType(type) : 0; }

// Buttons made here all report to touchUpButton, which tells them apart by `tag` alone, so each
// needs its own tag.
engine::ui::ControlButton* frameButton(const std::string& normal, const std::string& highlighted,
                                       NewBoardListScene* target, int tag) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
        engine::Scale9Sprite::createWithSpriteFrameName(highlighted), target, &NewBoardListScene::touchUpButton);
    button->setZoomOnTouchDown(true);
    button->setTag(tag);
    Utility::setNodeScale(button, 1.0f);
    return button;
}

}  // namespace

engine::Scene* NewBoardListScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the list can't be created the caller still gets a valid scene, only an empty one.
    if (NewBoardListScene* list = create()) scene->addChild(list);
    return scene;
}

NewBoardListScene* NewBoardListScene::create() {
    auto* list = new NewBoardListScene();
    return engine::finishCreate(list, list->init());
}

// Runs before init, so the sprite frames are in the cache by the time init creates sprites and
// buttons from their names.
NewBoardListScene::NewBoardListScene() {
    if (NewGameCoreController* room = NewGameCoreController::currentOrNull("NewBoardListScene")) {
        room->addNotification(this);
    }
    New_boardlist_scene_res::addSpriteFramesToCache();
    TexturePacker::Main_scene_res::addSpriteFramesToCache();
    if (PlayerInfoObj* player = me()) {
        NewPlayerController::getInstance()->request_GetMoneyUser(player->getUserID());
    } else {
        engine::Log::write("NewBoardListScene: no own player record; the balances are not asked for");
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kRankSheet);
}

NewBoardListScene::~NewBoardListScene() {
    // The controller may be gone by now, so its existence is checked before getInstance is called.
    if (NewGameCoreController::hasInstance()) NewGameCoreController::getInstance()->removeNotification(this);
    // Only the room list's own frames are dropped; the Main_scene_res and rank frames that the
    // constructor added are left in the cache.
    New_boardlist_scene_res::removeSpriteFramesFromCache();
}

bool NewBoardListScene::init() {
    if (!SceneBase::init()) return false;
    // The order matters: the later steps place things by the earlier ones. The header and panels
    // need bgBoardList, the room panel needs panelChip, the tabs need btnBack, and setBtnGoldFocus
    // needs both tabs.
    createBackground();
    createHeader();
    createLeftPanels();
    createRightPanel();
    createTabs();
    NewGameCoreController* room = NewGameCoreController::currentOrNull("NewBoardListScene::init");
    // The gold tab also has the focus when there is no room controller to ask for a money type.
    setBtnGoldFocus(room == nullptr || room->getMoneyType() == FREE_MONEY);
    return true;
}

void NewBoardListScene::createBackground() {
    bgBoardList = New_boardlist_scene_res::createBg_boardlistSprite();
    const engine::Size size = bgBoardList->getContentSize();
    // Width and height are stretched separately to fill the screen, so proportions may change; the
    // check avoids a division by zero for an empty picture. The children are placed in the
    // picture's own unscaled size, which is why later steps measure with its content size and not
    // with visibleSize.
    if (size.width > 0 && size.height > 0) {
        bgBoardList->setScale(visibleSize.width / size.width, visibleSize.height / size.height);
    }
    bgBoardList->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    addChild(bgBoardList, 0);
}

void NewBoardListScene::createHeader() {
    const engine::Size background = bgBoardList->getContentSize();
    btnBack = frameButton(New_boardlist_scene_res::btn_back_boardlist, New_boardlist_scene_res::btn_back_boardlist,
                          this, kTagBack);
    const engine::Size back = btnBack->getContentSize();
    btnBack->setPosition(engine::Vec2(back.width, background.height - back.height * 2 / 3));
    bgBoardList->addChild(btnBack, 102, kTagBack);

    LanguageHelper* language = LanguageHelper::getInstance();
    NewGameCoreController* room = NewGameCoreController::currentOrNull("NewBoardListScene: title");
    engine::ui::Text* title =
        engine::ui::Text::create(room != nullptr ? Utility::getGameName_NEW(room->getGameID()) : "", "arial", 30);
    title->setTextColor(engine::Color4B::WHITE);
    title->enableOutline(engine::Color4B::YELLOW, 1);
    float titleY = btnBack->getPositionY();
    // Khmer text gets a fixed height of 48 with free width, and sits 7 units lower than the back
    // button's centre line.
    if (language->isLanguageKhmer()) {
        title->setTextAreaSize(engine::Size(0, 48));
        titleY -= 7;
    }
    Utility::setNodeScale(title, 1.0f);
    title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    title->setPosition(engine::Vec2(btnBack->getPositionX() + back.width, titleY));
    // The title works as a second back button: touchUpLabel leads to the same onBackEvent.
    title->setTouchEnabled(true);
    title->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { touchUpLabel(sender, type); });
    bgBoardList->addChild(title, 102);
}

void NewBoardListScene::createLeftPanels() {
    const engine::Size background = bgBoardList->getContentSize();
    panelGold = PanelMyMoney::create(myMoney(FREE_MONEY), FREE_MONEY);
    panelGold->setNonRecharge();
    Utility::setNodeScale(panelGold, 0.9f);
    const engine::Size gold = panelGold->getContentSize();
    panelGold->setPosition(engine::Vec2((background.width - gold.width) / 2, background.height - gold.height * 3.2f));
    bgBoardList->addChild(panelGold, 104);

    panelChip = PanelMyMoney::create(myMoney(PAID_MONEY), PAID_MONEY);
    panelChip->setNonRecharge();
    panelChip->setVisible(true);
    Utility::setNodeScale(panelChip, 0.9f);
    // One and a quarter gold panel heights lower: with a height of 80 the step is 100, which
    // leaves 20 between the panels before their scaling.
    panelChip->setPosition(engine::Vec2(panelGold->getPositionX(), panelGold->getPositionY() - gold.height * 5 / 4));
    bgBoardList->addChild(panelChip, 104);

    btnAutoJoin = frameButton(New_boardlist_scene_res::bg_btn_play_nor, New_boardlist_scene_res::bg_btn_play_press,
                              this, kTagAutoJoin);
    btnAutoJoin->setPosition(
        engine::Vec2(panelGold->getPositionX() + gold.width + btnAutoJoin->getContentSize().width / 2,
                     panelChip->getPositionY() + panelChip->getContentSize().height));
    bgBoardList->addChild(btnAutoJoin, 102, kTagAutoJoin);
    createAvatar();
}

void NewBoardListScene::createAvatar() {
    // The border and the picture share this point, and the name is placed from it, so moving it
    // moves the whole group.
    const engine::Vec2 place(panelGold->getContentSize().width / 3, panelGold->getPositionY());
    engine::Sprite* border = engine::Sprite::create(kAvatarBorder);
    Utility::setNodeScale(border, 0.95f);
    border->setPosition(place);
    bgBoardList->addChild(border, 102);

    const std::string url = me() ? me()->getAvatar() : "";
    if (UIAvatar* avatar = UIAvatar::createCicleAvatar(url.c_str())) {
        avatar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        avatar->setPosition(place);
        Utility::setNodeScale(avatar, 0.95f);
        const float avatarWidth = avatar->getContentSize().width;
        if (avatarWidth > 0) {
            const float borderWidth = border->getContentSize().width;
            // Fits the picture just inside the border and replaces the scale set above. With a
            // border 100 wide at scale 0.95 and a picture 190 wide, 95 / 190 - 0.07 gives 0.43, so
            // the picture is about 82 wide inside a border of 95. Both axes divide by the width,
            // which suits a square picture.
            avatar->setScale(borderWidth * border->getScaleX() / avatarWidth - 0.07f,
                             borderWidth * border->getScaleY() / avatarWidth - 0.07f);
        }
        // One level below the border's 102, so the border covers the picture's edge.
        bgBoardList->addChild(avatar, 101, kTagAvatar);
    } else {
        engine::Log::write("NewBoardListScene: no avatar picture; the border stays empty");
    }

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* name =
        engine::Label::createWithTTF(me() ? me()->getUserName() : "", language->getFontBold(), 30, engine::Size::ZERO,
                                     engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    name->enableOutline(engine::Color4B::BLUE, 1);
    language->convertLabelKhmer(name);
    Utility::setNodeScale(name, 1.0f);
    // Half of the name's width is added because a label is placed by its centre; the left edge
    // thus stays put and a longer name grows to the right. The width is read after the font and
    // the Khmer conversion have been applied.
    name->setPosition(
        engine::Vec2(place.x + panelGold->getBoundingBox().size.width / 3 + name->getContentSize().width / 2, place.y));
    bgBoardList->addChild(name, 103);
}

void NewBoardListScene::createRightPanel() {
    panelRoom = engine::Scale9Sprite::createWithSpriteFrameName(New_boardlist_scene_res::panel_list_room);
    Utility::setNodeScale(panelRoom, 0.95f);
    panelRoom->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    const engine::Size panel = panelRoom->getContentSize();
    const float chipBottom = panelChip->getPositionY() - panelChip->getContentSize().height / 2;
    // The anchor is at the bottom middle, so this centres the panel in the space under the chip
    // panel. With chipBottom at 400 and a panel 360 high, y is 20, which leaves 20 above it as
    // well. The height is the unscaled one, so the 0.95 scale adds a little more room at the top.
    panelRoom->setPosition(engine::Vec2(bgBoardList->getContentSize().width / 2, (chipBottom - panel.height) / 2));
    bgBoardList->addChild(panelRoom, 2);

    listRoom = engine::ui::ListView::create();
    listRoom->setDirection(engine::ui::ScrollView::Direction::Vertical);
    listRoom->setTouchEnabled(true);
    listRoom->setBounceEnabled(true);
    listRoom->setContentSize(engine::Size(panel.width, panel.height - 10));
    listRoom->setPosition(engine::Vec2(0.0f, 0.0f));
    panelRoom->addChild(listRoom, 100);
    // Fills the list from what the controller already holds; listRoom must exist by now, as
    // updateListView clears it first.
    updateListView();
}

void NewBoardListScene::createTabs() {
    btnChip =
        engine::ui::Button::create(New_boardlist_scene_res::bg_btn_chip_nor, New_boardlist_scene_res::bg_btn_chip_press,
                                   "", engine::ui::Widget::TextureResType::Plist);
    btnChip->setTag(kTagChip);
    btnChip->setPosition(engine::Vec2(bgBoardList->getContentSize().width - btnChip->getContentSize().width * 2 / 3,
                                      btnBack->getPositionY()));
    btnChip->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onTouchEvent(sender, type); });
    bgBoardList->addChild(btnChip, 0, kTagChip);

    btnGold =
        engine::ui::Button::create(New_boardlist_scene_res::bg_btn_gold_nor, New_boardlist_scene_res::bg_btn_gold_press,
                                   "", engine::ui::Widget::TextureResType::Plist);
    btnGold->setTag(kTagGold);
    // Placed from the chip tab, which therefore has to be positioned first. The step is 9/8 of the
    // gold tab's width: for a width of 160 it is 180, a gap of 20 if both tabs are equally wide.
    btnGold->setPosition(
        engine::Vec2(btnChip->getPositionX() - btnGold->getContentSize().width * 9 / 8, btnChip->getPositionY()));
    btnGold->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onTouchEvent(sender, type); });
    bgBoardList->addChild(btnGold, 0, kTagGold);
}

// --- Updates ---

void NewBoardListScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_BoardList:
            updateListView();
            break;
        case kNewNotify_Player_Money:
        // The room the player just left may still state his total: the record took it already.
        case kNewNotify_GameBoard_UpdateMoney:
            onUpdateGold();
            break;
        default:
            // Codes not handled here go to the base class, including the kNewNotify_ServerMessage
            // that onEnterTransitionDidFinish sends through this method.
            SceneBase::notification(code, payload);
            break;
    }
}

void NewBoardListScene::onUpdateGold() {
    // The notification's payload is not used; both totals are read afresh from the player record.
    panelGold->setMoney(myMoney(FREE_MONEY), FREE_MONEY);
    panelChip->setMoney(myMoney(PAID_MONEY), PAID_MONEY);
}

// Does nothing; the destructor drops the room list's frames.
void NewBoardListScene::removeTexture() {}

void NewBoardListScene::updateListView() {
    // Cleared before the checks, so without a controller or a room list the view ends up empty and
    // shows no outdated rooms.
    listRoom->removeAllItems();
    NewGameCoreController* room = NewGameCoreController::currentOrNull("NewBoardListScene::updateListView");
    GetListRoomObj* list = room != nullptr ? room->getListRoomObj() : nullptr;
    if (list == nullptr) return;
    const engine::RefVector<RoomObj> rooms = list->getListRoomObj();
    const size_t count = rooms.size();
    // Half the list's height per row, so two rows fill the visible area and further ones are
    // reached by scrolling.
    const engine::Size rowSize(listRoom->getContentSize().width, listRoom->getContentSize().height / 2);
    for (size_t first = 0; first < count; first += UILayoutRoomRow::kCells) {
        UILayoutRoomRow* row = UILayoutRoomRow::create(rowSize.width, rowSize.height);
        // Passes three rooms, so the loop's step kCells has to agree with that number; otherwise
        // rooms would be skipped or shown twice.
        row->setData(rooms.at(first), rooms.at(first + 1), rooms.at(first + 2));
        listRoom->pushBackCustomItem(row);
    }
}

// The focused tab rests on its `_nor` picture and shows `_press` while held; the other tab has the
// two swapped. With goldFocus true, gold rests on bg_btn_gold_nor and chip on bg_btn_chip_press.
// Both tabs are reloaded on each call, so exactly one has the focus.
void NewBoardListScene::setBtnGoldFocus(bool goldFocus) {
    const std::string& chipNormal = New_boardlist_scene_res::bg_btn_chip_nor;
    const std::string& chipPress = New_boardlist_scene_res::bg_btn_chip_press;
    const std::string& goldNormal = New_boardlist_scene_res::bg_btn_gold_nor;
    const std::string& goldPress = New_boardlist_scene_res::bg_btn_gold_press;
    const auto show = [](engine::ui::Button* tab, const std::string& normal, const std::string& pressed) {
        tab->loadTextureNormal(normal, engine::ui::Widget::TextureResType::Plist);
        tab->loadTexturePressed(pressed, engine::ui::Widget::TextureResType::Plist);
    };
    show(btnChip, goldFocus ? chipPress : chipNormal, goldFocus ? chipNormal : chipPress);
    show(btnGold, goldFocus ? goldNormal : goldPress, goldFocus ? goldPress : goldNormal);
}

// --- Touches ---

void NewBoardListScene::onTouchEvent(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    NewGameCoreController* controller = NewGameCoreController::currentOrNull("NewBoardListScene: tab");
    if (controller == nullptr) return;
    // The focus moves as soon as the request is sent, while the rooms change only when
    // kNewNotify_BoardList arrives; until then the old rows stay under the newly chosen tab.
    if (tag == kTagChip) {
        controller->request_GetListRoom(PAID_MONEY, 0);
        setBtnGoldFocus(false);
    } else if (tag == kTagGold) {
        controller->request_GetListRoom(FREE_MONEY, 0);
        setBtnGoldFocus(true);
    }
}

void NewBoardListScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagBack) {
        onBackEvent();
    } else if (tag == kTagAutoJoin) {
        NewGameCoreController* controller = NewGameCoreController::currentOrNull("NewBoardListScene: play now");
        // The controller is tested first, so the join lock is not taken when no request can be
        // sent.
        if (controller == nullptr || !beginJoin()) return;
        controller->request_AutoJoinRoom(controller->getMoneyType(), myMoney(FREE_MONEY), myMoney(PAID_MONEY));
    }
}

bool NewBoardListScene::beginJoin() {
    // A true result means the lock is now held, so the caller should go on to send its join; while
    // the lock is held, further taps are only logged.
    if (joinLock.acquire()) return true;
    engine::Log::write("NewBoardListScene: a join is still unanswered; nothing sent");
    return false;
}

void NewBoardListScene::touchUpLabel(engine::Ref* /*sender*/, TouchEventType type) {
    if (type == TouchEventType::Ended) onBackEvent();
}

void NewBoardListScene::onBackEvent() {
    // The scene function is passed on without being called, so no lobby is built here;
    // ScreenChange receives it together with the transition.
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from the room list", &NewMainScene::scene,
                      engine::SceneTransition::slideInFromLeft(kBackSlideSeconds));
}

// A reason the player was sent away from a table shows once the list has slid in.
void NewBoardListScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    NewGameCoreController* room = NewGameCoreController::currentOrNull("NewBoardListScene: entry");
    if (room == nullptr) return;
    // Goes through this scene's own notification, and from there to the base class, as if the
    // message had just arrived from the controller.
    if (InfoMessageObj* reason = room->getReasonLeaveRoomObj()) notification(kNewNotify_ServerMessage, reason);
    // Asks for the rooms of the controller's money type, the same one that init used to choose the
    // focused tab. If the list isn't wanted, the rows from init stay.
    if (room->takeRoomListWanted()) room->request_GetListRoom(room->getMoneyType(), 0);
}
