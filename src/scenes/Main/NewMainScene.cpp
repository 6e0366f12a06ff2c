/*
 * Builds the lobby, turns taps into requests and turns their answers into screens. init() stacks
 * the panels, many of them inside the scaled background, and notification() then refreshes a panel
 * or opens a screen. A tap on a game icon takes gameChoiceLock_, notes the expected code in
 * awaitedAnswer_ and sends the request. The answer must pass mayOpenAnswer() and is then opened,
 * or held back while a server notice is up. The lock, the awaited code and the choice timer can
 * end at different moments, so a change to one has to be checked against the other two.
 */
#include "scenes/Main/NewMainScene.h"

#include <algorithm>
#include <vector>

#include "Controller/LanguageObj.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPlayerController/GameSettingObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/ServerInfoObj.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "data.pb.h"
#include "dravo.pb.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeIn.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystem.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "games/GameTable.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "scenes/Main/GameListView.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/Main/PanelSettingGame.h"
#include "scenes/Main/PanelUserOnline.h"
#include "scenes/ScreenChange.h"
#include "scenes/SessionOwner.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/NewInfoScene.h"
#include "scenes/social/NewRankingScene.h"
#include "ui/Main_scene_res.h"
#include "ui/New_main_scene_res.h"
#include "ui/ParticleManager.h"
#include "ui/SpriteSheet.h"
#include "ui/UIAvatar.h"

using TexturePacker::Main_scene_res;
using TexturePacker::New_main_scene_res;

namespace {

// Sheets the screens that follow draw from; the main screen adds them and leaves them in the cache.
constexpr const char* kFollowingScreenSheets[] = {"Buttons/Buttton.plist", "Friend/Friend.plist",
                                                  "BoardList/NewBoard.plist",
                                                  "res/SpriteSheet/MainScene/main_menu_scene.plist"};
constexpr const char* kAvatarBorder = "New_Main_Scene/border_avatar.png";
constexpr const char* kLanguageChangedKey = "Bạn đã chuyển qua ngôn ngữ %s";
constexpr float kCountFontSize = 30.0f;
constexpr float kNameFontSize = 26.0f;
constexpr float kHeaderButtonScale = 0.95f;
constexpr float kIconZoomScale = 0.05f;
constexpr float kFreeCoinFrameSeconds = 0.5f;
constexpr int kSpinnerSeconds = 15;
constexpr const char* kChoiceWaitKey = "game choice wait";

using TouchEventType = engine::ui::Widget::TouchEventType;

engine::SceneTransition slideFromRight() {
    return engine::SceneTransition::slideInFromRight(NewMainScene::kSlideSeconds);
}

PlayerInfoObj* ownPlayer() { return NewLoginController::getInstance()->getMyPlayerInfoObj(); }

// Anchored at its left middle, so a count that gains digits grows away from the icon and not over
// it.
engine::ui::Text* countText(engine::Node* parent, const engine::Node* icon) {
    engine::ui::Text* text = engine::ui::Text::create(NewMainScene::kCountPlaceholder,
                                                      LanguageHelper::getInstance()->getFontBold(), kCountFontSize);
    LanguageHelper::getInstance()->convertUITextKhmer(text);
    text->setTextColor(engine::Color4B::WHITE);
    text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    text->setPosition(icon->getPositionX() + icon->getContentSize().width, icon->getPositionY());
    parent->addChild(text);
    return text;
}

// The controller a game without rooms asks for its data: only its refusals end the choice's wait.
const Controller* dataControllerOf(const GameRow& game) {
    if (game.msgType == SLOT_MACHINE_CMD) return NewSlotMachineController::getInstance();
    if (game.msgType == MINI_POKER_CMD) return NewMiniPokerController::getInstance();
    return nullptr;
}

}  // namespace

NewMainScene* NewMainScene::create() {
    auto* screen = new NewMainScene();
    return engine::finishCreate(screen, screen->init());
}

engine::Scene* NewMainScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the screen cannot be made, the caller still gets a scene, only an empty one.
    if (NewMainScene* screen = create()) scene->addChild(screen);
    return scene;
}

// Runs before init(), so no panel or label exists yet. The handlers behind notification() write to
// goldPanel_, chipPanel_ and the header labels directly, which means the answer to the balance
// request sent here may be handled only once init() has built them.
NewMainScene::NewMainScene() {
    NewLoginController::getInstance()->addNotification(this);
    NewSlotMachineController::getInstance()->addNotification(this);
    NewMiniPokerController::getInstance()->addNotification(this);
    // The sheets have to be in the frame cache before init() runs, because the panels create their
    // sprites and buttons by frame name.
    Main_scene_res::addSpriteFramesToCache();
    New_main_scene_res::addSpriteFramesToCache();
    for (const char* sheet : kFollowingScreenSheets) TexturePacker::SpriteSheet::addToCache(sheet);
    NewEventController::getInstance()->addNotification(this);
    if (PlayerInfoObj* player = ownPlayer()) {
        NewPlayerController::getInstance()->request_GetMoneyUser(player->getUserID());
    } else {
        engine::Log::write("NewMainScene: no own player record; the balances are not asked for");
    }
    LanguageHelper::getInstance()->load_IconGame();
    // A card game's choice has no spinner: its lock's time-out, a refusal or a lost connection ends its wait.
    gameChoiceLock_.setOnRelease([this] {
        // Being freed by kNewNotify_BoardList means that the answer itself has come. Ending the
        // wait here as well could clear awaitedAnswer_ before mayOpenAnswer() compares it, and the
        // answer would then be treated as a late one. The first test keeps this callback away from
        // waits that have a spinner, which end through onWaitingEnded().
        if (awaitedAnswer_ == kNewNotify_BoardList && gameChoiceLock_.lastFreedBy() != kNewNotify_BoardList) {
            choiceWaitEnded(gameChoiceLock_.lastFreedBy());
        }
    });
}

