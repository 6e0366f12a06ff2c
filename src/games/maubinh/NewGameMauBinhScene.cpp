/*
 * Shows a table through one hand, from the deal to the settled balances. The controller's
 * notifications drive it: notification passes each code to the base class, then starts the
 * matching step, which reads cards, kinds and results from the controller. The local hand lives in
 * cardset, and dealtCount tells how far the deal has read the server's list. Nodes of the other
 * seats are found by seat tag plus offset, so a step removes what it replaces. Player actions only
 * send requests; the hand opens or closes when the answer arrives.
 */
#include "games/maubinh/NewGameMauBinhScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/BonusMoney.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBReloadObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBStartObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBStopObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/SaturatingMoney.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedInt.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "games/Card.h"
#include "games/maubinh/CardsetMaubinh.h"

namespace {

constexpr int kDeck = 52;
constexpr size_t kArrangedCards = 13;
constexpr TypeCardPlay kCardKind = kTypeCardPlay_AceHigh;
// The hand has this scale during the deal and after it is submitted; it grows to 1 while the
// player arranges it.
constexpr float kClosedScale = 0.7f;
constexpr float kMoveSeconds = 0.5f;
const char* const kBanner = "MauBinh/text_bandangchoi.png";
const char* const kGoodHand = "Sound/general/GoodHand.mp3";
const char* const kFouledQuestion = "Bài của bạn là Binh Lủng. Bạn có muốn tiếp tục không?";

// Effects dropped together by onUnloadSound, before the base class unloads its own.
const char* const kTableSounds[] = {"Sound/maubinh/CountDown.mp3", "Sound/maubinh/ketthuc.mp3",
                                    "Sound/maubinh/sochi.mp3", "Sound/maubinh/XepBai.mp3", "Sound/general/DemGio.mp3"};

void play(const char* sound) { engine::AudioEngine::getInstance()->playEffect(sound, false, 1.0f, 0.0f, 1.0f); }

engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

// A seat's nodes carry this tag plus an offset such as kSeatHand. The offsets must stay below
// kSeatTagStep, or removing one seat's node could take a neighbour's.
int tagOfSeat(int seat) { return seat * NewGameBoardScene::kSeatTagStep; }

// The seat's cards and captions stand left of its panel for seat 2, right of it for 1 and 3.
bool onTheLeft(int seat) { return seat == 2; }

// The pattern must hold exactly one %lld. The text is cut to 63 bytes plus the closing zero, so a
// longer pattern needs a larger buffer.
std::string format(const char* pattern, long long value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The size of an amount; the lowest one has no positive twin and shows as the highest.
long long magnitude(int64_t amount) {
    return amount == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : std::llabs(amount);
}

std::string chiLine(long long chi, bool ace) {
    if (ace) return format(chi < 0 ? "Thua %lld Chi Át" : "Thắng %lld Chi Át", chi);
    return format(chi < 0 ? "Thua %lld Chi" : "Thắng %lld Chi", chi);
}

}  // namespace

NewGameMauBinhScene* NewGameMauBinhScene::create() {
    auto* table = new NewGameMauBinhScene();
    return engine::finishCreate(table, table->init());
}

engine::Scene* NewGameMauBinhScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When create returns null the scene is still returned, just without a table in it.
    if (NewGameMauBinhScene* table = create()) scene->addChild(table);
    return scene;
}

NewGameMauBinhScene::NewGameMauBinhScene() {
    maxPlayers = kSeats;
    // MB_MOVE and MB_UNDO free it only when they name the player (notification).
    actionLock.setAnswerCodes({kNewNotify_MauBinh_StartGame, kNewNotify_MauBinh_Stop, kNewNotify_MauBinh_Reconnect});
    if (NewMauBinhController* controller = mauBinh()) controller->addNotification(this);
    // The destructor unloads this text image again, so the two calls must stay paired.
    LanguageHelper::getInstance()->loadTextImage_GameMauBinh();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_MauBinhScene());
}

// The table never makes a controller on its way out.
NewGameMauBinhScene::~NewGameMauBinhScene() {
    LanguageHelper::getInstance()->unloadTextImage_GameMauBinh();
    roomController->removeNotification(this);
    // Inside a destructor the virtual call stops at this class's removeTexture, which drops the
    // Mậu Binh textures after calling the base version.
    removeTexture();
}

NewMauBinhController* NewGameMauBinhScene::mauBinh() const { return roomAs<NewMauBinhController>(); }

bool NewGameMauBinhScene::init() {
    // The base class must be set up first: makeButton takes its place from readyButton, and
    // createWinChiAt looks up the menu button by tag.
    if (!NewGameBoardScene::init()) return false;
    createMauBinhCardset();
    createMauBinhButton();
    createWinChiAt();
    displayWinChiAt(true);
    return true;
}

void NewGameMauBinhScene::removeTexture() {
    NewGameBoardScene::removeTexture();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey("MauBinh/MauBinh.png");
    cache->removeTextureForKey(kBanner);
}

void NewGameMauBinhScene::onUnloadSound() {
    for (const char* sound : kTableSounds) engine::AudioEngine::getInstance()->unloadEffect(sound);
    NewGameBoardScene::onUnloadSound();
}

void NewGameMauBinhScene::createMauBinhCardset() {
    cardset = CardsetMaubinh::create(kCards, kCardKind);
    cardset->setDelegate(this);
    // Touches stay off until the deal is complete. callbackCardMove or closeOwnHand switches them
    // on.
    cardset->setEventTouchEnable(false);
    cardset->setScale(kClosedScale);
    addChild(cardset, 102);
}

// Both buttons share one handler, which tells them apart by tag, and one place, that of the ready
// button. closeOwnHand shows one and hides the other, so they do not cover each other.
engine::ui::ControlButton* NewGameMauBinhScene::makeButton(const char* captionKey, int tag) {
    engine::ui::ControlButton* button =
        Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue_tap.png"), this,
                              &NewGameMauBinhScene::touchUpMauBinh);
    // The size is set before it is read below, because the caption is centred in the resulting
    // content size.
    button->setPreferredSize(engine::Size(179, 57));
    button->setVisible(false);
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* caption =
        engine::Label::createWithTTF(getTextWithLanguageKey(captionKey), language->getFontBold(), 25);
    const engine::Size size = button->getContentSize();
    caption->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    language->convertLabelKhmer(caption);
    button->addChild(caption);
    button->setPosition(readyButton->getPosition());
    addChild(button, 101, tag);
    return button;
}

