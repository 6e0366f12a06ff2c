/*
 * Builds the card table screen and keeps it in step with the room controller. The constructor
 * loads sprite frames and takes the controller, then init() lays out the bars, the seats and the
 * chat panel. Taps become controller requests; the answers come back through notification(), which
 * passes them to handlers that read the player records again and redraw the seat panels. Seat 0 is
 * the player's own, and panels and cards at other seats are found by tags built from the seat
 * number. Card flights and timed steps are tracked in dealFlights and timedSteps, so that a new
 * hand can drop what is still pending.
 */
#include "games/NewGameBoardScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "Controller/LanguageObj.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/BonusMoney.h"
#include "Controller/NewGameCoreController/ChatRoomObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewGameCoreController/ReadyObj.h"
#include "Controller/NewGameCoreController/TimeAutoStartObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/CheckFriendObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/Configure.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/SharedUse.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedInt.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Repeat.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "games/DisplayUserInfoDialog.h"
#include "games/MyChatRemakeLayer.h"
#include "games/MyNewSettingSoundVibrate.h"
#include "games/QuitGameDialog.h"
#include "games/UIAutoStart.h"
#include "shop/ShopScene.h"
#include "ui/Main_scene_res.h"
#include "ui/New_icon_money_res.h"
#include "ui/ParticleManager.h"
#include "ui/UIEffectGold.h"
#include "ui/UIMoney.h"

using ControlEvent = engine::ui::Control::EventType;

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
constexpr const char* kChatSound = "Sound/general/chat_bubble.mp3";
constexpr const char* kBuzzSound = "Sound/general/buzz.mp3";
constexpr const char* kAutoStartKey = "NewGameBoardScene::delayAutoStart";
constexpr const char* kShowAllCardUpKey = "NewGameBoardScene::showAllCardUp";

// Loaded by the constructor, before init() runs, because the layout creates its buttons and
// sprites by frame name and needs the frames in the cache by then.
const char* const kSheets[] = {
    "Emoticon/emoticon_ani.plist", "Friend/Friend.plist", "card/Cards.plist", "Phom/Phom.plist", "Chat/Chat.plist",
    "Rank/NewRank.plist"};
const char* const kUnloadedSounds[] = {
    "Sound/general/chiabai_chiatungla.mp3", "Sound/general/Lose.mp3", "Sound/general/Win.mp3",
    "Sound/general/VaoPhong.mp3",           "Sound/general/buzz.mp3", "Sound/general/chat_bubble.mp3"};
// Dropped by removeTexture() when no second table is counted. A table that is still up draws from
// the same cached images, which is why the count is tested first.
const char* const kTableTextures[] = {
    "Chat/Chat.png",     "card/Cards.png",      "Emoticon/emoticon_ani.png",      "Friend/Friend.png",
    "Phom/Phom.png",     "card/so_bai_den.png", "card/co-ro-chuon-bich(nho).png", "card/co-ro-chuon-bich(large).png",
    "card/so_bai_do.png"};

// Pairs a game id with its title. The Vietnamese text is itself the key handed to
// getTextWithLanguageKey(), so editing a string here changes the lookup and not just the wording.
struct GameTitle {
    int gameId;
    const char* key;
};
const GameTitle kTitles[] = {{6, "Tiến Lên Đếm Lá"},
                             {7, "Tiến Lên Miền Nam"},
                             {8, "Tiến Lên Nhất Ăn Tất"},
                             {9, "Tiến Lên Đếm Lá (NAT)"},
                             {11, "Catte"},
                             {12, "Cào Rùa"},
                             {13, "Cào Cái"},
                             {17, "Ba Đôi"},
                             {101, "Phỏm"}};
constexpr const char* kDefaultTitle = "Mậu Binh";

void playEffect(const char* file) { engine::AudioEngine::getInstance()->playEffect(file); }

PlayerInfoObj* loggedInPlayer() { return NewLoginController::getInstance()->getMyPlayerInfoObj(); }

// Casts a notification's payload to the record its handler expects. A null payload or one of
// another type gives null after a log line, and the callers' if then skips the handler, so a
// malformed notification changes nothing in the handler it was meant for.
template <class Model>
Model* payloadOf(engine::Ref* payload, int code) {
    auto* model = dynamic_cast<Model*>(payload);
    if (model == nullptr) engine::Log::format("NewGameBoardScene: notification %d without its record; ignored", code);
    return model;
}

}  // namespace

// --- Construction and destruction ---

NewGameCoreController* NewGameBoardScene::roomControllerOf(const engine::Node* node) {
    // Walks up from the node itself to the nearest table and takes that table's controller, so a
    // child keeps working with its own table even if the shared instance has changed. A node
    // outside a table, or a null one, falls back to the shared instance, and gets null when there
    // is none.
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (const auto* table = dynamic_cast<const NewGameBoardScene*>(at)) return table->roomController;
    }
    return NewGameCoreController::hasInstance() ? NewGameCoreController::getInstance() : nullptr;
}

// Counts this table among the live ones before loading what tables share. When one table replaces
// another, the new one is built first and the count goes 1, 2, 1; the old table's destructor then
// leaves the shared text, flag and music alone.
NewGameBoardScene::NewGameBoardScene() {
    sceneType = kSceneGameBoard;
    SharedUse::acquire(kSharedUse);
    LanguageHelper::getInstance()->loadTextImage_GameGlobalText();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) frames->addSpriteFramesWithFile(sheet);
    TexturePacker::Main_scene_res::addSpriteFramesToCache();
    TexturePacker::New_icon_money_res::addSpriteFramesToCache();
    Utility::sharedUtility()->setEffectUserWin(true);
    // From here on the table speaks to its room through this member, so the calls below do not
    // depend on what getInstance() returns later.
    roomController.reset(NewGameCoreController::getInstance());
    NewGameController::getInstance()->setIsInGame(true);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic(kTableMusic, true);
}

NewGameBoardScene::~NewGameBoardScene() {
    // Cleared before the count is looked at, so the stored room password goes away even when
    // another table takes over.
    engine::Settings::getInstance()->setString(kPasswordKey, "");
    // A table that replaces this one has loaded the same and set the flag and music already.
    if (!SharedUse::release(kSharedUse)) return;
    LanguageHelper::getInstance()->unloadTextImage_GameGlobalText();
    NewGameController::getInstance()->setIsInGame(false);
    engine::AudioEngine::getInstance()->playBackgroundMusic(kLobbyMusic, false);
}

// The order matters. The title is chosen first because createRemain() draws it; createButton()
// makes bottomBar, from which createTimeLine() takes its height, and the ready button and captions
// that createMyPanel() changes through checkIsHost().
bool NewGameBoardScene::init() {
    if (!SceneBase::init()) return false;
    choseTypeGameTxt();
    createButton();
    createTimeLine();
    createRemain();
    createMyPanel();
    createPanelUser();
    createChatRemake();
    playEffect("Sound/general/VaoPhong.mp3");
    return true;
}

// The auto-start overlay waits for the end of the transition. Notifications that arrive earlier
// are harmless to it, since updateAutoStart() returns while the overlay is null.
void NewGameBoardScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    createAutoStart();
}

void NewGameBoardScene::onLoadSound() {
    engine::Log::write("NewGameBoardScene::onLoadSound");
    SceneBase::onLoadSound();
}

void NewGameBoardScene::onUnloadSound() {
    engine::Log::write("NewGameBoardScene::onUnloadSound");
    SceneBase::onUnloadSound();
    for (const char* sound : kUnloadedSounds) engine::AudioEngine::getInstance()->unloadEffect(sound);
}

void NewGameBoardScene::removeTexture() {
    // The card game's destructor calls this while this table still counts among the live ones.
    if (SharedUse::users(kSharedUse) > 1) return;
    SceneBase::removeTexture();
    for (const char* texture : kTableTextures) engine::TextureCache::getInstance()->removeTextureForKey(texture);
}