// Mirrors the registrations of the constructor, plus the one afterTouchGameCell() may have made
// with the room controller. A registration added elsewhere in this class needs its removal here,
// or the controller would be left with a pointer to a destroyed screen.
NewMainScene::~NewMainScene() {
    NewLoginController::getInstance()->removeNotification(this);
    // Only a room controller that exists: a lobby going away must not make a new one.
    if (NewGameCoreController::hasInstance()) NewGameCoreController::getInstance()->removeNotification(this);
    NewEventController::getInstance()->removeNotification(this);
    NewSlotMachineController::getInstance()->removeNotification(this);
    NewMiniPokerController::getInstance()->removeNotification(this);
    // The frames of Main_scene_res, which the constructor added too, stay in the cache.
    New_main_scene_res::removeSpriteFramesFromCache();
}

// The order of the builders matters. Both header panels, the icon pages, the money panels and the
// avatar panel attach to background_, so createBackground() comes first. createIconGameListPage()
// also reads the height of headerLeft_, so the left header has to exist before it.
bool NewMainScene::init() {
    if (!SceneBase::init()) return false;
    createBackground();
    createHeaderLeftPanel();
    createHeaderRightPanel();
    createMainSetting();
    createIconGameListPage();
    createMoneyPanel();
    createAvatarPanel();
    createBtnFreeCoin();
    // Asked for after the panels are built, because receiveServerInfo() writes into the two header
    // labels.
    NewPlayerController::getInstance()->request_GetServerInfo();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_MainMenuScene());
    // A log-in made before the session's owner heard it has not asked for the list.
    SessionOwner::getInstance()->gameListAsker().askUnlessAnswered();
    return true;
}

// A log-in answered while the lobby slid in (a silent reconnect's) went to no screen: the panels
// take the record as it stands on arrival.
void NewMainScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    arrived_ = true;
    receiveBalances();
}

// A silent reconnect's log-in answer states the balances (the session's owner asks for a missing
// game list). The log-in that builds the lobby stated them already: only a lobby that has arrived
// hears one.
void NewMainScene::onReconnectLoggedIn() {
    if (arrived_) receiveBalances();
}

void NewMainScene::removeTexture() {}

// ---- layout ----

void NewMainScene::createBackground() {
    const engine::Size& visible = visibleSize;
    background_ = New_main_scene_res::createBg_mainSprite();
    background_->setPosition(visible.width / 2, visible.height / 2);
    const engine::Size& size = background_->getContentSize();
    // Width and height are scaled separately so that the picture fills the view: a 1000 x 500
    // picture in a 1200 x 700 view gets the factors 1.2 and 1.4. Nodes added to background_ are
    // therefore placed in the picture's own size, not in visibleSize. A picture without a size
    // stays unscaled, which avoids dividing by zero.
    if (size.width > 0 && size.height > 0)
        background_->setScale(visible.width / size.width, visible.height / size.height);
    addChild(background_);

    if (engine::ParticleSystem* effect = ParticleManager::getInstance()->createLoginEffect()) {
        effect->setPosition(getContentSize().width / 2, 0.0f);
        addChild(effect, 1);
    }
}

// Takes the header's present position as the end of the move, so it must be called after
// setPosition(). A header placed at y = 720 with a height of 80 jumps to 800 and slides back down
// to 720 in kHeaderEntrySeconds.
void NewMainScene::enterFromAbove(engine::Node* header) {
    const engine::Vec2 place = header->getPosition();
    header->setPositionY(place.y + header->getContentSize().height);
    header->runAction(engine::MoveTo::create(kHeaderEntrySeconds, place));
}

void NewMainScene::createHeaderLeftPanel() {
    headerLeft_ = New_main_scene_res::createHeader_leftSprite();
    headerLeft_->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    headerLeft_->setPosition(0.0f, background_->getContentSize().height);
    Utility::setNodeScale(headerLeft_, 1.0f);
    background_->addChild(headerLeft_, 1);
    const engine::Size& header = headerLeft_->getContentSize();

    engine::Sprite* roomIcon = New_main_scene_res::createIcon_number_roomSprite();
    roomIcon->setPosition(roomIcon->getContentSize().width * 3 / 2, header.height / 2);
    headerLeft_->addChild(roomIcon);
    roomCountText_ = countText(headerLeft_, roomIcon);

    engine::Sprite* onlineIcon = New_main_scene_res::createIcon_online_newSprite();
    onlineIcon->setPosition(header.width / 2, header.height / 2);
    headerLeft_->addChild(onlineIcon);
    onlineCountText_ = countText(headerLeft_, onlineIcon);

    enterFromAbove(headerLeft_);
}