void NewGameMauBinhScene::createMauBinhButton() {
    btnDone = makeButton("Xếp Xong", kTagDone);
    btnRearrange = makeButton("Xếp Lại", kTagRearrange);
}

void NewGameMauBinhScene::createWinChiAt() {
    iconChiAt = engine::Sprite::createWithSpriteFrameName("icon_chiAt.png");
    const engine::Node* corner = getChildByTag(kTagMenuButton);
    // Without a menu button the icon keeps its default position; it is created and added either
    // way.
    if (corner != nullptr) {
        iconChiAt->setPosition(engine::Vec2(
            corner->getPositionX() + corner->getContentSize().width / 2 + iconChiAt->getContentSize().width / 2 + 80,
            corner->getPositionY()));
    }
    setVisible_IconChiAt(false);
    addChild(iconChiAt, 100);
}

void NewGameMauBinhScene::displayWinChiAt(bool show) { setVisible_IconChiAt(show); }

void NewGameMauBinhScene::setVisible_IconChiAt(bool show) {
    // A running game battle hides the icon whatever the caller asks for.
    iconChiAt->setVisible(show && !Utility::sharedUtility()->getGameBattle());
}

// --- Player actions ---

void NewGameMauBinhScene::touchUpMauBinh(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    play("Sound/general/button_tap.mp3");
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kTagDone) {
        eventFinishButton();
    } else if (tag == kTagRearrange) {
        eventBinhAgain();
    }
}

// Reached straight from the finish button or after a yes to the fouled question. The lock taken by
// beginAction lasts until an answer named in the constructor arrives, or a move or undo answer
// naming this player. The hand closes with that answer, not here.
void NewGameMauBinhScene::submitArrangement() {
    NewMauBinhController* controller = mauBinh();
    const engine::RefVector<engine::BoxedInt> cards = cardset->getListCard_NEW();
    // A short hand is never sent, so it must not lock the button either.
    if (controller == nullptr || cards.size() < kArrangedCards || !beginAction()) return;
    controller->request_MoveCard(cards);
}

// A fouled arrangement is not sent at once: the dialog carries kTagFouledDialog, and
// onYesBtnAction sends the cards. No lock has been taken by then, so declining leaves the hand
// open for more swaps.
void NewGameMauBinhScene::eventFinishButton() {
    NewMauBinhController* controller = mauBinh();
    if (controller == nullptr) return;
    if (controller->isLung()) {
        createYesNoDialog(kFouledQuestion, kTagFouledDialog);
        return;
    }
    submitArrangement();
}

void NewGameMauBinhScene::onYesBtnAction(int tag) {
    NewGameBoardScene::onYesBtnAction(tag);
    // The tag keeps yes answers to other dialogs from sending cards. The arrangement is read from
    // the hand now, not when the question was asked.
    if (tag == kTagFouledDialog) submitArrangement();
}

void NewGameMauBinhScene::eventBinhAgain() {
    NewMauBinhController* controller = mauBinh();
    // The lock is taken before the request, so a second tap sends nothing. The hand reopens in
    // receiveBinhAgain once the undo answer names this seat.
    if (controller != nullptr && beginAction()) controller->request_UndoCard();
}

// The row captions are left alone here. They change when notification handles the row kinds and
// calls checkCard_NEW.
void NewGameMauBinhScene::afterCardSwitch() {
    if (NewMauBinhController* controller = mauBinh()) controller->request_CheckCard(cardset->getListCard_NEW());
    play("Sound/maubinh/XepBai.mp3");
}

void NewGameMauBinhScene::checkCard() {
    NewMauBinhController* controller = mauBinh();
    if (controller == nullptr) return;
    const MBType type = controller->getMBType();
    // With no kind known yet the method only asks for one. When the kinds arrive, notification
    // calls back here only if the type is no longer MB_NONE, so the two cannot keep asking each
    // other.
    if (type == MB_NONE) {
        controller->request_CheckCard(cardset->getListCard_NEW());
        return;
    }
    // The range compares raw enum numbers, so renumbering MBType would change which kinds get a
    // whole-hand caption.
    const bool special = (type >= 9 && type <= 18) || type == MB_SAP_HAM || type == MB_BINH_LUNG;
    if (!special) return;
    // The old caption goes first, so repeated checks do not stack captions on the hand.
    cardset->removeChildByTag(kTagSpecial);
    if (engine::Sprite* caption = Utility::createTextTypeMauBinh_NEW(type)) {
        caption->setScale(1.5f);
        const engine::Size size = cardset->getContentSize();
        caption->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        cardset->addChild(caption, 100, kTagSpecial);
    }
    // A whole-hand kind replaces the kinds of the three rows, so their captions are taken away.
    cardset->removeTextChi();
    play(kGoodHand);
}

// --- Notifications ---