void NewGameBoardScene::afterTouchYesNoticeDialog(int tag) { SceneBase::afterTouchYesNoticeDialog(tag); }

void NewGameBoardScene::choseTypeGameTxt() {
    const int gameId = roomController->getGameID();
    const char* key = kDefaultTitle;
    // The ids in the table are distinct, so at most one entry matches. Id 11 gives "Catte", while
    // id 10 has no entry and keeps the default "Mậu Binh".
    for (const GameTitle& title : kTitles) {
        if (title.gameId == gameId) key = title.key;
    }
    gameTitle = getTextWithLanguageKey(key);
}

// --- Layout ---

engine::ui::ControlButton* NewGameBoardScene::makeButton(const std::string& normal, const std::string& pressed,
                                                         int tag) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
        engine::Scale9Sprite::createWithSpriteFrameName(pressed), this, &NewGameBoardScene::touchUpButton);
    // touchUpButton() tells the buttons apart by this tag alone, so a button made without a tag it
    // knows would play the tap sound and do nothing else.
    button->setTag(tag);
    return button;
}

engine::Label* NewGameBoardScene::addCaption(engine::Node* parent, const char* key, float size) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(getTextWithLanguageKey(key), language->getFontBold(), size);
    language->convertLabelKhmer(label);
    // The centre is computed once from the parent's present size. The preferred size must
    // therefore be set before the caption is added: a parent of 179 by 59 puts it at 89.5, 29.5,
    // and a later resize would leave it there.
    const engine::Size box = parent->getContentSize();
    label->setPosition(box.width / 2, box.height / 2);
    parent->addChild(label);
    return label;
}

void NewGameBoardScene::createButton() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    const float r = Utility::getHeightRatio();

    bottomBar = engine::Scale9Sprite::createWithSpriteFrameName("botBG.png");
    bottomBar->setPreferredSize(engine::Size(W, 70));
    bottomBar->setPosition(W / 2, 35);
    addChild(bottomBar, 100);

    readyButton = makeButton("button_square_green.png", "button_square_green_tap.png", kTagReadyButton);
    readyButton->setPreferredSize(engine::Size(179, 59));
    // The lower bar is laid out from both ends, with positions taken from the neighbour placed
    // before. The ready button is 10 from the right edge, and its y, 32 at a height ratio of 1,
    // becomes barY for the other bar buttons.
    readyButton->setPosition(W - readyButton->getContentSize().width / 2 - 10, 35 - 3 * r);
    addChild(readyButton, 101, kTagReadyButton);
    setVisible_BtnReady(false);
    readyLabel = addCaption(readyButton, "Sẵn Sàng", 25);
    cancelReadyLabel = addCaption(readyButton, "Bỏ S.Sàng", 25);
    startLabel = addCaption(readyButton, "Bắt Đầu", 25);
    // The three captions lie on top of one another at the button's centre. This call leaves
    // visible the one that matches readyKind and hides the other two.
    setReadyText(readyKind);
    setVisible_BtnReady(false);
    const float barY = readyButton->getPositionY();

    betButton = makeButton("button_square_blue.png", "button_square_blue_tap.png", kTagBetButton);
    betButton->setPreferredSize(engine::Size(179, 57));
    // Sits 5 to the left of the ready button. With W = 960 and both buttons 179 wide, the ready
    // button's centre is at 860.5 and this one's at 860.5 - 89.5 - 89.5 - 5 = 676.5.
    betButton->setPosition(readyButton->getPositionX() - readyButton->getContentSize().width / 2 -
                               betButton->getContentSize().width / 2 - 5,
                           barY);
    betButtonLabel = addCaption(betButton, "Cài đặt", 25);
    betButton->setVisible(false);
    addChild(betButton, 101, kTagBetButton);

    menuButton = makeButton(getPathBoardListNormal(), getPathBoardListHighlight(), kTagMenuButton);
    const engine::Size menu = menuButton->getContentSize();
    menuButton->setPosition(menu.width / 2 + 10, H - menu.height / 2 - 10 * r);
    // Hidden, yet still needed for the layout: the leave button takes its exact position, and the
    // sound toggle is placed from its position and width.
    menuButton->setVisible(false);
    engine::Sprite* menuIcon = engine::Sprite::createWithSpriteFrameName("button_icon_menu.png");
    menuIcon->setPosition(menu.width / 2, menu.height / 2);
    menuButton->addChild(menuIcon);
    addChild(menuButton, 100, kTagMenuButton);

    leaveButton = makeButton("menuicon_back.png", "button_back_press.png", kTagLeaveButton);
    leaveButton->setPosition(menuButton->getPosition());
    addChild(leaveButton, 100, kTagLeaveButton);

    if (MyNewSettingSoundVibrate* toggle = MyNewSettingSoundVibrate::create()) {
        // Half the toggle's height, as the table has always placed it.
        toggle->setPosition(menuButton->getPositionX() + menu.width / 2 + toggle->getContentSize().height / 2 + 15,
                            menuButton->getPositionY());
        addChild(toggle, 100);
    }

    chatButton = makeButton("Board_chat.png", "Board_chat_tap.png", kTagChatButton);
    chatButton->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName("Board_chat_disable.png"),
                                            engine::ui::Control::State::Disabled);
    chatButton->setPreferredSize(engine::Size(57, 57));
    chatButton->setPosition(chatButton->getContentSize().width / 2 + 10, barY);
    addChild(chatButton, 102, kTagChatButton);

    buzzButton = makeButton("Board_buzz.png", "Board_buzz-tap.png", kTagBuzzButton);
    buzzButton->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName("button_buzz_disable.png"),
                                            engine::ui::Control::State::Disabled);
    buzzButton->setPreferredSize(engine::Size(100, 57));
    // The left group runs chat, buzz, shop. With widths 57, 100 and 290 the centres come to 38.5,
    // 129 and 334, which leaves gaps of 12 and 10 between the buttons; changing one width moves
    // those after it.
    buzzButton->setPosition(chatButton->getPositionX() + chatButton->getContentSize().width / 2 +
                                buzzButton->getContentSize().width / 2 + 12,
                            barY);
    addChild(buzzButton, 102, kTagBuzzButton);

    shopButton = makeButton("Board_mcoin.png", "Board_mcoin_tap.png", kTagShopButton);
    shopButton->setPreferredSize(engine::Size(290, 57));
    shopButton->setPosition(buzzButton->getPositionX() + buzzButton->getContentSize().width / 2 +
                                shopButton->getContentSize().width / 2 + 10,
                            barY);
    addChild(shopButton, 102, kTagShopButton);
    setBtnMoney();

    const bool gold = roomController->getMoneyType() == FREE_MONEY;
    moneyIcon = engine::Sprite::createWithSpriteFrameName(gold ? TexturePacker::New_icon_money_res::icon_gold_new
                                                               : TexturePacker::New_icon_money_res::icon_chip_new);
    moneyIcon->setPosition(moneyIcon->getContentSize().width / 2 + 10, shopButton->getContentSize().height / 2);
    shopButton->addChild(moneyIcon);

    // The controller may have no record of the player yet. The balance then starts at 0 and is put
    // right by a later update.
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    goldEffect = new UIEffectGold(me != nullptr ? me->getMoney() : 0);
    goldEffect->init();
    // Created with new, so this object owns one reference. autorelease() hands it to the pool, and
    // addChild() below takes the reference that keeps it alive, so no release is needed in the
    // destructor.
    goldEffect->autorelease();
    goldEffect->setDelegate(this);
    shopButton->addChild(goldEffect, 0);
    placeGoldEffect();
    checkStateBuzzButton();
}

// Puts the balance 10 to the right of the money icon. Half the effect's own width goes into the
// sum, so the call has to be repeated once the number, and with it the width, has changed, as
// endGoldEffect() does.
void NewGameBoardScene::placeGoldEffect() {
    goldEffect->setPosition(
        moneyIcon->getPositionX() + moneyIcon->getContentSize().width / 2 + goldEffect->getContentSize().width / 2 + 10,
        moneyIcon->getPositionY());
}