void NewMainScene::createHeaderRightPanel() {
    headerRight_ = New_main_scene_res::createHeader_rightSprite();
    headerRight_->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    headerRight_->setPosition(background_->getContentSize().width, background_->getContentSize().height);
    Utility::setNodeScale(headerRight_, 1.0f);
    background_->addChild(headerRight_, 1);
    const engine::Size& header = headerRight_->getContentSize();

    engine::ui::Button* settings =
        createButton(New_main_scene_res::new_icon_setting, New_main_scene_res::new_icon_setting);
    const engine::Size& settingsSize = settings->getContentSize();
    settings->setPosition(header.width - settingsSize.width * 3 / 4, header.height / 2 + settingsSize.height / 5);
    headerRight_->addChild(settings, 100, kTagMainScene_BtnSetting);

    // Right to left, each a button width and a quarter left of the one before.
    engine::ui::Button* previous = settings;
    const std::pair<const std::string*, int> others[] = {
        {&New_main_scene_res::new_icon_friend, kTagMainScene_BtnFriend},
        {&New_main_scene_res::new_icon_chart, kTagMainScene_BtnRank},
        {&New_main_scene_res::new_icon_event, kTagMainScene_BtnEvent}};
    for (const auto& [frame, tag] : others) {
        engine::ui::Button* button = createButton(*frame, *frame);
        button->setPosition(previous->getPositionX() - previous->getContentSize().width * 5 / 4,
                            previous->getPositionY());
        headerRight_->addChild(button, 100, tag);
        previous = button;
    }
    // The loop leaves previous at the last entry of the array, so the event button must stay last
    // there. The badge is added as its child and is hidden together with it.
    eventButton_ = previous;

    engine::Sprite* badge = Main_scene_res::createIcon_notifySprite();
    const engine::Size& buttonSize = eventButton_->getContentSize();
    badge->setPosition(buttonSize.width - badge->getContentSize().width / 2,
                       buttonSize.height - badge->getContentSize().height / 2);
    eventButton_->addChild(badge);
    refreshEventButton();

    enterFromAbove(headerRight_);
}

// Reads the setting afresh on each call. It runs once while the header is built and again on
// kNewNotify_Player_GameSetting, so a changed setting shows without rebuilding the lobby. The
// button stands at the left end of its row, so hiding it leaves no gap between the others.
void NewMainScene::refreshEventButton() {
    eventButton_->setVisible(NewPlayerController::getInstance()->getGameSettingObj()->getEnableEvent());
}

// The tag keeps this to one settings panel per screen. If the panel cannot be made, panelSetting_
// stays null and the lobby goes on without it, which is why eventMainSetting() and isCovered()
// test the pointer before using it.
void NewMainScene::createMainSetting() {
    if (getChildByTag(kTagMainScene_PanelSetting) != nullptr) return;
    panelSetting_ = PanelSettingGame::create();
    if (panelSetting_ == nullptr) return;
    panelSetting_->setPosition(visibleSize.width - panelSetting_->getContentSize().width, 0.0f);
    panelSetting_->setOnReload([this] { onReload(); });
    addChild(panelSetting_, 100, kTagMainScene_PanelSetting);
}

// The view takes five eighths of the background's width, and its height less two and a half
// headers. A 1280 x 720 background with a header 80 high gives 800 x 520. The arrows are placed
// relative to the view, so its size, anchor and scale must be settled before they are positioned.
void NewMainScene::createIconGameListPage() {
    const engine::Size& back = background_->getContentSize();
    pageView_ = engine::ui::PageView::create();
    pageView_->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    pageView_->setContentSize(
        engine::Size(back.width * 5 / 8, back.height - headerLeft_->getContentSize().height * 5 / 2));
    pageView_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    pageView_->setPosition(90.0f, back.height / 2);
    Utility::setNodeScale(pageView_, 0.92f);
    pageView_->addPageEventListener([this](engine::Ref*, engine::ui::PageView::EventType) {
        engine::Log::format("pageViewEvent ,page = %ld", pageView_->getCurrentPageIndex() + 1);
    });
    background_->addChild(pageView_);

    engine::ui::Button* previous = createButton(New_main_scene_res::btn_prev, New_main_scene_res::btn_prev);
    previous->loadTextureDisabled(New_main_scene_res::btn_prev_disable, engine::ui::Widget::TextureResType::Plist);
    previous->setPosition(pageView_->getPositionX() - previous->getContentSize().width / 2, pageView_->getPositionY());
    Utility::setNodeScale(previous, 1.0f);
    background_->addChild(previous, 100, kTagMainScene_BtnPrevious);

    engine::ui::Button* next = createButton(New_main_scene_res::btn_next, New_main_scene_res::btn_next);
    next->loadTextureDisabled(New_main_scene_res::btn_next_disable, engine::ui::Widget::TextureResType::Plist);
    // getBoundingBox() gives the width after setNodeScale(), which is the width the view takes up
    // on the background. The content size would ignore that scale and put the arrow in the wrong
    // place.
    next->setPosition(pageView_->getPositionX() + pageView_->getBoundingBox().size.width, previous->getPositionY());
    Utility::setNodeScale(next, 1.0f);
    background_->addChild(next, 100, kTagMainScene_BtnNext);

    // Fills the pages if the game list is already known. Otherwise the view stays empty until
    // kNewNotify_Player_ListGame calls the same method.
    reloadListIconGame();
}

// Without a player record both panels start at 0 and are corrected by receiveBalances() once there
// is one. The chip panel stands above the gold one by five quarters of the gold panel's height:
// with a height of 80, gold sits at y = 20 and chips at y = 120.
void NewMainScene::createMoneyPanel() {
    PlayerInfoObj* player = ownPlayer();
    const long long gold = player != nullptr ? player->getFreeMoney() : 0;
    const long long chips = player != nullptr ? player->getPaidMoney() : 0;
    const float backWidth = background_->getContentSize().width;

    goldPanel_ = PanelMyMoney::create(gold, FREE_MONEY);
    const engine::Size& goldSize = goldPanel_->getContentSize();
    goldPanel_->setPosition(backWidth - goldSize.width - 10, goldSize.height / 4);
    Utility::setNodeScale(goldPanel_, 0.9f);
    goldPanel_->setOpenShopDelegate([this] { eventShop(); });
    background_->addChild(goldPanel_, 104);

    chipPanel_ = PanelMyMoney::create(chips, PAID_MONEY);
    chipPanel_->setPosition(goldPanel_->getPositionX(), goldPanel_->getPositionY() + goldSize.height * 5 / 4);
    Utility::setNodeScale(chipPanel_, 0.9f);
    chipPanel_->setVisible(true);
    chipPanel_->setOpenShopDelegate([this] { eventShop(); });
    background_->addChild(chipPanel_, 104);
}