void NewGameMauBinhScene::notification(int code, engine::Ref* payload) {
    // The base class handles the code first, so the steps below work on what it has already
    // updated.
    NewGameBoardScene::notification(code, payload);
    NewMauBinhController* controller = mauBinh();
    switch (code) {
        case kNewNotify_MauBinh_StartGame:
            gameStart();
            break;
        case kNewNotify_MauBinh_DealCard:
            // A payload of another class, or none, gives null here and the case does nothing. The
            // same holds for the cast in the move and undo case.
            if (auto* start = dynamic_cast<MBStartObj*>(payload)) {
                cardset->checkCard_NEW(start->getTypeChiOne(), start->getTypeChiTwo(), start->getTypeChiThree());
            }
            break;
        case kNewNotify_MauBinh_TypeAllChi:
            if (controller != nullptr && controller->getTypeAllChi() != nullptr) {
                const MBGetTypeAllChi* types = controller->getTypeAllChi();
                cardset->checkCard_NEW(types->chidau(), types->chigiua(), types->chicuoi());
            }
            if (controller != nullptr && controller->getMBType() != MB_NONE) checkCard();
            break;
        case kNewNotify_MauBinh_Move:
        case kNewNotify_MauBinh_Undo:
            if (auto* user = dynamic_cast<engine::BoxedInt*>(payload)) {
                // The lock is released only when the answer names this player; another player's
                // move must not free a request still waiting.
                endActionIfOwn(user->getValue(), code);
                const int seat = roomController->getSeatWithID(user->getValue());
                if (code == kNewNotify_MauBinh_Move) {
                    receiveBinhFinish(seat);
                } else {
                    receiveBinhAgain(seat);
                }
            }
            break;
        case kNewNotify_MauBinh_ShowMoney:
            gameEnd();
            break;
        case kNewNotify_MauBinh_Stop:
            // The own hand is closed before the first comparison, so cards can no longer be moved
            // during the reveal. The first row is then compared at once.
            receiveBinhFinish(0);
            receiveCompareCard();
            break;
        case kNewNotify_MauBinh_CompareChi1:
        // One method serves the first three comparisons, because it takes the row from the
        // controller's status and not from this code.
        case kNewNotify_MauBinh_CompareChi2:
            receiveCompareCard();
            break;
        case kNewNotify_MauBinh_CompareChi3:
            receiveShowCard_binh_ChiAce();
            break;
        case kNewNotify_MauBinh_BinhChiAce:
            play("Sound/maubinh/ketthuc.mp3");
            receiveShowCard_Sumarry();
            break;
        case kNewNotify_MauBinh_Summary:
            receiveResult();
            break;
        case kNewNotify_MauBinh_SummaryEnd:
            cardset->reset();
            // Brings back the own panel, which a reconnect into a running hand had hidden.
            myPanel->visible(true);
            break;
        case kNewNotify_MauBinh_Reconnect:
            receiveDrawCardReconnect(payload);
            break;
        default:
            break;
    }
}

// --- A hand ---

void NewGameMauBinhScene::gameStart() {
    // Clears the table again even if the last hand has already been cleared, so a hand whose end
    // was missed leaves no cards, captions or tags behind.
    gameEnd();
    NewGameBoardScene::gameStart();
    timeLine->setVisible(true);
    // Stops a countdown left from an earlier turn, which would otherwise move the bar against the
    // new one.
    timeLineProgress->stopAllActions();
    timeLineProgress->setPercentage(100.0f);
    const float turn = roomController->getTimeRoom();
    // Without a positive room time the bar stays full and no countdown runs.
    if (turn > 0.0f) timeLineProgress->runAction(engine::ProgressFromTo::create(turn, 100.0f, 0.0f));
}

void NewGameMauBinhScene::animationSubcard() {
    NewGameBoardScene::animationSubcard();
    dealDeck(dealPlan());
}

// The own cards land in rows of five.
NewGameBoardScene::DealPlan NewGameMauBinhScene::dealPlan() const {
    const float heightRatio = Utility::getHeightRatio();
    DealPlan plan;
    plan.cards = kDeck;
    plan.seats = kSeats;
    plan.origin = engine::Vec2(0, -50 * heightRatio);
    plan.groupSize = kSeats;
    plan.delayStep = 0.1f;
    plan.flightSeconds = kMoveSeconds;
    plan.cardKind = kCardKind;
    plan.zOrder = 2;
    // The left edge the hand has when its unscaled width is centred in the visible area.
    const float handLeft = (visible().width - cardset->getContentSize().width) / 2;
    // The two numbers are captured by value, since the plan is returned and its target called
    // after this method's locals are gone.
    plan.target = [heightRatio, handLeft](int seat, int round, const Card& card, const UIPanelUser& panel) {
        if (seat == 0) {
            const engine::Size size = card.getContentSize();
            // Round 7 gives column 2 and row 1, so the card lands third from the left in the
            // second row from the bottom.
            const int column = round % 5;
            const int row = round / 5;
            return engine::Vec2(handLeft + size.width / 2 + static_cast<float>(column) * size.width,
                                size.height / 2 + 60 * heightRatio + static_cast<float>(row) * size.height);
        }
        // Three offsets for seats 1 to 3, seat 0 having returned above. A further seat would need
        // its own entry, or the index would run past the array.
        const engine::Vec2 offsets[] = {{50, 0}, {0, -50 * heightRatio}, {0, 50 * heightRatio}};
        return panel.getPosition() + offsets[seat - 1];
    };
    return plan;
}

void NewGameMauBinhScene::callbackCardDelay(engine::Node* card) { card->setVisible(true); }

void NewGameMauBinhScene::callbackCardRemove(engine::Node* card) { card->removeFromParentAndCleanup(true); }

// The dealt ids come from the own hand in the server's order; a short list deals no more cards.
void NewGameMauBinhScene::callbackCardMove(engine::Node* node) {
    play("Sound/general/chiabai_chiatungla.mp3");
    auto* card = static_cast<Card*>(node);
    // Leaving its parent could free the card, so this reference keeps it alive until cardset has
    // taken it. The release at the end balances it on every path, and a card not taken goes away
    // there.
    card->retain();
    card->removeFromParentAndCleanup(true);
    const CardInfoObj* mine = roomController->getMyListCards();
    const engine::RefVector<engine::BoxedInt> ids = mine ? mine->getListCards() : engine::RefVector<engine::BoxedInt>();
    // Runs before the bounds test below, so dealtCount stands on a usable id or past the end when
    // the id is read.
    skipRefusedIds(ids);
    if (cardset->getCountCard() < kCards && static_cast<size_t>(dealtCount) < ids.size()) {
        cardset->addCard(card);
        card->setID(ids.at(static_cast<size_t>(dealtCount))->getValue(), kCardKind);
        card->setBack(false);
        ++dealtCount;
        // A refused last id ends the deal with this card.
        skipRefusedIds(ids);
        // dealtCount counts passed-over ids as well, so this marks the end of the server's list
        // and not necessarily thirteen cards in the hand.
        if (dealtCount == kCards) {
            // Touches go on before showSubmission runs, because that call switches them off again
            // when the player's arrangement is already submitted.
            cardset->setEventTouchEnable(true);
            for (int seat = 0; seat < kSeats; ++seat) showSubmission(seat);
            cardset->runAction(engine::ScaleTo::create(kMoveSeconds, 1.0f));
        }
    }
    card->release();
}