void NewGameBoardScene::createTimeLine() {
    timeLine = engine::Sprite::createWithSpriteFrameName("time_banthan.png");
    timeLine->setVisible(false);
    // The 35 is half the height of the 70 high bottom bar, so the line lies 4 scaled units below
    // the bar's upper edge.
    timeLine->setPosition(timeLine->getContentSize().width / 2,
                          bottomBar->getPositionY() + 35 - 4 * Utility::getHeightRatio());
    addChild(timeLine, 101);
    timeLineProgress = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("time_banthan2.png"));
    timeLineProgress->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint x of 0 together with a change rate of (1, 0) makes the bar fill along its width
    // from the left end, at full height throughout.
    timeLineProgress->setMidpoint(engine::Vec2(0.0f, 0.0f));
    timeLineProgress->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    const engine::Size line = timeLine->getContentSize();
    timeLineProgress->setPosition(line.width / 2, line.height / 2);
    timeLine->addChild(timeLineProgress);
}

void NewGameBoardScene::createRemain() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    const float r = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();

    engine::Sprite* background = engine::Sprite::create("Global/newbgwin.png");
    const engine::Size image = background->getContentSize();
    // Width and height are scaled separately, so the image fills the screen and may be stretched:
    // 480 by 320 on a 960 by 640 screen gives 2 and 2. The test keeps an image without a size from
    // causing a division by zero.
    if (image.width > 0 && image.height > 0) background->setScale(W / image.width, H / image.height);
    background->setPosition(W / 2, H / 2);
    addChild(background, 0);

    const bool gold = roomController->getMoneyType() == FREE_MONEY;
    tableSprite = engine::Scale9Sprite::create(gold ? "Global/game_table_red.png" : "Global/game_table_green.png");
    tableSprite->setPosition(W / 2, H / 2);
    // Same z-order as the background, so the table is drawn over it because it is added later. The
    // bars made earlier by createButton() have an order of 100 or more and stay on top.
    addChild(tableSprite, 0);

    engine::Label* title = engine::Label::createWithTTF(gameTitle, language->getFontBold(), 30);
    language->convertLabelKhmer(title);
    title->setColor(engine::Color3B::WHITE);
    title->setOpacity(60);
    const engine::Size table = tableSprite->getContentSize();
    title->setPosition(table.width / 2, table.height / 2 + title->getContentSize().height / 2);
    tableSprite->addChild(title);

    engine::Node* infoBox = engine::Node::create();
    infoBox->setContentSize(engine::Size(165, 103 * r));
    infoBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Half the box's width and height are taken off, so the box, anchored at its middle, fits
    // exactly into the top right corner.
    infoBox->setPosition(W - 165.0f / 2, H - 103 * r / 2);
    addChild(infoBox, 0);
    const engine::Size box = infoBox->getContentSize();
    const engine::Color3B captionColour(166, 124, 0);
    tableNumberLabel = engine::Label::createWithTTF(getTextWithLanguageKey("Bàn %i"), language->getFontBold(), 20);
    language->convertLabelKhmer(tableNumberLabel);
    tableNumberLabel->setColor(captionColour);
    const engine::Size number = tableNumberLabel->getContentSize();
    // The label is measured with its %i still in the text and is hidden here. The info label and
    // the bet below it take their height from this position, so it matters even while the number
    // is not shown.
    tableNumberLabel->setPosition(box.width - number.width / 2 - 10, box.height - number.height / 2 - 5 * r);
    tableNumberLabel->setVisible(false);
    infoBox->addChild(tableNumberLabel);
    tableInfoLabel = engine::Label::createWithTTF("", language->getFontBold(), 20);
    language->convertLabelKhmer(tableInfoLabel);
    tableInfoLabel->setColor(captionColour);
    tableInfoLabel->setPosition(tableInfoLabel->getContentSize().width / 2, tableNumberLabel->getPositionY());
    tableInfoLabel->setVisible(false);
    infoBox->addChild(tableInfoLabel);

    roomBetMoney = new UIMoney();
    roomBetMoney->init(Utility::convertGold(roomController->getRoomMoney(), true), 25);
    roomBetMoney->autorelease();
    const engine::Size bet = roomBetMoney->getContentSize();
    roomBetMoney->setPosition(box.width - bet.width / 2 - 17, tableInfoLabel->getPositionY() - bet.height);
    infoBox->addChild(roomBetMoney);
}

// The returned panel belongs to the autorelease pool. The caller has to add it to a parent during
// the same frame, or it is freed when the pool is emptied.
UIPanelUser* NewGameBoardScene::createPanelUser(bool isOtherSeat) {
    auto* panel = new UIPanelUser(isOtherSeat);
    panel->autorelease();
    return panel;
}

// Names the side of a panel that faces the middle of the table. placePanels() puts seat 1 at the
// top, 2 and 4 on the right, 3 and 5 on the left, so these cases must change together with the
// places there.
UIPanelUser::TypePos NewGameBoardScene::sideOfSeat(int seat) {
    switch (seat) {
        case 1:
            return UIPanelUser::kPosBelow;
        case 2:
        case 4:
            return UIPanelUser::kPosLeft;
        case 3:
        case 5:
            return UIPanelUser::kPosRight;
        default:
            return UIPanelUser::kPosAbove;
    }
}

// Works without a player record by falling back to neutral values. The panel is blanked again at
// once by reset(), and the name and balance appear when receiveUpdateUser() fills it. It has to be
// assigned before checkIsHost(), which hides parts of it.
void NewGameBoardScene::createMyPanel() {
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    const bool owner = me != nullptr && me->getIsOwner();
    const bool ready = me != nullptr && me->getIsReady();
    myPanel = createPanelUser(false);
    myPanel->init();
    myPanel->initProperty("", me != nullptr ? me->getMoney() : 0, me != nullptr ? me->getAvatar() : "", owner, false,
                          ready, true, UIPanelUser::kPosAbove, 0, "", 0);
    // The panel's size is known after init(), so the position comes after it. The 70 lifts the
    // panel clear of the bottom bar, and the extra size leaves room for what hangs below the
    // panel.
    myPanel->setPosition(visibleSize.width / 2, myPanel->getContentSize().height / 2 + myPanel->getExtraBotSize() +
                                                    70 * Utility::getHeightRatio());
    myPanel->reset("", 0, "", false, false, false, true, UIPanelUser::kPosAbove, 0, "", 0);
    myPanel->addTargetWithActionForControlEvents(this, &NewGameBoardScene::touchUpPanel, ControlEvent::TouchUpInside);
    addChild(myPanel, 1001);
    checkIsHost(owner);
}

void NewGameBoardScene::createPanelUser() {
    for (int seat = 1; seat < maxPlayers; ++seat) {
        UIPanelUser* panel = createPanelUser(true);
        panel->init();
        panel->initProperty("", 0, "Avatar.png", false, false, true, true, sideOfSeat(seat), 0, "", 0);
        panel->addTargetWithActionForControlEvents(this, &NewGameBoardScene::touchUpPanel, ControlEvent::TouchUpInside);
        panel->reset("", 0, "", false, false, false, true, UIPanelUser::kPosAbove, 0, "", 0);
        // The tag seat * kSeatTagStep is how getPanelAtSeat() finds the panel and how
        // touchUpPanel() gets the seat back. Cards at a seat use the tags just above it, up to
        // kCardsPerSeat, so the step must be larger than that number or a card would share the
        // next seat's tag.
        addChild(panel, 101, seat * kSeatTagStep);
    }
    // Called after the loop because it measures the panel of the last seat.
    placePanels();
}

