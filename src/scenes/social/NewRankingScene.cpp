/*
 * Builds the ranking screen once, then switches it between a rich list and a game list, each
 * paired with a panel for the player's own place. A tab or a chooser pick stores the wanted kind
 * in shownTypeTop_, asks the player controller for that ranking and changes the views. The answer
 * arrives later through notification, and the list is refilled only if the answer's kind still
 * matches shownTypeTop_. Gold, chips and game ids share that one number, so their values have to
 * stay distinct. The build steps in init depend on their order, since later ones use the title and
 * tabs that createButton makes.
 */
#include "scenes/social/NewRankingScene.h"

#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenChange.h"
#include "scenes/social/NewDialogTopGame_1.h"
#include "scenes/social/NewLayerMyRankRich.h"
#include "scenes/social/NewLayerMyRankStrong.h"
#include "scenes/social/NewTopGameList.h"
#include "scenes/social/NewTopRichList.h"
#include "scenes/social/StrongPlayerModel.h"
#include "ui/SpriteSheet.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
// The active tab wears the frames with "unselected" in their names and the other tabs wear the
// plain ones; showTabActive relies on this pairing.
constexpr const char* kActiveTab = "button_daigia_unselected.png";
constexpr const char* kActiveTabPressed = "button_daigia_unselected_tap.png";
constexpr const char* kOtherTab = "button_daigia.png";
constexpr const char* kOtherTabPressed = "button_daigia_tap.png";
constexpr float kTabCaptionSize = 30.0f;
constexpr int kTagDropdown = 10;

void playTap() { engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f); }

engine::Scale9Sprite* slice(const char* frame) { return engine::Scale9Sprite::createWithSpriteFrameName(frame); }

}  // namespace

engine::Scene* NewRankingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When create fails the scene is still returned, only without the screen in it.
    if (NewRankingScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewRankingScene* NewRankingScene::create() {
    auto* screen = new NewRankingScene();
    if (!screen->init()) {
        // The object still holds the one reference from new, so release destroys it here; on
        // success autorelease hands that reference to the pool, and the parent must retain the
        // screen.
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The sheet is loaded before init runs, because the layout steps look up their sprites by frame
// name.
NewRankingScene::NewRankingScene() { TexturePacker::SpriteSheet::addToCache(kSheet); }

NewRankingScene::~NewRankingScene() { removeTexture(); }

bool NewRankingScene::init() {
    if (!SceneBase::init()) return false;
    // createButton must come before createTopRichList, which writes to title_, and setTopGame must
    // come after all four, since it touches both lists, both panels and the three tabs. No ranking
    // is requested here; that waits for onEnterTransitionDidFinish.
    createRemain();
    createButton();
    createTopGameList();
    createTopRichList();
    setTopGame(false, true);
    richList_->reloadData();
    gameList_->reloadData();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_RankingScene());
    return true;
}

void NewRankingScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // Goes through the same path as a tap on the gold tab, so the first request and the first view
    // cannot drift apart from later ones.
    eventTopRich_Gold();
}

// ---- layout ----

void NewRankingScene::createRemain() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_background.png");
    const engine::Size& size = background->getContentSize();
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // Each axis gets its own factor, so the picture fills the screen without keeping its
    // proportions: a 1000 x 500 picture on a 1200 x 750 screen is scaled by 1.2 and 1.5. An empty
    // size would divide by zero.
    if (size.width > 0 && size.height > 0) {
        background->setScale(visibleSize.width / size.width, visibleSize.height / size.height);
    }
    addChild(background, 0);

    engine::Scale9Sprite* topBar = slice("topbar.png");
    // Only the width is stretched; the bar keeps the height of its frame and hangs from the top
    // edge by its top-centre anchor.
    topBar->setPreferredSize(engine::Size(visibleSize.width, topBar->getContentSize().height));
    topBar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    topBar->setPosition(visibleSize.width / 2, visibleSize.height);
    addChild(topBar, 1);
}