// An id no card has would become a blank card sent back in every arrangement: the deal passes
// over it, and the hand it leaves short is never sent.
void NewGameMauBinhScene::skipRefusedIds(const engine::RefVector<engine::BoxedInt>& ids) {
    // The bounds are tested before the id is read. Several refused ids in a row are passed in one
    // call: with two of them at the front, dealtCount goes from 0 to 2.
    while (dealtCount < kCards && static_cast<size_t>(dealtCount) < ids.size() &&
           !Card::isCardId(ids.at(static_cast<size_t>(dealtCount))->getValue())) {
        engine::Log::format("NewGameMauBinhScene: dealt card id %d is no card; skipped",
                            ids.at(static_cast<size_t>(dealtCount))->getValue());
        ++dealtCount;
    }
}

void NewGameMauBinhScene::gameEnd() {
    NewGameBoardScene::gameEnd();
    removeStateCompareCard();
    // The next deal reads the server's list from its first id again.
    dealtCount = 0;
    cardset->reset();
    cardset->removeChildByTag(kTagResult);
    cardset->removeChildByTag(kTagSpecial);
    removeChildByTag(kTagPhrase);
    btnDone->setVisible(false);
    btnRearrange->setVisible(false);
    cardset->setScale(kClosedScale);
    // Must come after reset, which switches touches on; in the other order the empty hand would
    // take touches between games.
    cardset->setEventTouchEnable(false);
    if (tableSprite != nullptr) tableSprite->removeChildByTag(kTagBanner);
}

// --- Arranging ---

void NewGameMauBinhScene::closeOwnHand(bool arranging) {
    btnDone->setVisible(arranging);
    btnRearrange->setVisible(!arranging);
    // Ends a movement still under way, such as the growing after the deal, so that opposite
    // scalings do not run side by side.
    cardset->stopAllActions();
    const float y =
        arranging ? 75 * Utility::getHeightRatio() : timeLine->getPositionY() - 50 * Utility::getHeightRatio();
    cardset->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kMoveSeconds, arranging ? 1.0f : kClosedScale),
                              engine::MoveTo::create(kMoveSeconds, engine::Vec2(cardset->getPositionX(), y))));
    cardset->setEventTouchEnable(arranging);
}

// Puts a card and a caption beside another player's panel, telling whether that player is done.
// Nothing is drawn for an empty seat, nor for a player outside the hand while the table is not
// playing.
void NewGameMauBinhScene::showSeatState(int seat, bool done) {
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    if (player == nullptr) return;
    const int status = roomController->getStatusGame();
    if (status != NewGameCoreController::kStatusPlaying && !player->getIsInGame()) return;
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    const int inGame = player->getIsInGame() ? 1 : 0;
    if (done) {
        engine::Log::format("NewGameMauBinhScene::receiveBinhFinish , index : %d , status : %d , status_player : %d",
                            seat, status, inGame);
    } else {
        engine::Log::format("NewGameMauBinhScene::receiveBinhAgain , index : %d , status : %d , status_player : %d",
                            seat, status, inGame);
    }
    const int tag = tagOfSeat(seat);
    // The card uses the tag that createPanel_ShowAllCard later gives the open hand, so the reveal
    // replaces it without extra bookkeeping.
    removeChildByTag(tag + kSeatHand);
    Card* card = Card::create(Card::kNoCard, kCardKind);
    card->setScale(0.7f);
    // Half the panel plus half the unscaled card plus 20 separates the two centres. Seat 2 takes
    // the distance to the left, the others to the right.
    const float reach = 20 + panel->getContentSize().width / 2 + card->getContentSize().width / 2;
    const engine::Vec2 at(panel->getPositionX() + (onTheLeft(seat) ? -reach : reach), panel->getPositionY());
    card->setPosition(at);
    addChild(card, 100, tag + kSeatHand);
    removeChildByTag(tag + kSeatCaption);
    engine::Sprite* caption =
        engine::Sprite::createWithSpriteFrameName(done ? "text_xep_xong.png" : "text_dang_xep.png");
    caption->setPosition(at);
    addChild(caption, 100, tag + kSeatCaption);
}

// Seat 0 is the own hand, which is opened and has its kind checked again. Other seats get the
// arranging caption, and a number outside the table has no effect.
void NewGameMauBinhScene::receiveBinhAgain(int seat) {
    if (seat == 0) {
        closeOwnHand(true);
        checkCard();
    } else if (seat > 0 && seat < kSeats) {
        showSeatState(seat, false);
    }
}

void NewGameMauBinhScene::receiveBinhFinish(int seat) {
    if (seat == 0) {
        closeOwnHand(false);
    } else if (seat > 0 && seat < kSeats) {
        showSeatState(seat, true);
    }
}

void NewGameMauBinhScene::receiveUpdateUser() {
    // This guard stands before the base call, so without an own player record the whole update is
    // skipped, base class included.
    if (roomController->getMyPlayerInfoObj() == nullptr) return;
    NewGameBoardScene::receiveUpdateUser();
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player == nullptr || roomController->getStatusGame() != NewGameCoreController::kStatusPlaying ||
            !player->getIsInGame())
            continue;
        // The own hand opens only once the deal has brought all its cards.
        if (seat == 0 && cardset->getCountCard() < kCards) continue;
        showSubmission(seat);
    }
}

// An empty seat counts as not finished. For seats 1 to 3 showSeatState then draws nothing, while
// seat 0 would open the own hand.
void NewGameMauBinhScene::showSubmission(int seat) {
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    if (player != nullptr && player->getIsMBFinish()) {
        receiveBinhFinish(seat);
    } else {
        receiveBinhAgain(seat);
    }
}