// Places the other players' panels, using the last seat's size for all of them. Nothing is moved
// if that panel does not exist yet.
void NewGameBoardScene::placePanels() {
    UIPanelUser* last = getPanelAtSeat(maxPlayers - 1);
    if (last == nullptr) return;
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    const float r = Utility::getHeightRatio();
    const float w = last->getContentSize().width;
    const float h = last->getContentSize().height;
    const float e = last->getExtraBotSize();
    const engine::Vec2 right(W - w / 2 - 20, H / 2 + 50 * r);
    const engine::Vec2 left(w / 2 + 20, H / 2 + 50 * r);
    std::vector<engine::Vec2> places;
    // No game plays at five seats; a five-seat table takes the first places of the six-seat one.
    if (maxPlayers >= 5) {
        // Seats 2 and 4 share the right side and 3 and 5 the left, the higher number above. With a
        // 960 by 640 screen, w = 100, h = 120 and e = 20 the centres are (480, 570), (890, 260),
        // (70, 260), (890, 400) and (70, 400).
        places = {{W / 2, H - (h / 2 + 10)},
                  {W - w / 2 - 20, H / 2 - h / 2},
                  {w / 2 + 20, H / 2 - h / 2},
                  {W - w / 2 - 20, H / 2 + h / 2 + e},
                  {w / 2 + 20, H / 2 + h / 2 + e}};
    } else {
        // Filled from the front, so a two-seat table uses the first place and the opponent sits
        // opposite, at the top centre.
        places = {{W / 2, H - (h / 2 + 25) * r}, right, left};
    }
    // The second condition keeps the index inside the list: with more seats than places, the
    // panels left over stay where they are.
    for (int seat = 1; seat < maxPlayers && static_cast<size_t>(seat) <= places.size(); ++seat) {
        getPanelAtSeat(seat)->setPosition(places[static_cast<size_t>(seat) - 1]);
    }
}

// Serves both the layout and the chat button. init() calls it first, which builds the panel and
// sends it out of sight; a tap later finds the panel by its tag and brings it up, so its content
// is kept between openings.
void NewGameBoardScene::createChatRemake() {
    if (auto* panel = dynamic_cast<MyChatRemakeLayer*>(getChildByTag(kTagChatPanel))) {
        panel->displayAction();
        return;
    }
    MyChatRemakeLayer* panel = MyChatRemakeLayer::create();
    if (panel == nullptr) return;
    panel->disAppearAction();
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(panel, 1003, kTagChatPanel);
}

UIPanelUser* NewGameBoardScene::getPanelAtSeat(int seat) const {
    // The own panel is held in a member and not looked up by tag. Seats outside 0 to maxPlayers -
    // 1, such as the negative seat of a player who is not on screen, give null, and callers rely
    // on that instead of checking the range themselves.
    if (seat == 0) return myPanel;
    if (seat < 1 || seat >= maxPlayers) return nullptr;
    return dynamic_cast<UIPanelUser*>(getChildByTag(seat * kSeatTagStep));
}

// --- Buttons, seats and keys ---

void NewGameBoardScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // The buzz button makes no tap sound, because the buzz has a sound of its own that
    // receiveBuzzRoom() plays when the notification comes in.
    if (tag != kTagBuzzButton) playEffect(kTapSound);
    switch (tag) {
        case kTagMenuButton:
            eventMenuButton();
            break;
        case kTagShopButton:
            eventNapCoinButton();
            break;
        case kTagReadyButton:
            eventReadyButton();
            break;
        case kTagLeaveButton:
            eventBackButton();
            break;
        case kTagBetButton:
            eventBetButton();
            break;
        case kTagChatButton:
            eventChatButton();
            break;
        case kTagBuzzButton:
            eventBuzzButton();
            break;
        default:
            break;
    }
}

void NewGameBoardScene::eventMenuButton() { createPanelMenu(); }

void NewGameBoardScene::eventBetButton() { createGoldbetPanel(false); }

void NewGameBoardScene::eventChatButton() { createChatRemake(); }

void NewGameBoardScene::eventBuzzButton() { roomController->request_Buzz(); }

void NewGameBoardScene::eventBackButton() {
    // leaveAnswered is tested first, so once the room list has arrived the lock is not even taken.
    // Until then the lock keeps repeated taps, or a tap followed by the back key, from sending a
    // second leave request.
    if (leaveAnswered || !leaveLock.acquire()) {
        engine::Log::write("NewGameBoardScene: the leave request is already out");
        return;
    }
    roomController->request_LeaveRoom();
}

// To be called just before a request goes out, and the request is to be dropped on false. The lock
// is given back by endActionIfOwn() or endActionIfOwnSeat() when the answer concerns this player.
bool NewGameBoardScene::beginAction() {
    if (actionLock.acquire()) return true;
    engine::Log::write("NewGameBoardScene: an action is still unanswered; nothing sent");
    return false;
}

// Answers about other players pass through here too and must not free the lock, since the player's
// own request is still open. A user id that matches nobody at the table is logged, as it could be
// an answer that was meant to free it.
void NewGameBoardScene::endActionIfOwn(int userId, int code) {
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    if (me != nullptr && userId == me->getUserID()) {
        actionLock.release();
    } else if (roomController->getPlayerWithID(userId) == nullptr) {
        engine::Log::format("NewGameBoardScene: answer %d names no player at the table (%d); no lock freed", code,
                            userId);
    }
}

// The same rule for answers that carry a display seat instead of a user id: seat 0 is the player's
// own.
void NewGameBoardScene::endActionIfOwnSeat(int seat, int code) {
    if (seat == 0) {
        actionLock.release();
    } else if (roomController->getPlayerAtSeat(seat) == nullptr) {
        engine::Log::format("NewGameBoardScene: answer %d names no seated player (seat %d); no lock freed", code, seat);
    }
}

void NewGameBoardScene::eventNapCoinButton() {
    ShopScene* shop = ShopScene::create();
    if (shop == nullptr) return;
    // Starts one window width to the right, just off the screen, and slides to 0 over the table,
    // which stays in place underneath.
    shop->setPosition(engine::Director::getInstance()->getWinSize().width, 0.0f);
    shop->runAction(engine::MoveTo::create(kShopSlideSeconds, engine::Vec2(0.0f, 0.0f)));
    addChild(shop, kZOrderShop, kTagShop);
}

void NewGameBoardScene::eventReadyButton() {
    playEffect(kTapSound);
    // What the button sends depends on readyKind, the same value that selects its caption, so the
    // request matches the text the player tapped.
    switch (readyKind) {
        case kReady:
            roomController->request_Ready(true);
            break;
        case kCancelReady:
            roomController->request_Ready(false);
            break;
        case kStart:
            roomController->request_StartGame();
            break;
        default:
            break;
    }
}

void NewGameBoardScene::touchUpPanel(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playEffect(kTapSound);
    auto* panel = dynamic_cast<UIPanelUser*>(sender);
    if (panel == nullptr) return;
    // Undoes the tag given in createPanelUser(): the tag seat * kSeatTagStep divides back to the
    // seat.
    const int seat = panel->getTag() / kSeatTagStep;
    PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    if (player != nullptr) {
        engine::Log::format("NewGameBoardScene::touchUpPanel ,pPlayerModel != NULL , seat : %d ", seat);
    }
    if (seat == 0) return;
    // A free place is an invitation: unless the panel is locked, the friends list for this room is
    // requested. A record with an empty name counts as a free place as well.
    if (player == nullptr || player->getUserName().empty()) {
        if (!panel->isLock()) {
            playEffect(kTapSound);
            NewPlayerController::getInstance()->request_InviteListFriends(*roomController);
        }
        return;
    }
    panel->hasTurnEffect();
    // The user dialog does not open here. It opens when the answer reaches receiveCheckFriend(),
    // so that it shows the current friend state.
    NewPlayerController::getInstance()->request_CheckFriend(player->getUserID());
}

void NewGameBoardScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    engine::Log::write("NewGameBoardScene::onKeyReleased");
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    // The back key closes one thing at a time: a visible chat panel first, then the user dialog,
    // and with neither open it asks to leave the table. A hidden chat panel is still a child,
    // hence the visibility test.
    auto* chat = dynamic_cast<MyChatRemakeLayer*>(getChildByTag(kTagChatPanel));
    if (chat != nullptr && chat->isVisible()) {
        chat->disAppearAction();
        return;
    }
    if (engine::Node* info = getChildByTag(kTagUserInfo)) {
        info->removeFromParentAndCleanup(true);
        return;
    }
    eventBackButton();
}

// --- Notifications ---

void NewGameBoardScene::notification(int code, engine::Ref* payload) {
    engine::Log::format("NewGameBoardScene::notification tag : %d", code);
    SceneBase::notification(code, payload);
    switch (code) {
        case kNewNotify_BoardList:
            // The room list is the answer to leaving. The flag is not reset in this class's
            // handlers, so after it the leave button and the back key send nothing more.
            leaveAnswered = true;
            break;
        case kNewNotify_GameBoard_Chat:
            if (auto* chat = payloadOf<ChatRoomObj>(payload, code)) receiveChat(chat);
            break;
        case kNewNotify_GameBoard_Emoticon:
            if (auto* chat = payloadOf<ChatRoomObj>(payload, code)) receiveChatEmticon(chat);
            break;
        case kNewNotify_GameBoard_Ready:
            if (auto* ready = payloadOf<ReadyObj>(payload, code)) receiveReady(ready);
            break;
        case kNewNotify_GameBoard_UpdateMoney:
            if (auto* update = payloadOf<UpdateGoldInGameObj>(payload, code)) receiveUpdateGold(update);
            break;
        case kNewNotify_GameBoard_Buzz:
            if (auto* buzz = payloadOf<ChatRoomObj>(payload, code)) receiveBuzzRoom(buzz);
            break;
        case kNewNotify_GameBoard_TimeAutoStart: {
            // The payload is not used; the countdown is in the controller's record. It gives the
            // delay here, and delayAutoStart() reads the record anew when the delay is over, so a
            // value that changed meanwhile is the one shown.
            const TimeAutoStartObj* countdown = roomController->getTimeAutoStartObj();
            const float delay = countdown != nullptr ? static_cast<float>(countdown->getTimeDelay()) : 0.0f;
            scheduleOnce([this](float dt) { delayAutoStart(dt); }, delay, kAutoStartKey);
            break;
        }
        case kNewNotify_GameBoard_UpdateUser:
            engine::Log::write("NewGameBoardScene::notification , kNewNotify_GameBoard_UpdateUser");
            receiveUpdateUser();
            break;
        case kNewNotify_GameBoard_JoinGamePlaying:
            receivePlayerJoinGame();
            break;
        case kNewNotify_GameBoard_ReloadAvatar:
            reloadAvatar();
            break;
        case kCodeIconAward:
            receiveIconAwar();
            break;
        case kNewNotify_GameBoard_Continue:
            playEffect("Sound/general/VanMoi.mp3");
            eventContinueButton();
            break;
        case kNewNotify_Player_CheckFriend:
            if (auto* checked = payloadOf<CheckFriendObj>(payload, code)) receiveCheckFriend(*checked);
            break;
        default:
            break;
    }
}

void NewGameBoardScene::receiveChat(ChatRoomObj* chat) {
    playEffect(kChatSound);
    // A sender without a panel gives null here, and the message then leaves just the sound.
    if (UIPanelUser* panel = getPanelAtSeat(roomController->getSeatWithID(chat->getUserID()))) {
        panel->setContentChat(chat->getChatContent().c_str(), static_cast<float>(chat->getTimeShowChat()));
    }
}

void NewGameBoardScene::receiveChatEmticon(ChatRoomObj* chat) {
    playEffect(kChatSound);
    const int seat = roomController->getSeatWithID(chat->getUserID());
    if (UIPanelUser* panel = getPanelAtSeat(seat)) {
        panel->setEmoticonChat(chat->getEmoticonID(), static_cast<float>(chat->getTimeShowChat()));
    }
    // The player's own emoticon has arrived, so the chat panel it was picked from is closed.
    // Emoticons of others leave an open panel alone.
    if (seat != 0) return;
    if (auto* panel = dynamic_cast<MyChatRemakeLayer*>(getChildByTag(kTagChatPanel))) panel->disAppearAction();
}

void NewGameBoardScene::receiveReady(ReadyObj* ready) {
    const int seat = roomController->getSeatWithID(ready->getUserID());
    PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    if (player == nullptr) return;
    if (seat != 0) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) panel->setReady(ready->getIsReady());
        return;
    }
    // The own seat shows its state on the button and not as a mark on the panel. checkIsHost()
    // resets the caption, so restoreReadyKind() has to come last: for a guest who is ready it goes
    // from kReady to kCancelReady.
    myPanel->setReady(false);
    checkIsHost(player->getIsOwner());
    restoreReadyKind(player->getIsOwner(), ready->getIsReady());
}

void NewGameBoardScene::restoreReadyKind(bool isOwner, bool isReady) {
    // The owner gets the start caption whatever isReady says. For a guest the caption names the
    // next step: ready gives "cancel", not ready gives "ready".
    setReadyText(isOwner ? kStart : (isReady ? kCancelReady : kReady));
}

// The room controller took the total when its answer arrived (NewGameCoreController::takeTotal):
// this shows the change and the balance the seat's record holds now, which a newer total may have
// replaced since, and writes none.
void NewGameBoardScene::receiveUpdateGold(UpdateGoldInGameObj* update) {
    // Without a total there is no balance to show, so the whole update is passed over, including
    // the change.
    if (!update->hasTotalMoney()) return;
    const int seat = roomController->getSeatWithID(update->getUserID());
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (player == nullptr || panel == nullptr) return;
    const LanguageObj* text = update->getMsg();
    panel->setGoldResult_NEW(BonusMoney::create(seat, update->getMoney(), text != nullptr ? text->getString() : ""));
    panel->setGold(player->getMoney());
    if (seat == 0) countOwnBalance();
}

void NewGameBoardScene::countOwnBalance() {
    if (const PlayerInfoObj* me = roomController->getMyPlayerInfoObj()) goldEffect->countTo(me->getMoney());
}

void NewGameBoardScene::receiveBuzzRoom(ChatRoomObj* buzz) {
    const PlayerInfoObj* sender = roomController->getPlayerWithID(buzz->getUserID());
    const std::string name = sender != nullptr ? sender->getUserName() : "";
    // One buzz frame at a time: a new buzz removes the frame of the last one if it is still up.
    removeChildByTag(kTagBuzzFrame);

    const float ratio = Utility::getHeightRatio();
    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("buzz_frame.png");
    frame->setPosition(visibleSize.width / 2, visibleSize.height / 2 + 70 * ratio);
    addChild(frame, 1003, kTagBuzzFrame);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* nameLabel = engine::Label::createWithTTF(name, language->getFontBold(), 25);
    language->convertLabelKhmer(nameLabel);
    nameLabel->setColor(engine::Color3B(248, 203, 0));
    engine::Label* textLabel = engine::Label::createWithTTF(buzz->getChatContent(), "fonts/Roboto-Regular.ttf", 30);
    language->convertLabelKhmer(textLabel);
    const engine::Size nameSize = nameLabel->getContentSize();
    const engine::Size textSize = textLabel->getContentSize();
    // Fits both lines plus a margin of 20. A name of 80 by 30 over a text of 200 by 36 gives a
    // frame of 220 by 86, with the text centred at (110, 23) and the name at (50, 61).
    frame->setPreferredSize(engine::Size(std::trunc(std::max(nameSize.width, textSize.width) + 20),
                                         std::trunc(nameSize.height + textSize.height + 20)));
    textLabel->setPosition(textSize.width / 2 + 10, textSize.height / 2 + 5);
    nameLabel->setPosition(nameSize.width / 2 + 10,
                           textLabel->getPositionY() + textSize.height / 2 + nameSize.height / 2 + 5);
    frame->addChild(textLabel, 100);
    frame->addChild(nameLabel, 100);

    const float x = frame->getPositionX();
    const float y0 = std::trunc(frame->getPositionY());
    engine::FiniteTimeAction* shake = engine::Sequence::create(engine::MoveTo::create(0.1f, engine::Vec2(x, y0 + 10)),
                                                               engine::MoveTo::create(0.1f, engine::Vec2(x, y0 - 10)));
    frame->runAction(engine::Repeat::create(shake, 3));
    // Runs alongside the shake and is timed to it: three shakes of 0.2 seconds end at 0.6, then
    // the frame returns to its height in 0.1, rests for 1.5 and is removed after 2.2 seconds.
    // Changing the shake's length or count means changing the 0.6 too.
    frame->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.6f), engine::MoveTo::create(0.1f, engine::Vec2(x, y0)),
                                 engine::DelayTime::create(1.5f),
                                 engine::CallFuncN::create([this](engine::Node* node) { afterEffectBuzz(node); })));

    playEffect(kBuzzSound);
    PhoneHelper::sharedInstace()->vibrate("1000");
}