void NewRankingScene::createButton() {
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    backButton_ = Utility::createButton(nullptr, slice("button_back.png"), slice("button_back_tap.png"), this,
                                        &NewRankingScene::touchUpButton);
    backButton_->setPosition(backButton_->getContentSize().width / 2 + 10, visibleSize.height - 42 * ratio);
    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("button_icon_back.png");
    arrow->setPosition(backButton_->getContentSize().width / 2, backButton_->getContentSize().height / 2);
    backButton_->addChild(arrow);
    addChild(backButton_, 1, kTagBack);
    // The title and the tabs take their height from the back button, so moving the button moves
    // the whole row.
    const float row = backButton_->getPositionY();

    title_ = engine::Label::createWithSystemFont("", "arial", 30);
    if (language->isLanguageKhmer()) title_->setDimensions(0, 48);
    title_->setTextColor(engine::Color4B::WHITE);
    title_->enableOutline(engine::Color4B::YELLOW, 1);
    // Anchored at its left middle, so a longer title grows to the right and its start stays at 80.
    title_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    title_->setPosition(80, row - (language->isLanguageKhmer() ? 7.0f : 0.0f));
    addChild(title_);

    goldTab_ = createTab(language->getString("GOLD"), engine::Size(100, 60 * ratio), kTagGold);
    // Tabs are laid out from the right edge by half widths plus gaps of 10. On a screen 1280 wide
    // the gold tab is at 1220, the chip tab at 1220 - 110 = 1110 and the game tab at 1110 - 170 =
    // 940. A changed tab width must be changed in these sums too.
    goldTab_->setPosition(visibleSize.width - 50 - 10, row);
    chipTab_ = createTab(language->getString("CHIP"), engine::Size(100, 60 * ratio), kTagChip);
    chipTab_->setPosition(goldTab_->getPositionX() - 50 - 50 - 10, row);
    topGameTab_ = createTab(language->getString("Cao Thủ"), engine::Size(220, 60 * ratio), kTagTopGame);
    topGameTab_->setPosition(chipTab_->getPositionX() - 50 - 110 - 10, row);
    engine::Sprite* dropdown = engine::Sprite::createWithSpriteFrameName("icon_dropdown.png");
    // Puts the arrow's right edge 14 inside the 220 wide tab, and at half of its 60 * ratio
    // height.
    dropdown->setPosition(220 - 14 - dropdown->getContentSize().width / 2, 30 * ratio);
    topGameTab_->addChild(dropdown, 10, kTagDropdown);
}

engine::ui::ControlButton* NewRankingScene::createTab(const std::string& caption, const engine::Size& size, int tag) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::ControlButton* tab = Utility::createButton(nullptr, slice(kOtherTab), slice(kOtherTabPressed), this,
                                                           &NewRankingScene::touchUpButton);
    // The size is set before the caption is added, because the caption is centred from the tab's
    // content size.
    tab->setPreferredSize(size);
    engine::Label* label = engine::Label::createWithTTF(caption, language->getFontBold(), kTabCaptionSize);
    language->convertLabelKhmer(label);
    label->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
    tab->addChild(label, 100);
    addChild(tab, 1, tag);
    return tab;
}

void NewRankingScene::createTopGameList() {
    const float ratio = Utility::getHeightRatio();
    gameList_ = NewTopGameList::create();
    // create only allocates the list; without this call it has no table and no captions.
    gameList_->init();
    gameList_->setScaleY(ratio);
    const engine::Size& list = gameList_->getContentSize();
    // The list is squeezed by the ratio, so its half height and its margin are multiplied by it as
    // well: a list 500 high at ratio 0.8 gets y = (250 + 20) * 0.8 = 216.
    gameList_->setPosition(visibleSize.width - list.width / 2 - 20, (list.height / 2 + 20) * ratio);
    addChild(gameList_, 1, kTagGameList);

    strongPanel_ = NewLayerMyRankStrong::create();
    strongPanel_->setScaleY(ratio);
    // Fills the panel with a new model's values, so that it has something to show before the first
    // game ranking arrives.
    StrongPlayerModel* nobody = StrongPlayerModel::create();
    strongPanel_->reset(nobody->rank, nobody->avatar, nobody->level, nobody->win, nobody->lose, nobody->draw,
                        nobody->quit);
    nobody->release();
    const engine::Size& panel = strongPanel_->getContentSize();
    strongPanel_->setPosition(panel.width / 2 + 20, (panel.height / 2 + 15) * ratio);
    addChild(strongPanel_, 1);
}