void NewMainScene::createAvatarPanel() {
    PlayerInfoObj* player = ownPlayer();
    const std::string link = player != nullptr ? player->getAvatar() : std::string();
    const std::string name = player != nullptr ? player->getUserName() : std::string();

    // The inner strip from x = 50 to x = 250 takes up the stretching to the preferred width of
    // 414, while the ends of the picture keep their shape.
    engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName(New_main_scene_res::panel_avatar,
                                                                                  engine::Rect(50, 0, 200, 100));
    panel->setPreferredSize(engine::Size(414, 100));
    panel->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2 + 15);
    Utility::setNodeScale(panel, 1.0f);
    background_->addChild(panel);
    const engine::Size& panelSize = panel->getContentSize();

    avatar_ = UIAvatar::createCicleAvatar(link.c_str());
    if (avatar_ == nullptr) {
        engine::Log::write("NewMainScene: no default avatar picture; an empty one stands in");
        // The border's position, the touch test and the listener below all use avatar_, so there
        // has to be a node even without a picture. Its width may be 0, which the test before the
        // second scaling allows for.
        avatar_ = engine::Sprite::create();
    }
    avatar_->setScale(0.85f);
    avatar_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    avatar_->setPosition(avatar_->getContentSize().width / 3 - 5, panelSize.height / 2);
    panel->addChild(avatar_, 103, kTagMainScene_Avatar);

    engine::Sprite* border = engine::Sprite::create(kAvatarBorder);
    border->setScale(0.85f);
    border->setPosition(avatar_->getPositionX() + avatar_->getBoundingBox().size.width / 2, avatar_->getPositionY());
    panel->addChild(border, 102);
    const float avatarWidth = avatar_->getContentSize().width;
    // Fits the picture inside the border whatever size it came in. A border 100 wide at scale 0.85
    // covers 85; a picture 170 wide then gets 85 / 170 - 0.1 = 0.4 and is drawn 68 wide, leaving
    // the ring visible around it. A picture without a width keeps its 0.85, since the division
    // would fail.
    if (avatarWidth > 0) {
        const float borderWidth = border->getContentSize().width;
        avatar_->setScale(borderWidth * border->getScaleX() / avatarWidth - 0.1f,
                          borderWidth * border->getScaleY() / avatarWidth - 0.1f);
    }

    engine::Label* nameLabel =
        engine::Label::createWithTTF(name, LanguageHelper::getInstance()->getFontBold(), kNameFontSize,
                                     engine::Size::ZERO, engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    LanguageHelper::getInstance()->convertLabelKhmer(nameLabel);
    nameLabel->enableOutline(engine::Color4B::BLUE, 1);
    nameLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    nameLabel->setPosition(border->getPositionX() + border->getBoundingBox().size.width * 5 / 8,
                           avatar_->getPositionY());
    panel->addChild(nameLabel, 103);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch on the avatar is not swallowed, so other listeners can still receive it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // getBoundingBox() is expressed in the parent's coordinates, so the touch has to be
        // converted into the panel's space and not into that of the avatar.
        const engine::Vec2 point = avatar_->getParent()->convertToNodeSpace(touch->getLocation());
        return avatar_->getBoundingBox().containsPoint(point);
    };
    // Called only for a touch that onTouchBegan accepted. The end point is not tested again, so a
    // finger that slides off the avatar before lifting still opens the profile.
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        replaceWith("the profile", &NewInfoScene::scene);
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, avatar_);
}

void NewMainScene::createBtnFreeCoin() {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(New_main_scene_res::button_freecoin),
        engine::Scale9Sprite::createWithSpriteFrameName(New_main_scene_res::button_freecoin_tap), this,
        &NewMainScene::touchUpButton);
    const engine::Size& visible = visibleSize;
    button->setPosition(visible.width / 2, visible.height - button->getContentSize().height / 3);
    addChild(button, 1, kTagMainScene_BtnFreeCoin);

    engine::Sprite* light = New_main_scene_res::createButton_freecoin_lightSprite();
    light->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(light);
    // "FREE", then the light blinking three times: a 5 s cycle.
    const std::string& off = New_main_scene_res::button_freecoin_off;
    const std::string& on = New_main_scene_res::button_freecoin_light;
    engine::RefVector<engine::SpriteFrame> frames = TexturePacker::SpriteSheet::getFrames(
        {New_main_scene_res::button_freecoin_f, New_main_scene_res::button_freecoin_r,
         New_main_scene_res::button_freecoin_e1, New_main_scene_res::button_freecoin_e2, off, on, off, on, off, on});
    // With no frames found there is nothing to animate, and the light stays as a still picture on
    // the button.
    if (frames.empty()) return;
    light->runAction(
        engine::RepeatForever::create(TexturePacker::SpriteSheet::createAnimate(frames, kFreeCoinFrameSeconds, 1)));
}