void NewGameBoardScene::afterEffectBuzz(engine::Node* frame) {
    // Removes the node the action ran on and does not look for the tag, so it cannot take away the
    // frame of a later buzz.
    if (frame != nullptr) frame->removeFromParentAndCleanup(true);
}

void NewGameBoardScene::reloadAvatar() {
    engine::Log::write("NewGameBoardScene::reloadAvatar");
    for (int seat = 0; seat < maxPlayers; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (player == nullptr || panel == nullptr) continue;
        engine::Log::format("reloadAvatar[%d] , user_name : %s , avatar : %s", seat, player->getUserName().c_str(),
                            player->getAvatar().c_str());
        panel->reloadAvatar(player->getAvatar());
    }
}

void NewGameBoardScene::receiveCheckFriend(const CheckFriendObj& checked) {
    PlayerInfoObj* player = roomController->getPlayerWithID(checked.getFriendID());
    if (player == nullptr) return;
    // Stored in the record before the dialog is made, because showUserInfo() builds the dialog
    // from that same record.
    player->setIsFriend(checked.getIsFriend());
    const int seat = roomController->getSeatWithID(checked.getFriendID());
    if (seat < 0) {
        engine::Log::format("NewGameBoardScene: player %d has no seat on screen; nothing to show",
                            checked.getFriendID());
        return;
    }
    showUserInfo(seat);
}

void NewGameBoardScene::showUserInfo(int seat) {
    if (seat == 0 || getPanelAtSeat(seat) == nullptr) return;
    PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    if (player == nullptr) return;
    // Removes a dialog that is still open, so checking a second player replaces the first one's
    // dialog instead of stacking on it.
    removeChildByTag(kTagUserInfo);
    DisplayUserInfoDialog* dialog = DisplayUserInfoDialog::create(player, roomController->getMoneyType());
    if (dialog == nullptr) return;
    dialog->callbackKick = [this](int userId) { afterKickFriend(userId); };
    dialog->callbackChangeHost = [this](int userId) { afterChangeHost(userId); };
    dialog->callbackReport = [this](int userId) { afterReportUser(userId); };
    addChild(dialog, 1003, kTagUserInfo);
    dialog->setPosition(visibleSize.width / 2, visibleSize.height / 2);
}

void NewGameBoardScene::receiveIconAwar() { engine::Log::write("NewGameBoardScene::receiveIconAwar"); }

void NewGameBoardScene::afterChangeHost(int userId) {
    engine::Log::format("NewGameBoardScene::afterChangeHost , userID : %d", userId);
}

void NewGameBoardScene::afterReportUser(int userId) {
    engine::Log::format("NewGameBoardScene::afterReportUser , userID : %d", userId);
}

void NewGameBoardScene::onUpdateGold() {
    const PlayerInfoObj* me = loggedInPlayer();
    // The logged-in player's record may hold the other kind of money. Its balance is shown just
    // when the kind matches the table's, so that a chip balance does not appear at a gold table.
    if (me == nullptr || me->getMoneyType() != roomController->getMoneyType()) return;
    goldEffect->setTotalMoney(me->getMoney());
    myPanel->setGold(me->getMoney());
}

// --- The ready button and the automatic start ---

void NewGameBoardScene::setReadyText(kTypeReady kind) {
    engine::Log::format("NewGameBoardScene::setReadyText : %d", kind);
    // Caption and action are tied together here: eventReadyButton() decides by this value, so the
    // kind should be changed through this method and not by switching labels.
    readyKind = kind;
    readyLabel->setVisible(kind == kReady);
    cancelReadyLabel->setVisible(kind == kCancelReady);
    startLabel->setVisible(kind == kStart);
}

// Resets the button and the own panel to the state between hands. For a guest the button is
// hidden; for the owner its visibility is left as it was. The caption goes back to kReady or
// kStart, so a caller that knows the ready state calls restoreReadyKind() afterwards.
void NewGameBoardScene::checkIsHost(bool isOwner) {
    if (isOwner) {
        setReadyText(kStart);
        myPanel->setPanelGoldbetVisible(false);
    } else {
        setVisible_BtnReady(false);
        setReadyText(kReady);
    }
    myPanel->setPanelResultVisible(false);
}

void NewGameBoardScene::setVisible_BtnReady(bool visible) { readyButton->setVisible(visible); }

void NewGameBoardScene::createAutoStart() {
    engine::Log::write("NewGameBoardScene::createAutoStart");
    auto* overlay = new UIAutoStart();
    if (!overlay->init()) {
        // The overlay has not been given to the autorelease pool yet, so the single reference from
        // new has to be released here. After autorelease() the same call would be one release too
        // many.
        overlay->release();
        return;
    }
    overlay->autorelease();
    autoStart = overlay;
    // One and a half times its own height above the middle: with a screen height of 640 and an
    // overlay 60 high, y is 320 + 90 = 410.
    autoStart->setPosition(visibleSize.width / 2, visibleSize.height / 2 + 3 * autoStart->getContentSize().height / 2);
    addChild(autoStart, 100);
    updateAutoStart(true, 0);
}

void NewGameBoardScene::updateAutoStart(bool show, int seconds) {
    if (autoStart == nullptr) return;
    if (show) {
        showAutoStart(seconds);
    } else {
        autoStart->hide();
    }
}

void NewGameBoardScene::showAutoStart(int seconds) {
    // Zero stands for "no countdown" and shows the text that asks to wait for more players;
    // another value shows the text that a hand is about to start, with the seconds.
    if (seconds == 0) {
        autoStart->show(getTextWithLanguageKey("Vui lòng chờ thêm người vào chơi"), 0);
    } else {
        autoStart->show(getTextWithLanguageKey("Ván chơi sẽ bắt đầu sau"), seconds);
    }
}

void NewGameBoardScene::delayAutoStart(float /*dt*/) {
    const TimeAutoStartObj* countdown = roomController->getTimeAutoStartObj();
    // If the record has gone since the timer was set, 0 is passed and the waiting text appears.
    updateAutoStart(true, countdown != nullptr ? countdown->getTimeCountDown() : 0);
}

void NewGameBoardScene::addSpacePortEffect(int seat) {
    engine::ParticleSystem* effect = ParticleManager::getInstance()->createSpacePort();
    playEffect("Sound/general/GoodHand.mp3");
    if (effect == nullptr) return;
    addChild(effect, 1003);
    const UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    const engine::Vec2 P = panel->getPosition();
    const engine::Size p = panel->getContentSize();
    const engine::Size e = effect->getContentSize();
    // The effect goes beside the panel, towards the middle of the table, by the same grouping of
    // seats as sideOfSeat(). At the own seat it lies on the panel itself.
    switch (seat) {
        case 0:
            effect->setPosition(P);
            break;
        case 1:
            effect->setPosition(P.x, P.y - p.height / 2 - e.height / 2 - 45 * Utility::getHeightRatio());
            break;
        case 2:
        case 4:
            effect->setPosition(P.x - p.width / 2 - e.width / 2 - 20, P.y - e.height / 2);
            break;
        case 3:
        case 5:
            effect->setPosition(P.x + p.width / 2 + e.width / 2 + 20, P.y - e.height / 2);
            break;
        default:
            break;
    }
}