void NewRankingScene::createTopRichList() {
    const float ratio = Utility::getHeightRatio();
    richList_ = NewTopRichList::create();
    richList_->init();
    // Hidden only until init calls setTopGame, which from then on decides what is visible.
    richList_->setVisible(false);
    richList_->setScaleY(ratio);
    const engine::Size& list = richList_->getContentSize();
    richList_->setPosition(visibleSize.width - list.width / 2 - 20, (list.height / 2 + 20) * ratio);
    addChild(richList_, 1, kTagRichList);
    title_->setString(LanguageHelper::getInstance()->getString("ĐẠI GIA GOLD"));

    richPanel_ = NewLayerMyRankRich::create();
    richPanel_->setScaleY(ratio);
    const engine::Size& panel = richPanel_->getContentSize();
    richPanel_->setPosition(panel.width / 2 + 20, (panel.height / 2 + 15) * ratio);
    addChild(richPanel_, 1);
}

// Gives null for a tag that is not one of the three tabs, the back button's included.
engine::ui::ControlButton* NewRankingScene::getTab(int tag) const {
    switch (tag) {
        case kTagTopGame:
            return topGameTab_;
        case kTagGold:
            return goldTab_;
        case kTagChip:
            return chipTab_;
        default:
            return nullptr;
    }
}

// ---- views ----

void NewRankingScene::setTopGame(bool topPlayers, bool gold) {
    gameList_->setVisible(topPlayers);
    strongPanel_->setVisible(topPlayers);
    richList_->setVisible(!topPlayers);
    richPanel_->setVisible(!topPlayers);
    showTabActive(topGameTab_, topPlayers);
    showTabActive(goldTab_, !topPlayers && gold);
    showTabActive(chipTab_, !topPlayers && !gold);
}

void NewRankingScene::showTabActive(engine::ui::ControlButton* tab, bool active) {
    // Both states are replaced together, or a pressed tab would flash the frame of its former
    // role.
    tab->setBackgroundSpriteForState(slice(active ? kActiveTab : kOtherTab), engine::ui::Control::State::Normal);
    tab->setBackgroundSpriteForState(slice(active ? kActiveTabPressed : kOtherTabPressed),
                                     engine::ui::Control::State::Highlighted);
}

// ---- buttons and keys ----

void NewRankingScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playTap();
    // Buttons are told apart by tag alone, so each needs its own. A null sender becomes -1, which
    // matches no case: the sound plays and nothing else happens.
    switch (sender != nullptr ? static_cast<engine::Node*>(sender)->getTag() : -1) {
        case kTagBack:
            eventBack();
            break;
        case kTagTopGame:
            eventTopGame();
            break;
        case kTagGold:
            eventTopRich_Gold();
            break;
        case kTagChip:
            eventTopRich_Coin();
            break;
        default:
            break;
    }
}

void NewRankingScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    // The device's back key leaves the same way as the back button, but without the tap sound.
    if (key == engine::EventKeyboard::KeyCode::Back) eventBack();
}

void NewRankingScene::eventBack() {
    // Passes the function that makes the lobby, not a finished scene, along with the 0.3 second
    // slide.
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from the ranking", &NewMainScene::scene,
                      engine::SceneTransition::slideInFromLeft(kBackSlideSeconds));
}

void NewRankingScene::eventTopRich_Gold() {
    // Set before the request goes out, so that the answer passes isShown however soon it comes.
    // The rich list keeps its present rows until receiveRichRanking reloads it.
    shownTypeTop_ = kTypeTopGold;
    NewPlayerController::getInstance()->request_GetPlayerTop(kTypeTopGold);
    setTopGame(false, true);
    title_->setString(LanguageHelper::getInstance()->getString("ĐẠI GIA GOLD"));
}

void NewRankingScene::eventTopRich_Coin() {
    shownTypeTop_ = kTypeTopChip;
    NewPlayerController::getInstance()->request_GetPlayerTop(kTypeTopChip);
    setTopGame(false, false);
    title_->setString(LanguageHelper::getInstance()->getString("ĐẠI GIA CHIPS"));
}

void NewRankingScene::eventTopGame() { createDialogTopGame(); }

void NewRankingScene::createDialogTopGame() {
    // The tag marks an open chooser, so a second tap on the tab while it is there does not stack
    // another one on top.
    if (getChildByTag(kTagChooser) != nullptr) return;
    NewDialogTopGame_1* chooser = NewDialogTopGame_1::create();
    if (chooser == nullptr) return;
    chooser->reloadData();
    const float height = chooser->getContentSize().height;
    // Starts with the chooser's centre half its height above the screen, which puts it just out of
    // sight.
    const engine::Vec2 above(visibleSize.width / 2, visibleSize.height + height / 2);
    chooser->setOriginPoint(above);
    chooser->setPosition(above);
    chooser->callbackChoice = [this](int index) { onTouchGameCellDialog(index); };
    // The chooser comes to rest 18 * ratio below the game tab. With the tab's bottom at 648, a
    // chooser 300 high and ratio 1, its centre goes to 648 - 150 - 18 = 480.
    const float tabBottom = topGameTab_->getPositionY() - topGameTab_->getPreferredSize().height / 2;
    chooser->appearAction(engine::Vec2(visibleSize.width / 2, tabBottom - height / 2 - 18 * Utility::getHeightRatio()));
    addChild(chooser, 1, kTagChooser);
}