// The buttons made here share touchEvent(), which tells them apart by tag. The caller therefore
// has to pass one of the tags handled there when adding the button; with any other tag a tap does
// nothing.
engine::ui::Button* NewMainScene::createButton(std::string normal, std::string pressed) {
    engine::ui::Button* button =
        engine::ui::Button::create(normal, pressed, "", engine::ui::Widget::TextureResType::Plist);
    button->setPressedActionEnabled(true);
    button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { touchEvent(sender, type); });
    button->setScale(kHeaderButtonScale);
    return button;
}

// ---- icon pages ----

void NewMainScene::reloadListIconGame() {
    const std::vector<int> ids = NewPlayerController::getInstance()->getListGameID();
    // An empty list leaves the present pages standing instead of clearing the lobby.
    if (ids.empty()) return;
    LanguageHelper* language = LanguageHelper::getInstance();
    // The icon sheet is loaded anew before any button is created, as the buttons look up their
    // frames by name. onReload() relies on this to get fresh icons after it has loaded the
    // language map.
    language->unload_IconGame();
    language->load_IconGame();
    pageView_->removeAllPages();

    const engine::Size& view = pageView_->getContentSize();
    const float cellWidth = view.width / 3;
    const float cellHeight = view.height / 2;
    const size_t count = ids.size();
    // Cuts the list into pages in the order of the ids. With six icons to a page, eight games give
    // one page with the indexes 0 to 5 and a second with 6 and 7; the std::min keeps the last page
    // within the list.
    for (size_t first = 0; first < count; first += kIconsPerPage) {
        engine::ui::Layout* page = engine::ui::Layout::create();
        page->setContentSize(view);
        const size_t end = std::min(first + kIconsPerPage, count);
        for (size_t i = first; i < end; ++i) {
            const int slot = static_cast<int>(i - first);
            const std::string frame = Utility::getGamePath(ids[i]);
            engine::ui::Button* icon =
                engine::ui::Button::create(frame, frame, frame, engine::ui::Widget::TextureResType::Plist);
            icon->setTitleText("Index " + std::to_string(i));
            language->convertButtonKhmer(icon);
            icon->setAnchorPoint(engine::Vec2::ZERO);
            icon->setName("button " + std::to_string(i));
            icon->setZoomScale(kIconZoomScale);
            icon->setPressedActionEnabled(true);
            icon->addTouchEventListener(
                [this](engine::Ref* sender, TouchEventType type) { onButtonClicked(sender, type); });
            // The tag carries the game id to onButtonClicked(), which passes it on as the choice.
            icon->setTag(ids[i]);
            // The first three on the upper row, left to right.
            if (slot < 3) {
                icon->setPosition(static_cast<float>(slot) * cellWidth, cellHeight);
            } else {
                // Slot 4 goes to the second column of the lower row. Slot 6 would land in a fourth
                // column, outside the page, so kIconsPerPage must not exceed six unless this
                // layout changes too.
                icon->setPosition(static_cast<float>(slot - 3) * cellWidth, 0.0f);
            }
            page->addChild(icon);
        }
        pageView_->addPage(page);
    }
}

// ---- notifications ----