void NewGameMauBinhScene::receivePlayerJoinGame() {
    NewGameBoardScene::receivePlayerJoinGame();
    readyButton->setVisible(false);
    timeLine->setVisible(true);
    const float remaining = roomController->getTimeRemain();
    const float turn = roomController->getTimeRoom();
    // Whole percent of a clock that shows 0 to 100, whatever seconds the server gives.
    const float percent = turn > 0.0f ? std::floor(std::clamp(remaining / turn * 100.0f, 0.0f, 100.0f)) : 0.0f;
    timeLineProgress->stopAllActions();
    timeLineProgress->setPercentage(percent);
    // The bar runs from its present percentage to 0 in the seconds left, so it ends with the turn
    // and not a full turn later.
    if (remaining > 0.0f) timeLineProgress->runAction(engine::ProgressFromTo::create(remaining, percent, 0.0f));
    createStatusOtherUserPlaying();
}

void NewGameMauBinhScene::createStatusOtherUserPlaying() {
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    if (me == nullptr || !me->getIsInGame() || tableSprite == nullptr) return;
    // Removes the banner of an earlier call, since this method runs each time a player joins.
    tableSprite->removeChildByTag(kTagBanner);
    engine::Sprite* banner = engine::Sprite::create(kBanner, engine::Rect(0, 0, 395, 37));
    if (banner == nullptr) return;
    engine::Animation* strips = engine::Animation::create();
    for (int k = 0; k < 4; ++k) {
        // The image holds four strips of 37 pixels below one another: k = 2 starts at 74. At half
        // a second each, the loop repeats every two seconds.
        strips->addSpriteFrame(engine::SpriteFrame::create(kBanner, engine::Rect(0, 37.0f * k, 395, 37)));
    }
    strips->setDelayPerUnit(0.5f);
    banner->runAction(engine::RepeatForever::create(engine::Animate::create(strips)));
    // Horizontally centred on the window; just above the table image's top edge.
    const engine::Vec2 origin = tableSprite->convertToNodeSpace(engine::Vec2(visible().width / 2, 0));
    banner->setPosition(engine::Vec2(origin.x, tableSprite->getContentSize().height - 37));
    tableSprite->addChild(banner, 100, kTagBanner);
}

// Rebuilds the own hand from the reload message without a deal. A payload of another class leaves
// the hand empty, but the seats still get their state.
void NewGameMauBinhScene::receiveDrawCardReconnect(engine::Ref* payload) {
    NewGameBoardScene::receiveDrawCardReconnect(payload);
    const PlayerInfoObj* me = roomController->getMyPlayerInfoObj();
    if (me != nullptr && me->getIsInGame()) myPanel->visible(false);
    cardset->setScale(1.0f);
    // addCard fills the next slot and ignores a fourteenth card, so old cards must be gone before
    // the reloaded ones come in.
    cardset->reset();
    auto* reload = dynamic_cast<MBReloadObj*>(payload);
    if (reload != nullptr && reload->getMyCard() != nullptr) {
        for (const engine::BoxedInt* id : reload->getMyCard()->getListCards()) {
            if (!Card::isCardId(id->getValue())) {
                engine::Log::format("NewGameMauBinhScene: reloaded card id %d is no card; skipped", id->getValue());
                // The hand then stays below thirteen cards, and submitArrangement refuses to send
                // it.
                continue;
            }
            Card* card = Card::create();
            cardset->addCard(card);
            card->setID(id->getValue(), kCardKind);
            card->setBack(false);
        }
        // Called after the loop because it may send the whole card list to be checked; a list sent
        // earlier would be incomplete.
        checkCard();
    }
    // Runs last, so an arrangement already submitted shrinks the hand again and switches its
    // touches off.
    for (int seat = 0; seat < kSeats; ++seat) showSubmission(seat);
}

// --- Reveal ---

MBInfoObj* NewGameMauBinhScene::resultAtSeat(int seat, bool playingOrInHand) const {
    NewMauBinhController* controller = mauBinh();
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    if (controller == nullptr || controller->getMBStopObj() == nullptr || player == nullptr) return nullptr;
    const bool playing = roomController->getStatusGame() == NewGameCoreController::kStatusPlaying;
    if (!player->getIsInGame() && !(playingOrInHand && playing)) return nullptr;
    return controller->getMBStopObj()->getMbInfoWithUserID(player->getUserID());
}

int64_t NewGameMauBinhScene::amountOf(int64_t chi) const {
    const MBStopObj* stop = mauBinh() ? mauBinh()->getMBStopObj() : nullptr;
    if (stop == nullptr) return 0;
    int64_t amount = 0;
    // A stake of 500 and -3 chi give -1500. If the product does not fit, the amount is held at a
    // limit, the loss of precision is logged, and the display goes on.
    if (!SaturatingMoney::multiply(stop->getBetMoney(), chi, &amount)) {
        engine::Log::format("NewGameMauBinhScene: %lld chi at a bet of %d passes 64 bits; shown as %lld",
                            static_cast<long long>(chi), stop->getBetMoney(), static_cast<long long>(amount));
    }
    return amount;
}

// Replaces the phrase above the hand. Only the summary step has an image and a short pulse from 1
// to 1.4 and back; other steps put an empty sprite under the same tag.
void NewGameMauBinhScene::createTextChiPhrase(kStatusGame_MB step) {
    removeChildByTag(kTagPhrase);
    const bool closing = step == kStatusGameMB_Summary;
    engine::Sprite* phrase =
        closing ? engine::Sprite::createWithSpriteFrameName("text_ket_thuc.png") : engine::Sprite::create();
    if (phrase == nullptr) return;
    phrase->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2,
                                     cardset->getPositionY() + cardset->getContentSize().height * 0.7f +
                                         phrase->getContentSize().height + 30 * Utility::getHeightRatio()));
    if (closing) {
        phrase->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.4f), engine::ScaleTo::create(0.25f, 1.0f)));
    }
    addChild(phrase, 1000, kTagPhrase);
}