// --- Seats and hands ---

void NewGameBoardScene::receiveUpdateUser() {
    engine::Log::write("NewGameBoardScene::receiveUpdateUser");
    if (roomController->getMyPlayerInfoObj() == nullptr) return;
    const bool handRunning = roomController->getStatusGame() == NewGameCoreController::kStatusPlaying;
    for (int seat = 0; seat < maxPlayers; ++seat) {
        PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (player == nullptr) {
            // Nobody sits here now, so the panel is blanked to remove the last player's name,
            // balance and marks. The own panel is left out of this.
            if (seat > 0 && panel != nullptr) {
                panel->reset("", 0, "", false, false, false, true, UIPanelUser::kPosAbove, 0, "", 0);
            }
            continue;
        }
        // A user id of -1 marks a record without a real player; the panel keeps what it shows.
        if (player->getUserID() == -1 || panel == nullptr) continue;
        const bool inHand = player->getIsInGame();
        if (seat == 0) {
            // While the player is in a hand the own panel stays hidden, as gameStart() left it, so
            // it is neither reset nor made visible. A player who is not in the hand gets it back
            // with the current data.
            if (!inHand) {
                myPanel->reset(player->getUserName(), player->getMoney(), player->getAvatar(), player->getIsOwner(),
                               false, player->getIsReady(), true, UIPanelUser::kPosAbove, 0, "", 0);
                checkIsHost(player->getIsOwner());
                myPanel->visible(true);
            }
            // After the reset, which clears it.
            myPanel->setOverlayVisible(handRunning && !inHand);
            // Needs to follow checkIsHost(), which has just put a guest's caption back to kReady.
            restoreReadyKind(player->getIsOwner(), player->getIsReady());
            continue;
        }
        engine::Log::format("receiveUpdateUser , user_name : %s , isInGame :%d , status_game : %d ",
                            player->getUserName().c_str(), inHand ? 1 : 0, roomController->getStatusGame());
        if (inHand) panel->setReady(false);
        panel->reset(player->getUserName(), player->getMoney(), player->getAvatar(), player->getIsOwner(), false,
                     player->getIsReady(), false, sideOfSeat(seat), 0, "", 0);
        // Marks those who sit out: the overlay shows while a hand is running and this player is
        // not in it. Between hands handRunning is false and it goes away.
        panel->setOverlayVisible(handRunning && !inHand);
    }
}

void NewGameBoardScene::receivePlayerJoinGame() { updateAutoStart(true, 0); }

void NewGameBoardScene::animationSubcard() { myPanel->visible(false); }

void NewGameBoardScene::dealDeck(const DealPlan& plan) {
    // A deal that starts while the last one still flies takes its place.
    dropDealFlights();
    // Cards go round the table one at a time. With 4 seats, card 5 goes to seat 1 in round 1; with
    // a group size of 4 it belongs to group 1 and waits one delay step. Both plan.seats and
    // plan.groupSize are divisors here and must not be 0.
    for (int i = 0; i < plan.cards; ++i) {
        const int seat = i % plan.seats;
        const int round = i / plan.seats;
        UIPanelUser* panel = getPanelAtSeat(seat);
        // A skipped seat still uses up its index, so the remaining seats keep their rounds and
        // their timing whether or not the places between them are taken.
        if (panel == nullptr || (seat != 0 && (panel->isLock() || panel->isEmpty()))) continue;
        if (plan.seatPlays && !plan.seatPlays(seat)) continue;
        Card* card = Card::create(plan.cardId, plan.cardKind);
        if (card == nullptr) continue;
        card->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2) + plan.origin);
        // The card waits invisibly at the start point; callbackCardDelay() is called for it when
        // its delay is over and the flight begins.
        card->setVisible(false);
        if (plan.onDealt) plan.onDealt(*card, seat, round);
        addChild(card, plan.zOrder);
        // Recorded as flying until its sequence ends, so that dropDealFlights() can find it and
        // take it off the table.
        dealFlights.pushBack(card);
        dealCard(card, plan, seat, i / plan.groupSize, plan.target(seat, round, *card, *panel));
    }
}

void NewGameBoardScene::dealCard(Card* card, const DealPlan& plan, int seat, int group, const engine::Vec2& target) {
    const bool own = seat == 0;
    engine::ActionInterval* flight = engine::MoveTo::create(plan.flightSeconds, target);
    if (own && plan.easeOwnFlightBackOut) flight = engine::Ease::backOut(flight);
    // The steps run one after another: the wait for the group, the start callback, the flight, and
    // for own cards the plan's extra action if there is one. With a delay step of 0.1 a card of
    // group 3 leaves after 0.3 seconds.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(static_cast<float>(group) * plan.delayStep),
        engine::CallFuncN::create([this](engine::Node* node) { callbackCardDelay(node); }), flight};
    if (own && plan.ownLastAction) steps.push_back(plan.ownLastAction(*card));
    steps.push_back(engine::CallFuncN::create([this, own](engine::Node* node) {
        // Taken off the list before the callback, so that a landed card is no longer counted as
        // flying and a later dropDealFlights() leaves it where it is.
        dealFlights.eraseObject(static_cast<Card*>(node));
        if (own) {
            callbackCardMove(node);
        } else {
            callbackCardRemove(node);
        }
    }));
    card->runAction(engine::Sequence::create(steps));
}

void NewGameBoardScene::refreshOtherSeatClocks(int turnSeat) {
    for (int seat = 1; seat < maxPlayers; ++seat) {
        // Cleared for all other seats first, so two clocks cannot be showing at once. With
        // turnSeat 0 or below the method ends after this, as the own turn has no clock on these
        // panels.
        if (UIPanelUser* panel = getPanelAtSeat(seat)) panel->setClockVisible(false);
    }
    UIPanelUser* panel = turnSeat > 0 ? getPanelAtSeat(turnSeat) : nullptr;
    if (panel == nullptr) return;
    panel->hasTurnEffect();
    const float seconds = turnSecondsLeft(turnSeat);
    if (seconds != 0.0f) panel->setTimeLine(seconds);
}

float NewGameBoardScene::turnSecondsLeft(int seat) const {
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    // Without a record for the seat, the time the controller keeps for the room is used.
    return player != nullptr ? player->getTimeRemain() : roomController->getTimeRemain();
}

void NewGameBoardScene::clearReadyMarks() {
    for (PlayerInfoObj* player : roomController->getListPlayers()) {
        if (UIPanelUser* panel = getPanelAtSeat(player->getSeatDisplay())) panel->setReady(false);
    }
}

void NewGameBoardScene::gameStart() {
    // Clears the last hand first, in case its end was not seen: pending steps, flying cards and
    // remembered card ids must not reach into the new one.
    gameEnd();
    updateAutoStart(false, 0);
    // Without a record of its own, this client just sees the overlay disappear; its panel and
    // button are not touched further.
    if (roomController->getMyPlayerInfoObj() == nullptr) return;
    animationSubcard();
    myPanel->setEnabled(false);
    setVisible_BtnReady(false);
    clearReadyMarks();
}

// Ends a hand and also prepares the next, since gameStart() calls it as well. It can therefore run
// twice between two hands, and what is added here must stand being repeated.
void NewGameBoardScene::gameEnd() {
    dropSteps();
    // The same card ids come up again in the next hand, and layCardOnce() would still take them
    // for laid.
    laidCards.clear();
    roomController->request_SendLog();
    setVisible_BtnReady(false);
    myPanel->setEnabled(false);
    for (int seat = 0; seat < maxPlayers; ++seat) {
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel != nullptr && roomController->getPlayerAtSeat(seat) != nullptr) panel->setOverlayVisible(false);
    }
    endGoldEffect();
    resetCardUp();
}