void NewMainScene::notification(int code, engine::Ref* payload) {
    // Codes without a case go on to SceneBase, so a new case here takes its code away from the
    // base class unless it forwards it. Answers that open a screen are put through mayOpenAnswer()
    // first; the refreshing ones act whatever the player is doing.
    switch (code) {
        case kNewNotify_ServerInfo:
            receiveServerInfo(payload);
            break;
        case kNewNotify_DailyReward:
            createNewDialogDailyReward();
            break;
        case kNewNotify_FreeCoinTabs:
            showDialogFreeCoin();
            break;
        case kNewNotify_Player_Money:
            receiveBalances();
            break;
        case kNewNotify_Player_GameSetting:
            refreshEventButton();
            break;
        case kNewNotify_Player_ListGame:
            reloadListIconGame();
            break;
        case kNewNotify_Login_Success:
            onReconnectLoggedIn();
            break;
        case kNewNotify_Event_List:
            if (mayOpenAnswer(code)) onChangeToGameEventScene();
            break;
        case kNewNotify_SlotMachine_GetData:
        case kNewNotify_MiniPoker_GetData:
        case kNewNotify_BoardList:
            // The own leave's return is a table's; here it is a chosen card game's list.
            if (mayOpenAnswer(code)) openChoiceAnswer(code, payload);
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

void NewMainScene::receiveServerInfo(engine::Ref* payload) {
    auto* info = dynamic_cast<ServerInfoObj*>(payload);
    if (info == nullptr) {
        engine::Log::write("NewMainScene: server figures without their model; ignored");
        return;
    }
    roomCountText_->setString(std::to_string(info->getTotalRoom()));
    onlineCountText_->setString(std::to_string(info->getTotalUser()));
}

// Sets both amounts at once, without a roll. It serves the money notification, the lobby's arrival
// and a reconnect, and running it twice does no harm because it copies the record's present
// values. With no record the panels keep what they show.
void NewMainScene::receiveBalances() {
    PlayerInfoObj* player = ownPlayer();
    if (player == nullptr) return;
    goldPanel_->updateMoneyWithNoEffect(player->getFreeMoney());
    chipPanel_->updateMoneyWithNoEffect(player->getPaidMoney());
}

// Updates just the panel of the money type the player's record names: gold rolls to its new
// amount, chips jump to theirs. The other panel is left as it was.
void NewMainScene::onUpdateGold() {
    PlayerInfoObj* player = ownPlayer();
    if (player == nullptr) return;
    if (player->getMoneyType() == FREE_MONEY) {
        goldPanel_->updateMoneyWithEffect(player->getFreeMoney());
    } else {
        chipPanel_->updateMoneyWithNoEffect(player->getPaidMoney());
    }
}

// ---- choices ----

NewGameCoreController* NewMainScene::createRoomController(int gameId) {
    return GameTable::createRoomController(gameId);
}

void NewMainScene::afterTouchGameCell(int gameId) {
    engine::Log::format("afterTouchGameCell , game_id  : %d", gameId);
    // The lock lets one choice be under way at a time, so a second tap sends no second request. It
    // is taken before the analytics event, and a refused tap is therefore not counted as a
    // selection.
    if (!gameChoiceLock_.acquire()) {
        engine::Log::write("NewMainScene: a game choice is still unanswered; nothing sent");
        return;
    }
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_SelectGame(), GAMsg::Action_SelectGame(),
                                                Utility::getGameName_NEW(gameId));
    const GameRow* game = GameTable::find(gameId);
    if (game != nullptr && game->requestData != nullptr) {
        // The spinner waits for the chosen game's data alone: another game's late answer leaves it up.
        // Like a join, the choice may be refused by a server notice.
        awaitChoice(gameId);
        // awaitChoice() has to come first, since it sets the awaitedAnswer_ that the spinner is
        // given as its ending code. The request goes out last, when both the wait and the spinner
        // are ready for its answer.
        enableWaitingDialog(static_cast<int>(kGameChoiceSeconds), {awaitedAnswer_}, {dataControllerOf(*game), true});
        game->requestData();
        return;
    }
    PlayerInfoObj* player = ownPlayer();
    const long long gold = player != nullptr ? player->getFreeMoney() : 0;
    awaitChoice(gameId);
    // From here on the game is one with rooms. The screen registers with the newly made controller
    // before the list is requested, so that it can hear the answer. When createRoomController()
    // returns null nothing is registered here, and the request goes through the instance that
    // getInstance() returns.
    if (NewGameCoreController* created = createRoomController(gameId)) created->addNotification(this);
    NewGameCoreController* room = NewGameCoreController::getInstance();
    room->setGameType(gameId);
    room->request_GetListRoom(FREE_MONEY, gold);
}

void NewMainScene::afterTouchGroupGame(int groupId) {
    engine::Log::format("NewMainScene::afterTouchGroupGame , groupID  : %d", groupId);
}

void NewMainScene::onButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    // Acts when the finger lifts; the other touch phases, such as the press or a cancelled touch,
    // choose nothing.
    if (type != TouchEventType::Ended || icon == nullptr) return;
    engine::Log::format("button %d clicked", icon->getTag());
    afterTouchGameCell(icon->getTag());
}

void NewMainScene::touchEvent(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || button == nullptr) return;
    switch (button->getTag()) {
        case kTagMainScene_BtnSetting:
            engine::Log::write("NewMainScene::touchEvent , kTagMainScene_BtnSetting");
            eventMainSetting();
            break;
        case kTagMainScene_BtnRank:
            engine::Log::write("NewMainScene::touchEvent , kTagMainScene_BtnRank");
            replaceWith("the ranking", &NewRankingScene::scene);
            break;
        case kTagMainScene_BtnFriend:
            engine::Log::write("NewMainScene::touchEvent , kTagMainScene_BtnFriend");
            ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the friends", &MyFriendScene::scene,
                              engine::SceneTransition::moveInFromRight(kSlideSeconds));
            break;
        case kTagMainScene_BtnPrevious:
            engine::Log::write("NewMainScene::touchEvent , kTagMainScene_BtnPrevious");
            turnPage(-1);
            break;
        case kTagMainScene_BtnNext:
            engine::Log::write("NewMainScene::touchEvent , kTagMainScene_BtnNext");
            turnPage(1);
            break;
        case kTagMainScene_BtnEvent:
            engine::Log::write("NewMainScene::touchEvent , kTagMainScene_BtnEvent");
            // Has to come before awaitedAnswer_ is set, because it resets that field. It also
            // stops the timer of an earlier game choice, which would otherwise fire during this
            // wait and clear it. An answer to that earlier choice is then turned away by
            // mayOpenAnswer() while the events are awaited.
            forgetChoice();
            awaitedAnswer_ = kNewNotify_Event_List;
            enableWaitingDialog(kSpinnerSeconds, {kNewNotify_Event_List}, {NewEventController::getInstance(), false});
            NewEventController::getInstance()->request_GetListEvents();
            break;
        default:
            break;
    }
}

// Frees the lock so that the next tap is accepted, then settles the choice by the code that ended
// the spinner. The release can run the callback set in the constructor, so forgetChoice() may run
// twice, which changes nothing. When the answer itself ends the spinner, awaitedAnswer_ may
// already be clear as the answer reaches mayOpenAnswer(), whose second test then lets it open on a
// plain lobby.
void NewMainScene::onWaitingEnded(int endedBy) {
    gameChoiceLock_.release();
    choiceWaitEnded(endedBy);
    SceneBase::onWaitingEnded(endedBy);
}

// Starts a wait that ends by itself after kGameChoiceSeconds, even if neither spinner nor lock
// reports an end. The old timer is removed first, so a new choice gets its full period and is not
// cut short by the remainder of the previous one.
void NewMainScene::awaitChoice(int gameId) {
    awaitedAnswer_ = answerOfChoice(gameId);
    unschedule(kChoiceWaitKey);
    scheduleOnce([this](float) { forgetChoice(); }, kGameChoiceSeconds, kChoiceWaitKey);
}