engine::Node* NewGameMauBinhScene::resultLabels(const std::string& first, const std::string& second, bool red,
                                                float widthOfSecond) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("MauBinh/khung1.png");
    engine::Label* lineOne = engine::Label::createWithTTF(first, language->getFontBold(), 30);
    engine::Label* lineTwo = engine::Label::createWithTTF(second, language->getFontBold(), 30);
    language->convertLabelKhmer(lineOne);
    language->convertLabelKhmer(lineTwo);
    lineTwo->setColor(red ? engine::Color3B::RED : engine::Color3B::YELLOW);
    const engine::Size one = lineOne->getContentSize();
    const engine::Size two = lineTwo->getContentSize();
    const float width = widthOfSecond > 0.0f ? widthOfSecond * two.width : one.width + 20;
    // Both line heights plus 20 leave 5 above the first line, 5 below the second and 10 between
    // them.
    frame->setPreferredSize(engine::Size(width, one.height + two.height + 20));
    const engine::Size size = frame->getContentSize();
    lineOne->setPosition(engine::Vec2(size.width / 2, size.height - one.height / 2 - 5));
    lineTwo->setPosition(engine::Vec2(size.width / 2, two.height / 2 + 5));
    frame->addChild(lineOne, 100);
    frame->addChild(lineTwo, 100);
    // The frame has no parent yet; the caller scales, places and adds it.
    return frame;
}

engine::Node* NewGameMauBinhScene::createPanelChiAceResult(int64_t chi, int64_t aceChi) {
    return resultLabels(chiLine(chi, false), chiLine(aceChi, true), false, 2.0f);
}

engine::Node* NewGameMauBinhScene::createPanelResult(int64_t chi, int64_t amount, bool ace, bool withAmount) {
    std::string money;
    // The sign is written apart because magnitude drops it. Zero gets a plus and, like a win, the
    // yellow colour.
    if (withAmount) money = (amount < 0 ? "-" : "+") + Utility::convertGoldToKM(magnitude(amount), true);
    return resultLabels(chiLine(chi, ace), money, amount < 0, 0.0f);
}

// Lays out one row of another player's cards beside the panel, with the kind above and the result
// below. Each part first removes the node of its own tag, so the next comparison writes over the
// last one.
void NewGameMauBinhScene::displayCompareCard(int seat, const engine::RefVector<engine::BoxedInt>& ids, MBType type,
                                             int64_t chi, int64_t amount) {
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    const int tag = tagOfSeat(seat);
    const engine::Vec2 at = panel->getPosition();
    const float panelHalf = panel->getContentSize().width / 2;
    int span = 0;
    int top = 0;
    int bottom = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int position = static_cast<int>(i);
        removeChildByTag(tag + 1 + position);
        const int id = ids.at(i)->getValue();
        // A negative id ends the drawing here, before the caption and the result panel are
        // replaced.
        if (id < 0) return;
        Card* card = Card::create(id, kCardKind);
        card->setBack(false);
        card->setScale(0.5f);
        const engine::Size size = card->getContentSize();
        // The width of the whole row, measured on the first card: five cards 100 wide at half
        // scale give 50 x 5 = 250. It must be known before the first card is placed for a seat
        // that builds its row to the left.
        if (i == 0) span = static_cast<int>(size.width * 0.5f) * static_cast<int>(ids.size());
        // Distance from the row's start to this card's centre: for position 2 and width 100 it is
        // (50 + 200) x 0.5 = 125.
        const float step = (size.width / 2 + static_cast<float>(position) * size.width) * 0.5f;
        const float x = onTheLeft(seat) ? at.x - panelHalf - static_cast<float>(span) + step - 10
                                        : at.x + 10 + panelHalf + step + 3;
        card->setPosition(engine::Vec2(x, at.y));
        if (i == 0) {
            // A quarter of the full height is half the height of a card at half scale, so these
            // are the row's upper and lower edges.
            top = static_cast<int>(at.y + size.height / 4);
            bottom = static_cast<int>(at.y - size.height / 4);
        }
        addChild(card, 90 + position, tag + 1 + position);
    }
    // The middle of the row, used for both the caption and the result panel.
    const float x = onTheLeft(seat) ? at.x - panelHalf - static_cast<float>(span) / 2
                                    : at.x + panelHalf + static_cast<float>(span) / 2;
    removeChildByTag(tag + kSeatRowType);
    engine::Sprite* caption = Utility::createTextTypeChi_NEW(type);
    float captionY = static_cast<float>(top) - 20 * Utility::getHeightRatio();
    if (caption != nullptr) {
        captionY += caption->getContentSize().height / 2;
        caption->setPosition(engine::Vec2(x, captionY));
        addChild(caption, 100, tag + kSeatRowType);
    }
    removeChildByTag(tag + kTagResult);
    engine::Node* result = createPanelResult(chi, amount, false, true);
    result->setScale(0.7f);
    result->setPosition(
        engine::Vec2(static_cast<float>(static_cast<int>(x)),
                     static_cast<float>(bottom - static_cast<int>(result->getContentSize().height / 2))));
    addChild(result, 100, tag + kTagResult);
}

void NewGameMauBinhScene::createPanel_ShowAllCard(const engine::RefVector<engine::BoxedInt>& ids, int seat,
                                                  UIPanelUser* panel, MBType type) {
    if (panel == nullptr) return;
    const float heightRatio = Utility::getHeightRatio();
    const int tag = tagOfSeat(seat);
    // Takes away the card showSeatState put here, or the open hand of an earlier step.
    removeChildByTag(tag + kSeatHand);
    engine::Node* layer = engine::Node::create();
    layer->setContentSize(engine::Size(150, panel->getContentSize().height * heightRatio));
    // With the anchor in the middle, the position set below is the layer's centre, which the half
    // widths in reach count on.
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids.at(i)->getValue();
        // The place comes from the index, so a missing card leaves a gap and the others keep their
        // slots.
        if (id == -1) continue;
        Card* card = Card::create(id, kCardKind);
        card->setBack(false);
        card->setScale(0.3f);
        if (type == MB_BINH_LUNG) card->setShadow(true);
        const engine::Size size = card->getContentSize();
        const float column = static_cast<float>(i % 5);
        const float row = static_cast<float>(i / 5);
        // The gaps are divided by 0.3 because the whole sum is multiplied by it, so they come out
        // at 5. With a width of 100, column 1 lands at (50 + 116.67) x 0.3 = 50.
        card->setPosition(engine::Vec2((size.width / 2 + column * (size.width + 5 / 0.3f)) * 0.3f,
                                       (size.height / 2 + row * (size.height + 10 * heightRatio / 0.3f)) * 0.3f));
        layer->addChild(card);
    }
    const float reach = 20 + panel->getContentSize().width / 2 + layer->getContentSize().width / 2;
    layer->setPosition(engine::Vec2(panel->getPositionX() + (onTheLeft(seat) ? -reach : reach), panel->getPositionY()));
    addChild(layer, 100, tag + kSeatHand);
}