void NewGameBoardScene::eventContinueButton() {
    setVisible_BtnReady(false);
    myPanel->visible(true);
    timeLine->setVisible(false);
    removeAllCard();
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    for (PlayerInfoObj* player : roomController->getListPlayers()) {
        if (me != nullptr && player->getUserID() == me->getUserID()) {
            // The own seat gets its caption and button reset; at the other seats the result of the
            // last hand is hidden.
            checkIsHost(player->getIsOwner());
        } else if (UIPanelUser* panel = getPanelAtSeat(player->getSeatDisplay())) {
            panel->setPanelResultVisible(false);
        }
    }
}

// Puts a player who comes back during a hand into the same state as gameStart() does: own panel
// hidden, button hidden, ready marks off. It does not go through gameEnd(), so no log is requested
// and the overlays stay as they are.
void NewGameBoardScene::receiveDrawCardReconnect(engine::Ref* /*payload*/) {
    dropSteps();
    laidCards.clear();
    myPanel->setEnabled(false);
    myPanel->visible(false);
    setVisible_BtnReady(false);
    clearReadyMarks();
}

void NewGameBoardScene::removeAllCard() {
    for (int seat = 1; seat < maxPlayers; ++seat) {
        // Counts from 1, because the tag seat * kSeatTagStep + 0 is the seat's panel, which must
        // stay.
        for (int card = 1; card <= kCardsPerSeat; ++card) removeChildByTag(seat * kSeatTagStep + card);
    }
}

void NewGameBoardScene::showAllCardUp(float /*dt*/) {
    for (int seat = 1; seat < maxPlayers; ++seat) showCardUpAtSeat(seat);
    // The timer under this key is stopped from inside its own callback, so the cards are turned up
    // once.
    unschedule(kShowAllCardUpKey);
}

void NewGameBoardScene::resetCardUp() {
    for (int seat = 1; seat < maxPlayers; ++seat) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) panel->resetIconBaiUp();
    }
}

void NewGameBoardScene::endGoldEffect() {
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    if (me == nullptr) return;
    // Sets the final balance directly, and the effect is then placed again because the new number
    // may have another width.
    goldEffect->setString(me->getMoney());
    placeGoldEffect();
}

// --- Operations no control of the table calls ---

void NewGameBoardScene::createQuitGameDialog() {
    removeChildByTag(kTagQuitDialog);
    auto* dialog = new QuitGameDialog();
    if (!dialog->init()) {
        dialog->release();
        return;
    }
    dialog->autorelease();
    dialog->callbackConfirm = [this] { afterTouchOK(); };
    dialog->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(dialog, 1003, kTagQuitDialog);
}

void NewGameBoardScene::afterTouchOK() {
    Utility::sharedUtility()->setEffectUserWin(false);
    playEffect("Sound/general/RoiPhong.mp3");
}

void NewGameBoardScene::createConfirmStandDialog() {
    createYesNoDialog(getTextWithLanguageKey("Nếu đứng lên lúc này, bạn sẽ bị mất số Mcoins đã cược. Bạn có muốn tiếp "
                                             "tục không?"),
                      kTagConfirmStand);
}

void NewGameBoardScene::onChangeSetting(int id, bool on) {
    if (id == kSettingVibrate) {
        Configure::shareInstance()->setVibrate(on);
    } else if (id == kSettingSound) {
        Configure::shareInstance()->setSound(on);
    }
}

int NewGameBoardScene::getCurrentPlayer() const {
    // Starts at 1 for the own seat, which the loop leaves out. Other seats count when their panel
    // is not locked.
    int count = 1;
    for (int seat = 1; seat < maxPlayers; ++seat) {
        const UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel != nullptr && !panel->isLock()) ++count;
    }
    return count;
}

void NewGameBoardScene::receiveHistoryChat() {
    if (auto* panel = dynamic_cast<MyChatRemakeLayer*>(getChildByTag(kTagChatPanel))) panel->updateChat();
}

// --- Timed steps of a hand, a trick or a turn ---

void NewGameBoardScene::scheduleStep(StepSpan span, float seconds, std::function<void()> step,
                                     std::function<void()> cut) {
    // A negative time is raised to 0, so a step that is already late runs as soon as the scheduler
    // allows.
    const float delay = std::max(0.0f, seconds);
    // The serial gives each step a key of its own. With a shared key, two steps could not be
    // unscheduled separately.
    const std::string key = "NewGameBoardScene::step " + std::to_string(++stepSerial);
    // The entry keeps what is needed to cancel the step: its key, its span, the moment it falls
    // due for ordering, and the optional cut to run in its place when the span ends early.
    timedSteps.push_back({key, span, engine::Director::getInstance()->getTotalTime() + delay, std::move(cut)});
    scheduleOnce(
        [this, key, step = std::move(step)](float) {
            // The entry goes before the step runs. A step that begins a new span then finds itself
            // no longer pending, so its cut is not run on top of it, and it can schedule further
            // steps freely.
            timedSteps.erase(std::remove_if(timedSteps.begin(), timedSteps.end(),
                                            [&key](const TimedStep& pending) { return pending.key == key; }),
                             timedSteps.end());
            step();
        },
        delay, key);
}

void NewGameBoardScene::beginSpan(StepSpan span) {
    // A new hand drops everything without running the cuts, since they would finish moves of a
    // hand that is gone.
    if (span == StepSpan::Hand) {
        dropSteps();
        return;
    }
    // Pending steps whose span compares lower than the one beginning stay; equal or higher ones
    // end. The order of the enumerators in StepSpan decides this, so they must not be rearranged.
    const auto kept = std::stable_partition(timedSteps.begin(), timedSteps.end(),
                                            [span](const TimedStep& pending) { return pending.span < span; });
    // The ended entries are moved into a list of their own, and the emptied remains are then
    // erased. The cuts below can add to timedSteps without disturbing the loop over this list.
    std::vector<TimedStep> ended(std::make_move_iterator(kept), std::make_move_iterator(timedSteps.end()));
    timedSteps.erase(kept, timedSteps.end());
    // Cuts run in the order in which the steps would have come: due times 5.2 and 4.8 give 4.8
    // first. Being stable, the sort keeps steps due at the same moment in the order they were
    // scheduled.
    std::stable_sort(ended.begin(), ended.end(), [](const TimedStep& a, const TimedStep& b) { return a.due < b.due; });
    // A separate pass before the cuts, so that no old timer is left running when the first cut
    // does its work.
    for (const TimedStep& pending : ended) unschedule(pending.key);
    // A cut may schedule steps of its own: they belong to the span that begins.
    for (const TimedStep& pending : ended) {
        // The cut is optional, and calling an empty std::function throws.
        if (pending.cut) pending.cut();
    }
}

// What has been laid is remembered for one hand: gameEnd() and receiveDrawCardReconnect() clear
// it.
bool NewGameBoardScene::layCardOnce(int cardId) { return laidCards.layOnce(cardId); }

void NewGameBoardScene::dropSteps() {
    std::vector<TimedStep> ended;
    // Swapped out first, so timedSteps is already empty while the timers are stopped. The cuts are
    // discarded without being called, which is the difference from beginSpan().
    ended.swap(timedSteps);
    for (const TimedStep& pending : ended) unschedule(pending.key);
    dropDealFlights();
}

void NewGameBoardScene::dropDealFlights() {
    engine::RefVector<Card> flying;
    // The local list holds the references now, so a card stays alive until the loop is through
    // with it, and dealFlights is already free for a new deal.
    flying.swap(dealFlights);
    for (Card* card : flying) {
        // A card that has since been moved to another parent, or removed, is no longer this
        // table's to take away.
        if (card->getParent() == this) card->removeFromParentAndCleanup(true);
    }
}