// A server notice may arrive before the answer without being a refusal, so it leaves
// awaitedAnswer_ and the timer running: the answer can still open its screen until the timer
// fires. Other endings, such as a time-out, drop the choice at once.
void NewMainScene::choiceWaitEnded(int endedBy) {
    if (endedBy == kNewNotify_ServerMessage) {
        engine::Log::write("NewMainScene: a server notice freed the choice; its answer still opens");
        return;
    }
    forgetChoice();
}

// Clears the code and the timer together, because a timer left behind could end a later wait. It
// can be called with no choice under way, and it does not touch gameChoiceLock_.
void NewMainScene::forgetChoice() {
    awaitedAnswer_ = kNoAnswer;
    unschedule(kChoiceWaitKey);
}

void NewMainScene::turnPage(int step) {
    const long current = pageView_->getCurrentPageIndex();
    // Converted to a signed type because of an empty view: with no pages, pages - 1 has to be -1,
    // while an unsigned size would wrap round to a huge number and let the test below pass.
    const long pages = static_cast<long>(pageView_->getPages().size());
    const long target = current + step;
    // Stops at both ends instead of wrapping round. With three pages the indexes run from 0 to 2,
    // so a step of 1 from page 2 aims at 3 and is dropped. A negative current index means that no
    // page is selected.
    if (current < 0 || target < 0 || target > pages - 1) return;
    pageView_->scrollToPage(target);
}

// Sends the request and shows nothing yet; the overlay opens when kNewNotify_FreeCoinTabs arrives
// and calls showDialogFreeCoin().
void NewMainScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || button->getTag() != kTagMainScene_BtnFreeCoin) return;
    NewGameController::getInstance()->reqeustGetListFreeCoin();
}

void NewMainScene::showDialogFreeCoin() {
    // A repeated answer replaces the overlay instead of stacking a second one. isCovered() looks
    // for this same tag to tell that the player is busy with it.
    removeChildByTag(kTagMainScene_FreeCoin, true);
    FreeCoinScene* overlay = FreeCoinScene::create();
    if (overlay == nullptr) return;
    overlay->setPosition(0.0f, 0.0f);
    addChild(overlay, kZOrderFreeCoin, kTagMainScene_FreeCoin);
}

void NewMainScene::eventMainSetting() {
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_MainSettingBtn(), GAMsg::Action_MainSettingBtn(),
                                                GAMsg::Text_MainSettingBtn());
    if (panelSetting_ != nullptr) panelSetting_->show();
}

void NewMainScene::eventSupport() {
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_SupportBtn(), GAMsg::Action_SupportBtn(),
                                                GAMsg::Text_SupportBtn());
    showDialogSupport();
}

// The language map is loaded first, since both the notice and the icons depend on the language now
// in force. The language's name fills the %s of the notice.
void NewMainScene::onReload() {
    LanguageHelper* language = LanguageHelper::getInstance();
    language->loadLanguageMap();
    LanguageObj* notice = LanguageObj::createWithParamString(kLanguageChangedKey, language->getLanguageName());
    showToast(notice);
    // Gives back the reference that the create call left with this method, once showToast() has
    // returned.
    notice->release();
    reloadListIconGame();
}

// For changes the player asked for by a tap. It hands over the function that builds the scene and
// not a finished scene, so nothing is built at this point.
void NewMainScene::replaceWith(const char* what, engine::Scene* (*build)()) {
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, what, build, slideFromRight());
}

// The counterpart of replaceWith() for changes set off by a server's answer. The different kind
// lets ScreenChange tell the two apart.
void NewMainScene::openAnswered(const char* what, engine::Scene* (*build)()) {
    ScreenChange::ask(ScreenChange::Kind::Answer, what, build, slideFromRight());
}

// Has to agree with the codes in notification(). A further game that has its own data request and
// its own answer needs a case here and in openAnswer(); under the default its spinner would wait
// for the room list's code.
int NewMainScene::answerOfChoice(int gameId) {
    switch (gameId) {
        case SLOT_MACHINE_CMD:
            return kNewNotify_SlotMachine_GetData;
        case MINI_POKER_CMD:
            return kNewNotify_MiniPoker_GetData;
        default:
            return kNewNotify_BoardList;
    }
}

// The answer of the wait still on opens its screen; one whose wait has ended opens it only while the
// player still stays on the plain lobby (otherwise the data is kept for the next visit).
bool NewMainScene::mayOpenAnswer(int answer) {
    if (answer == awaitedAnswer_) {
        // The wait is used up by its first answer. A second copy of the same answer no longer
        // matches and is judged by the test below.
        forgetChoice();
        return true;
    }
    // A late answer needs all three: no other wait, nothing over the lobby and no screen change
    // under way. If the slot machine's wait runs out and the player opens the shop, the data that
    // then arrives opens nothing; on the bare lobby it still would.
    if (awaitedAnswer_ == kNoAnswer && !isCovered() && !ScreenChange::isPending()) return true;
    engine::Log::format("NewMainScene: the late answer %d opens nothing; the player has moved on", answer);
    return false;
}

// Keeps a server notice readable: the answer is stored while the notice is up, and onOkBtnAction()
// opens it afterwards. There is room for one answer, so a later one replaces the earlier.
void NewMainScene::openChoiceAnswer(int answer, engine::Ref* payload) {
    if (!isServerNoticeUp()) {
        openAnswer(answer, payload);
        return;
    }
    engine::Log::format("NewMainScene: the answer %d opens as the server's notice is closed", answer);
    answerAfterNotice_ = answer;
    // The payload is lent for the length of the notification, so a counted reference has to keep
    // it alive until the notice is closed.
    answerAfterNoticePayload_.reset(payload);
}