// Shows one row comparison for the seats that have a result. The step comes from the controller,
// which must have moved to it before the notification is sent. Ordinary hands show the row of this
// step; a special hand is laid open whole, once.
void NewGameMauBinhScene::receiveCompareCard() {
    NewMauBinhController* controller = mauBinh();
    if (controller == nullptr) return;
    const kStatusGame_MB step = controller->getStatusGameMB();
    // From here on an arrangement can no longer be taken back, so its button goes.
    btnRearrange->setVisible(false);
    timeLine->setVisible(false);
    createTextChiPhrase(step);
    play("Sound/maubinh/sochi.mp3");
    // Several seats may hold a strong row in one step; the flag lets the sound play once for all
    // of them.
    bool goodHandPlayed = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        MBInfoObj* result = resultAtSeat(seat, true);
        if (result == nullptr || result->getMyCard() == nullptr) continue;
        const engine::RefVector<engine::BoxedInt> ids = result->getMyCard()->getListCard_MB_Chi(step);
        if (ids.empty()) continue;
        const int64_t chi = result->getWinChi(step);
        const int64_t amount = amountOf(chi);
        const MBType type = result->getChiType(step);
        if ((type == TU_QUY || type == THUNG_PHA_SANH) && !goodHandPlayed) {
            play(kGoodHand);
            goodHandPlayed = true;
        }
        const bool special = result->hasMauBinh();
        if (seat == 0) {
            // A special own hand is not compared row by row, so it gets neither shade nor row
            // caption.
            if (special) continue;
            cardset->showCardCompare_NEW(step, type);
            cardset->removeChildByTag(kTagResult);
            engine::Node* panel = createPanelResult(chi, amount, false, true);
            // The hand is the panel's parent, so these are the hand's own coordinates: centred,
            // just above its top edge.
            panel->setPosition(engine::Vec2(cardset->getContentSize().width / 2,
                                            cardset->getContentSize().height + panel->getContentSize().height / 2));
            cardset->addChild(panel, 100, kTagResult);
            continue;
        }
        const int tag = tagOfSeat(seat);
        removeChildByTag(tag + kSeatCaption);
        if (!special) {
            // The card shown during arranging makes room for the open row, which
            // displayCompareCard puts beside the same panel.
            removeChildByTag(tag + kSeatHand);
            displayCompareCard(seat, ids, type, chi, amount);
        } else if (step == kStatusGameMB_CompareChiDau) {
            createPanel_ShowAllCard(result->getMyCard()->getListCards(), seat, getPanelAtSeat(seat), type);
            removeChildByTag(tag + kTagSpecial);
            // The layer is looked up again because createPanel_ShowAllCard returns nothing and
            // adds none when the seat has no panel.
            engine::Node* layer = getChildByTag(tag + kSeatHand);
            engine::Sprite* caption = Utility::createTextTypeMauBinh_NEW(result->getMBType());
            if (caption != nullptr && layer != nullptr) {
                caption->setPosition(layer->getPosition());
                addChild(caption, 100, tag + kTagSpecial);
            }
        }
    }
}

void NewGameMauBinhScene::removeStateCompareCard() {
    // Starts at seat 1 because the own seat's captions and results are children of cardset and are
    // removed there.
    for (int seat = 1; seat < kSeats; ++seat) {
        const int tag = tagOfSeat(seat);
        for (int offset : {kSeatHand, kSeatCaption, kTagResult, kTagSpecial}) removeChildByTag(tag + offset);
        // Covers the cards of displayCompareCard, whose tags begin at offset 1.
        for (int offset = 1; offset <= 10; ++offset) removeChildByTag(tag + offset);
    }
}

namespace {

// The whole-hand caption above the own hand, scaled as the hand's special caption.
void captionOwnHand(CardsetMaubinh* cardset, MBType type) {
    cardset->removeChildByTag(NewGameMauBinhScene::kTagSpecial);
    engine::Sprite* caption = Utility::createTextTypeMauBinh_NEW(type);
    if (caption == nullptr) return;
    caption->setScale(1.5f);
    const engine::Size size = cardset->getContentSize();
    caption->setPosition(engine::Vec2(size.width / 2, size.height - caption->getContentSize().height / 2 - 15));
    cardset->addChild(caption, 100, NewGameMauBinhScene::kTagSpecial);
}

// The seat's caption and result panel on and under its whole-hand layer.
void captionSeat(engine::Node* table, int tag, MBType type, engine::Node* result) {
    table->removeChildByTag(tag + NewGameMauBinhScene::kTagSpecial);
    engine::Node* layer = table->getChildByTag(tag + NewGameMauBinhScene::kSeatHand);
    if (layer == nullptr) return;
    if (engine::Sprite* caption = Utility::createTextTypeMauBinh_NEW(type)) {
        caption->setPosition(layer->getPosition());
        table->addChild(caption, 100, tag + NewGameMauBinhScene::kTagSpecial);
    }
    table->removeChildByTag(tag + NewGameMauBinhScene::kTagResult);
    result->setScale(0.7f);
    // The layer's centre less half of both heights puts the result panel directly below the cards.
    result->setPosition(engine::Vec2(layer->getPositionX(), layer->getPositionY() - layer->getContentSize().height / 2 -
                                                                result->getContentSize().height / 2));
    table->addChild(result, 100, tag + NewGameMauBinhScene::kTagResult);
}

}  // namespace