void NewRankingScene::onTouchGameCellDialog(int index) {
    // The index is a position in the controller's list of game ids, so the chooser has to offer
    // its games in this same order. With three games, 0 to 2 are accepted; 3 or -1 is logged and
    // leaves the screen as it was.
    const std::vector<int> games = NewPlayerController::getInstance()->getListGameID();
    if (index < 0 || static_cast<size_t>(index) >= games.size()) {
        engine::Log::format("NewRankingScene: no game at index %d of %zu; nothing asked for", index, games.size());
        return;
    }
    setTopGame(true, true);
    const int gameId = games[static_cast<size_t>(index)];
    shownTypeTop_ = gameId;
    // The id has to be set before the reload, since the list looks its ranking up by it.
    gameList_->setGameID(gameId);
    // The rows read the new game's ranking from now on: the one kept for it, none until it comes.
    gameList_->reloadData();
    title_->setString(Utility::getGameName_NEW(gameId));
    NewPlayerController::getInstance()->request_GetPlayerTop(gameId);
    playTap();
}

// ---- the server's answers ----

void NewRankingScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_Player_Top0:
            // These two codes name their ranking, so the kind can be checked here. The code for
            // games does not say which game, so receiveGameRanking checks that itself. Codes not
            // listed go on to the base class.
            if (isShown(kTypeTopGold)) receiveRichRanking(FREE_MONEY);
            break;
        case kNewNotify_Player_Top1:
            if (isShown(kTypeTopChip)) receiveRichRanking(PAID_MONEY);
            break;
        case kNewNotify_Player_TopOther:
            receiveGameRanking();
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

// Refills the rich list, then the player's own panel. The rank comes from the ranking, but the
// balance comes from the login data and is 0 when that is null. PAID_MONEY goes with the chip
// ranking and FREE_MONEY with gold. Without an own entry the panel keeps its contents.
void NewRankingScene::receiveRichRanking(MoneyType type) {
    richList_->setTypeTopRich(type);
    richList_->reloadData();
    NewPlayerController* players = NewPlayerController::getInstance();
    TopPlayerObj* ranking = type == PAID_MONEY ? players->getTopCoinObj() : players->getTopGoldObj();
    FriendInfoObj* own = ranking != nullptr ? ranking->getMyTopGoldOrCoin() : nullptr;
    if (own == nullptr) return;
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    const long long balance = me == nullptr ? 0 : (type == PAID_MONEY ? me->getPaidMoney() : me->getFreeMoney());
    richPanel_->reset(own->getRank(), balance, type);
}

bool NewRankingScene::isShown(int typeTop) const {
    // Drops answers that were overtaken: if gold is asked for and chips are tapped before it
    // arrives, shownTypeTop_ is 1 and the gold answer, 0, is refused.
    if (typeTop == shownTypeTop_) return true;
    engine::Log::format("NewRankingScene: ranking %d came while %d is shown; not shown", typeTop, shownTypeTop_);
    return false;
}

void NewRankingScene::receiveGameRanking() {
    // The newest answer serves only to tell which game it is for; the own entry is then read from
    // the ranking kept under the shown id, the same lookup the list's rows use.
    const TopPlayerObj* newest = NewPlayerController::getInstance()->getTopGameObj();
    if (newest == nullptr || !isShown(newest->getTypeTop())) return;
    gameList_->reloadData();
    TopPlayerObj* ranking = NewPlayerController::getInstance()->getTopGameObj(shownTypeTop_);
    GameAchivementObj* own = ranking != nullptr ? ranking->getMyTopGame() : nullptr;
    if (own == nullptr) return;
    strongPanel_->reset(own->getRank(), own->getAvatar(), own->getLevel(), own->getWin(), own->getLose(),
                        own->getDraw(), own->getQuit());
}

void NewRankingScene::removeTexture() { SceneBase::removeTexture(); }