// The slot machine and Mini Poker open their scenes without the payload. The room list goes to
// SceneBase together with it, so the payload must still be alive when a delayed answer gets here.
void NewMainScene::openAnswer(int answer, engine::Ref* payload) {
    switch (answer) {
        case kNewNotify_SlotMachine_GetData:
            onChangeToSlotMachinetScene();
            break;
        case kNewNotify_MiniPoker_GetData:
            onChangeToMiniPokerScene();
            break;
        default:
            SceneBase::notification(answer, payload);
            break;
    }
}

void NewMainScene::onOkBtnAction(int tag) {
    SceneBase::onOkBtnAction(tag);
    // Closing some other dialog, or a notice with no answer waiting behind it, opens nothing.
    if (tag != kTagError || answerAfterNotice_ == kNoAnswer) return;
    // Moves the answer and its payload into locals and empties the members before opening. A
    // further press of OK then finds nothing to open, and the local reference keeps the payload
    // alive throughout openAnswer().
    const int answer = answerAfterNotice_;
    engine::RefPtr<engine::Ref> payload;
    payload.reset(answerAfterNoticePayload_);
    answerAfterNotice_ = kNoAnswer;
    answerAfterNoticePayload_.reset();
    openAnswer(answer, payload);
}

// A closed dialog stays on the screen with its touches off until the screen goes.
bool NewMainScene::isServerNoticeUp() const {
    const auto* notice = dynamic_cast<const engine::ui::Widget*>(getChildByTag(kTagError));
    return notice != nullptr && notice->isVisible() && notice->isTouchEnabled();
}

// Tells whether something lies over the plain lobby. The shop layers and the free coin overlay
// count by being present. The settings panel is a lasting child of the screen, so it is asked
// whether it is open. Other direct children count when they are visible at the dialog or panel
// depth. The waiting spinner is left out, as otherwise it could block the very answer it is
// waiting for.
bool NewMainScene::isCovered() const {
    for (int layer : {kTagShop, kTagShopFromQuestion, kTagMainScene_FreeCoin}) {
        if (getChildByTag(layer) != nullptr) return true;
    }
    if (panelSetting_ != nullptr && panelSetting_->isOpen()) return true;
    const engine::RefVector<engine::Node>& children = getChildren();
    return std::any_of(children.begin(), children.end(), [](const engine::Node* child) {
        const bool dialogLayer = child->getLocalZOrder() == kZOrderDialog || child->getLocalZOrder() == kZOrderPanel;
        return dialogLayer && child->isVisible() && child->getTag() != kTagWaiting;
    });
}

void NewMainScene::onChangeToGameEventScene() {
    // Takes down the spinner raised by the event button before the change of screen is asked for.
    disableWaitingDialog();
    openAnswered("the events", &NewGameEventScene::scene);
}

void NewMainScene::onChangeToSlotMachinetScene() { openAnswered("the slot machine", &NewSlotMachineScene::scene); }

void NewMainScene::onChangeToMiniPokerScene() { openAnswered("Mini Poker", &NewMiniPokerScene::scene); }

// ---- builders nothing calls ----

void NewMainScene::createAllButtons() {
    // Its buttons belong on the info panel, which this layout never builds.
    if (panelMyInfo_ == nullptr) engine::Log::write("NewMainScene::createAllButtons: no info panel; nothing built");
}

void NewMainScene::createPanelMyInfo() {
    if (panelMyInfo_ == nullptr) engine::Log::write("NewMainScene::createPanelMyInfo: no info panel; nothing built");
}

void NewMainScene::createPanelUserOnline() {
    panelUserOnline_ = PanelUserOnline::create(0, 0);
    panelUserOnline_->setPosition(0.0f, visibleSize.height - panelUserOnline_->getContentSize().height * 5 / 4);
    addChild(panelUserOnline_, 110);
}

void NewMainScene::createLogoGame() {
    engine::Sprite* logo = Main_scene_res::createLogo_gameSprite();
    logo->setScale(1.5f);
    const engine::Size& visible = visibleSize;
    logo->setPosition(visible.width / 2, visible.height - logo->getContentSize().height * 5 / 8);
    // Starts invisible, since the fade begins after the 0.2 s delay and the logo would otherwise
    // show until then. It is fully visible after 0.7 s.
    logo->setOpacity(0);
    logo->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(0.5f)));
    addChild(logo);
}

// Replaces a strip already on the screen. A new view starts with one reference held here: a failed
// init() has to give it up by hand, while a successful one hands it to the autorelease pool and
// leaves addChild() to keep the view. The pointer is reset on failure so that the next call does
// not touch a released view.
void NewMainScene::createGameListView() {
    if (gameListView_ != nullptr) gameListView_->removeFromParent();
    gameListView_ = new GameListView(2);
    if (!gameListView_->init()) {
        gameListView_->release();
        gameListView_ = nullptr;
        return;
    }
    gameListView_->autorelease();
    // Makes this screen the listener, so a tap in the strip takes the same road through
    // afterTouchGameCell() as a tap on a page icon.
    gameListView_->setDelegate(this);
    const engine::Size& visible = visibleSize;
    gameListView_->setPosition(visible.width / 2, visible.height / 2 + Utility::getHeightRatio() * 60);
    addChild(gameListView_, 2);
    gameListView_->reloadData();
}