void NewGameMauBinhScene::receiveShowCard_binh_ChiAce() {
    NewMauBinhController* controller = mauBinh();
    if (controller == nullptr) return;
    const kStatusGame_MB step = controller->getStatusGameMB();
    btnRearrange->setVisible(false);
    createTextChiPhrase(step);
    // Clears the single rows of the comparisons before the whole hands are laid out in the same
    // places.
    removeStateCompareCard();
    for (int seat = 0; seat < kSeats; ++seat) {
        // Here a player must be marked as in the hand; being at a playing table is not enough,
        // unlike in the row comparisons.
        MBInfoObj* result = resultAtSeat(seat, false);
        if (result == nullptr) continue;
        const int64_t chi = result->getWinChi(step);
        const int64_t ace = result->getWinChiAt();
        const MBType type = result->getChiType(step);
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        // The player is known to exist at this point, since resultAtSeat gives no result for an
        // empty seat.
        engine::Log::format(
            "NewGameMauBinhScene::receiveShowCard_binh_ChiAce ,userName : %s, numberChi : %lld , numberAce : %lld ",
            player->getUserName().c_str(), static_cast<long long>(chi), static_cast<long long>(ace));
        if (seat == 0) {
            // Removes the shade and caption of the last comparison, so the whole hand is visible
            // behind the panel.
            cardset->setNormal();
            cardset->removeChildByTag(kTagResult);
            // The step's chi include those for aces, so they are split for the two lines: 5 chi
            // with 2 for aces show as 3 and 2.
            engine::Node* panel = createPanelChiAceResult(chi - ace, ace);
            panel->setPosition(engine::Vec2(cardset->getContentSize().width / 2, cardset->getContentSize().height / 2));
            cardset->addChild(panel, 100, kTagResult);
            captionOwnHand(cardset, type);
            continue;
        }
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel == nullptr || result->getMyCard() == nullptr) continue;
        createPanel_ShowAllCard(result->getMyCard()->getListCards(), seat, panel, type);
        captionSeat(this, tagOfSeat(seat), type, createPanelChiAceResult(chi - ace, ace));
    }
}

// Lays the hands open once more with the total of the step in chi and money. The own result and
// caption sit on the hand, those of the others on and under their layers.
void NewGameMauBinhScene::receiveShowCard_Sumarry() {
    NewMauBinhController* controller = mauBinh();
    if (controller == nullptr) return;
    const kStatusGame_MB step = controller->getStatusGameMB();
    btnRearrange->setVisible(false);
    // The layers and panels of the ace step go first, so a seat without a result now keeps none of
    // them.
    removeStateCompareCard();
    bool goodHandPlayed = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        MBInfoObj* result = resultAtSeat(seat, true);
        if (result == nullptr) continue;
        const int64_t chi = result->getWinChi(step);
        const int64_t amount = amountOf(chi);
        MBType type = result->getMBType();
        if (result->hasMauBinh() && !goodHandPlayed) {
            play(kGoodHand);
            goodHandPlayed = true;
        }
        if (seat == 0) {
            cardset->setNormal();
            cardset->removeChildByTag(kTagResult);
            engine::Node* panel = createPanelResult(chi, amount, false, true);
            panel->setPosition(engine::Vec2(cardset->getContentSize().width / 2, cardset->getContentSize().height / 2));
            cardset->addChild(panel, 100, kTagResult);
            captionOwnHand(cardset, type);
            continue;
        }
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel == nullptr || result->getMyCard() == nullptr) continue;
        // Called before type may change to MB_SAP_HAM, because the shade on a fouled hand depends
        // on the kind passed here.
        createPanel_ShowAllCard(result->getMyCard()->getListCards(), seat, panel, type);
        // A non-empty list replaces the hand's own kind in the caption.
        if (!result->getListLoseAllUser().empty()) type = MB_SAP_HAM;
        captionSeat(this, tagOfSeat(seat), type, createPanelResult(chi, amount, false, true));
    }
}

void NewGameMauBinhScene::receiveResult() {
    const bool revealed = roomController->getStatusGame() == NewGameCoreController::kStatusShowingResult;
    // Outside the result status nothing is shown, so a late summary notification cannot put
    // effects on a table that has moved on.
    if (!revealed) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        MBInfoObj* result = resultAtSeat(seat, false);
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (result == nullptr || panel == nullptr) continue;
        // The total over the whole hand decides between win, lose and tie, not the chi of a single
        // step.
        const int64_t amount = amountOf(result->getSumWinChi());
        const std::string text = amount > 0 ? "win" : (amount < 0 ? "lose" : "tie");
        if (seat == 0) {
            // Clears the result and the special caption from the hand before the panel effect
            // tells the outcome. Seats 1 to 3 lose their special caption only.
            cardset->removeChildByTag(kTagResult);
            cardset->removeChildByTag(kTagSpecial);
        } else {
            removeChildByTag(tagOfSeat(seat) + kTagSpecial);
        }
        panel->setTextEffectCao(text, true);
        if (text == "win") panel->createEffectWin();
        if (seat == 0) play(text == "win" ? "Sound/general/Win.mp3" : "Sound/general/Lose.mp3");
        // A result without a money update shows its effect but leaves the seat's balance as it is.
        if (result->getUpdateMoney() != nullptr) showMoneyChange(seat, *result->getUpdateMoney());
    }
}

// The balances took the totals when the hand ended (the controller): the seat shows its change and
// the balance its record holds now, which a newer money answer may have replaced.
void NewGameMauBinhScene::showMoneyChange(int seat, const UpdateGoldInGameObj& update) {
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (player == nullptr || panel == nullptr) return;
    const LanguageObj* text = update.getMsg();
    // A missing message becomes an empty text, so the change in money is still shown.
    panel->setGoldResult_NEW(BonusMoney::create(seat, update.getMoney(), text != nullptr ? text->getString() : ""));
    panel->setGold(player->getMoney());
    // Only the own seat also runs countOwnBalance, after its panel has been given the new amount.
    if (seat == 0) countOwnBalance();
}
