/*
 * Turns the room controller's notifications into card movement: a user id or boxed seat in the
 * payload selects the player's own hand (seat 0) or an opponent's pile (seat 1 and up), and the
 * matching card operation is called there. Button taps run the other way, as a request to the
 * controller, and the cards move when the answer arrives as a notification. The end of a trick and
 * the result play out in delayed steps. While closingTrick is set a trick is still being closed,
 * and messages of the next trick first call beginNextTrick() to finish it. leadFlag, showingPhase
 * and resultFlag decide which buttons and clocks the player sees.
 */
#include "games/catte/NewGameCatteScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteEatCardObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteForceFinishObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteMoveObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteNextTurnObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteReloadObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStatusObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStopObj.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "games/catte/CatteSeatCards.h"

namespace {

// Except for kEarlyWinZOrder these are z-orders among the scene's own children: piles (2) lie
// lowest, then the fold row (99), the hand (100), the buttons (101) and the cards in the middle
// (104), so a card played to the middle passes over the hand and the buttons.
constexpr int kButtonZOrder = 101;
constexpr int kCardHolderZOrder = 104;
constexpr int kFoldHolderZOrder = 99;
constexpr int kHandZOrder = 100;
constexpr int kPileZOrder = 2;
// Used inside the card holder, so it orders the early winner's cards against other cards in the
// middle and not against the scene's layers.
constexpr int kEarlyWinZOrder = 103;
constexpr float kButtonWidth = 179.0f;
constexpr float kButtonHeight = 57.0f;
constexpr float kDealSeconds = 0.8f;
constexpr float kBannerY = 0.58f;
constexpr int kEarlyWinRank = 5;

const char* const kDealSound = "Sound/general/chiabai_chiatungla.mp3";
const char* const kTurnSound = "Sound/general/VanMoi.mp3";
const char* const kHotBaiSound = "Sound/catte/GoodJob.wav";
const char* const kWinSound = "Sound/general/Win.mp3";
const char* const kLoseSound = "Sound/general/Lose.mp3";
const char* const kTapSound = "Sound/general/button_tap.mp3";

const char* const kTableSounds[] = {
    "Sound/tienlen/ChetMayNe2.mp3",  "Sound/tienlen/ChetMayNe.mp3", "Sound/tienlen/DoDi.mp3",
    "Sound/tienlen/HaiNe.mp3",       "Sound/tienlen/MayHaBuoi.mp3", "Sound/tienlen/ThuaDiCung.mp3",
    "Sound/tienlen/tuquy.mp3",       "Sound/tienlen/DOI_HEO.mp3",   "Sound/tienlen/3_DOI_THONG.mp3",
    "Sound/tienlen/4_DOI_THONG.mp3", "Sound/tienlen/DanhBai.mp3",
};

void playEffect(const char* file) { engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

float hr() { return Utility::getHeightRatio(); }

// A delayed step's own reference to its model, released when the step has run or is dropped.
template <class Model>
std::shared_ptr<Model> keepModel(Model* model) {
    // A payload that is null or of another type has already become null in the caller's
    // dynamic_cast. It stays null here, and the steps test for that when they run.
    if (model == nullptr) return nullptr;
    // One retain is matched by the one release in the deleter, however many lambdas copy the
    // shared pointer. Without it the model could be gone by the time a delayed step reads it.
    model->retain();
    return std::shared_ptr<Model>(model, [](Model* held) { held->release(); });
}

// The fallback covers both a null payload and one that is no BoxedInt. Callers pass -1, so a turn
// without a readable seat is handled as nobody's turn.
int boxedValue(engine::Ref* payload, int fallback) {
    const auto* boxed = dynamic_cast<engine::BoxedInt*>(payload);
    return boxed ? boxed->getValue() : fallback;
}

}  // namespace

engine::Scene* NewGameCatteScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewGameCatteScene* table = create()) scene->addChild(table);
    return scene;
}

NewGameCatteScene* NewGameCatteScene::create() {
    auto* table = new NewGameCatteScene();
    return engine::finishCreate(table, table->init());
}

NewGameCatteScene::NewGameCatteScene() {
    // Bounds the seat loops of the table. It has to be set before init(), where createPiles()
    // makes one pile for each seat from 1 to maxPlayers - 1.
    maxPlayers = kSeats;
    // A move, a fold, a show and a turn free it only when they are the player's own (notification); a
    // trick's taker gets the turn by its own turn code first.
    actionLock.setAnswerCodes({kNewNotify_Catte_StartGame, kNewNotify_Catte_Result, kNewNotify_Catte_StopGame,
                               kNewNotify_Catte_ForceFinish, kNewNotify_Catte_Reconnect});
    addNotification();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_TLMNScene());
    LanguageHelper::getInstance()->loadTextImage_GameCatte();
}

NewGameCatteScene::~NewGameCatteScene() {
    engine::Log::write("NewGameCatteScene::~NewGameCatteScene");
    // Undoes the registration made in the constructor, before anything is torn down, so the
    // controller is not left with a pointer to a destroyed table.
    roomController->removeNotification(this);
    LanguageHelper::getInstance()->unloadTextImage_GameCatte();
    removeTexture();
    removeAllChildren();
}

// The controller current at construction is the Catte one whenever its table is shown.
void NewGameCatteScene::addNotification() { roomController->addNotification(this); }

// The base init comes first because the buttons are placed by readyButton and the piles by the
// seat panels. The two holders are made before the hand, which is given both of them. Any failure
// returns false, and scene() then yields a scene without a table.
bool NewGameCatteScene::init() {
    if (!NewGameBoardScene::init()) return false;
    cardHolder = engine::Node::create();
    addChild(cardHolder, kCardHolderZOrder);
    foldHolder = engine::Node::create();
    addChild(foldHolder, kFoldHolderZOrder);
    hand = CardsetCattle::create(kHandCards, kTypeCardPlay_AceHigh);
    if (hand == nullptr) return false;
    hand->setCardHolder(cardHolder);
    hand->setFoldCardHolder(foldHolder);
    addChild(hand, kHandZOrder);
    createCatteButtons();
    createPiles();
    return true;
}

// Makes a hidden button. The tag is what onTouchUpButton() switches on, so it must be one of the
// kTag values handled there. A null `disabled` leaves the disabled state without a background of
// its own.
engine::ui::ControlButton* NewGameCatteScene::makeCatteButton(const char* key, const char* normal, const char* pressed,
                                                              const char* disabled, int tag) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
        engine::Scale9Sprite::createWithSpriteFrameName(pressed), this, &NewGameCatteScene::onTouchUpButton);
    if (disabled != nullptr) {
        button->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName(disabled),
                                            engine::ui::Control::State::Disabled);
    }
    button->setPreferredSize(engine::Size(kButtonWidth, kButtonHeight));
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* title = engine::Label::createWithTTF(getTextWithLanguageKey(key), language->getFontBold(), 25);
    language->convertLabelKhmer(title);
    button->setTitleLabelForState(title, engine::ui::Control::State::Normal);
    button->setTag(tag);
    button->setVisible(false);
    addChild(button, kButtonZOrder, tag);
    return button;
}

// The play and show buttons both stand exactly where the ready button is. They can share the place
// because showAllButton() shows one or the other depending on the phase. The fold button sits one
// ready-button width and 5 units to the left.
void NewGameCatteScene::createCatteButtons() {
    const engine::Vec2 ready = readyButton->getPosition();
    playButton = makeCatteButton("Đánh bài", "button_square_blue.png", "button_square_blue_tap.png",
                                 "button_square_blue_disabled.png", kTagPlayButton);
    playButton->setPosition(ready);
    foldButton = makeCatteButton("Thiệp bài", "button_square_green.png", "button_square_green_tap.png",
                                 "button_square_green_disabled.png", kTagFoldButton);
    foldButton->setPosition(ready.x - readyButton->getContentSize().width - 5, ready.y);
    // Greyed out, the caption is black and faint.
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* faded =
        engine::Label::createWithTTF(getTextWithLanguageKey("Thiệp bài"), language->getFontBold(), 25);
    language->convertLabelKhmer(faded);
    faded->setColor(engine::Color3B(0, 0, 0));
    faded->setOpacity(100);
    foldButton->setTitleLabelForState(faded, engine::ui::Control::State::Disabled);
    showButton =
        makeCatteButton("Chưng bài", "button_square_blue.png", "button_square_blue_tap.png", nullptr, kTagShowButton);
    showButton->setPosition(ready);
}

void NewGameCatteScene::createPiles() {
    for (int seat = 1; seat < maxPlayers; ++seat) {
        UIPanelUser* panel = getPanelAtSeat(seat);
        engine::Vec2 origin = panel ? panel->getPosition() : engine::Vec2();
        // The top-centre seat's cards are laid below its panel, so its origin drops by the panel's
        // height. The other seats work from the panel's position itself.
        if (seat == kUserPos_TopCentre && panel != nullptr) origin.y -= panel->getBoundingBox().size.height;
        CardsetOfUserCatte* pile = CardsetOfUserCatte::create(static_cast<UserPos>(seat), origin);
        if (pile == nullptr) continue;
        // The pile spans the screen and places its cards around the origin given at creation, so
        // moving the layer as well would shift them twice.
        pile->setPosition(engine::Vec2(0, 0));
        addChild(pile, kPileZOrder);
        piles.pushBack(pile);
    }
}

CardsetOfUserCatte* NewGameCatteScene::getPile(int seat) const {
    // Piles are stored from seat 1 on, so seat 3 is found at index 2. Seat 0, the -1 of a user
    // without a seat and seats past the end give null, which makes the per-seat operations below
    // do nothing.
    if (seat < 1 || static_cast<size_t>(seat) > piles.size()) return nullptr;
    return piles.at(static_cast<size_t>(seat - 1));
}

void NewGameCatteScene::onUnloadSound() {
    for (const char* sound : kTableSounds) engine::AudioEngine::getInstance()->unloadEffect(sound);
    NewGameBoardScene::onUnloadSound();
}

int NewGameCatteScene::seatOf(int userId) const { return roomController->getSeatWithID(userId); }

const PlayerInfoObj* NewGameCatteScene::me() const { return roomController->getMyPlayerInfoObj(); }

// --- Per seat ---

void NewGameCatteScene::moveCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventPlayCattleCard(cardId);
    } else if (CardsetOfUserCatte* pile = getPile(seat)) {
        pile->moveCard(cardId, kCatteCard_None);
    }
}

void NewGameCatteScene::foldCardAtSeat(int seat, int cardId) {
    // The card id matters for the player's own hand, which must find the card. An opponent's fold
    // is laid face down, so the id is dropped for the other seats.
    if (seat == 0) {
        eventFoldCard(cardId);
    } else if (CardsetOfUserCatte* pile = getPile(seat)) {
        pile->foldCard();
    }
}

void NewGameCatteScene::foldEatCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventFoldCard(cardId);
    } else if (CardsetOfUserCatte* pile = getPile(seat)) {
        pile->foldCardEat();
    }
}

void NewGameCatteScene::winCardAtSeat(int seat) {
    // Seat 0 has no pile, so this does nothing for the player. takeTrick() calls eventWinCard()
    // for that case.
    if (CardsetOfUserCatte* pile = getPile(seat)) pile->winCard();
}

void NewGameCatteScene::showCardAtSeat(int seat, int cardId) {
    if (seat == 0) {
        eventDisplayCard(cardId);
    } else if (CardsetOfUserCatte* pile = getPile(seat)) {
        // The opponent's other card is still unknown at the showdown, so it is laid without an id.
        // showAllCardAtSeat() supplies the id when the result arrives.
        pile->showCard(Card::kNoCard, cardId);
    }
}

void NewGameCatteScene::showAllCardAtSeat(int seat, int cardId, bool isWinner) {
    CatteSeatCards::showAllCard(seat, hand, getPile(seat), cardId, isWinner);
}

void NewGameCatteScene::showGucTungAtSeat(int seat) { CatteSeatCards::showGucTung(seat, hand, getPile(seat)); }

void NewGameCatteScene::showHotBaiAtSeat(int seat) {
    CatteSeatCards::setStatus(seat, hand, getPile(seat), kCatteCard_HotBai);
}

void NewGameCatteScene::turnOffEffectDisplayCardAtSeat(int seat, bool off) {
    CatteSeatCards::turnOffEffectDisplayCard(seat, hand, getPile(seat), off);
}

void NewGameCatteScene::addListCardAtSeat(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    CatteSeatCards::addListCard(seat, hand, getPile(seat), ids);
}

void NewGameCatteScene::clearCardAtSeat(int seat) {
    if (seat == 0) {
        hand->reset();
    } else if (CardsetOfUserCatte* pile = getPile(seat)) {
        pile->clear();
    }
}

// With `force` false the kind-1 badge survives, which is how openTrick() clears the badges between
// tricks. gameEnd() passes true, so no badge is carried into the next hand.
void NewGameCatteScene::removeAllStatusCard(bool force) {
    hand->removeStatus(force);
    for (CardsetOfUserCatte* pile : piles) pile->removeStatus(force);
}

void NewGameCatteScene::eventPlayCattleCard(int cardId) { hand->playCard(cardId); }

void NewGameCatteScene::eventFoldCard(int cardId) { hand->foldCard(cardId); }

void NewGameCatteScene::eventWinCard() { hand->winCard(); }

void NewGameCatteScene::eventDisplayCard(int cardId) { hand->displayCard(cardId); }

void NewGameCatteScene::eventPlay() { hand->requestPlay(); }

void NewGameCatteScene::eventPlayAnimCard() {
    // The player's panel makes room for the dealt cards. gameEnd() shows it again.
    myPanel->setVisible(false);
    animationSubcard();
}

// --- The deal ---

void NewGameCatteScene::animationSubcard() {
    NewGameBoardScene::animationSubcard();
    // dealtCount is the index into the player's card list that the next landing card will read, so
    // it must be back at 0 before the first card flies.
    dealtCount = 0;
    dealDeck(dealPlan());
}

// The own cards spring into the hand's slots and turn edge-on as they land.
NewGameBoardScene::DealPlan NewGameCatteScene::dealPlan() const {
    DealPlan plan;
    plan.cards = kDealCards;
    plan.seats = kSeats;
    plan.origin = engine::Vec2(0, -20 * hr());
    // Cards leave four at a time, 0.1 s apart.
    plan.groupSize = 4;
    plan.delayStep = 0.1f;
    plan.flightSeconds = kDealSeconds;
    plan.cardId = 0;
    plan.cardKind = kTypeCardPlay_AceLow;
    plan.easeOwnFlightBackOut = true;
    // The lambda captures this pointer by value and not the scene, and reads the hand's position
    // and slot width at the time the target is asked for.
    const CardsetCattle* ownHand = hand;
    plan.target = [ownHand](int seat, int round, const Card& card, const UIPanelUser& panel) {
        if (seat == 0) {
            // The card's centre goes to its slot: half a card in from the hand's left edge plus
            // one slot width per round. With a card 100 wide and slots of 70, round 2 lands at the
            // hand's x + 50 + 140.
            return engine::Vec2(ownHand->getPositionX() + card.getContentSize().width / 2 +
                                    static_cast<float>(round * ownHand->getSlotWidth()),
                                ownHand->getContentSize().height);
        }
        engine::Vec2 target = panel.getPosition();
        if (seat == kUserPos_TopCentre) target.x += 50;
        return target;
    };
    // Shrinking the width to 0 while keeping the height turns the card edge-on. That hides the
    // change from back to face, after which the hand opens the card again.
    plan.ownLastAction = [](const Card& card) { return engine::ScaleTo::create(0.15f, 0.0f, card.getScaleY()); };
    return plan;
}

void NewGameCatteScene::callbackCardDelay(engine::Node* card) { card->setVisible(true); }

void NewGameCatteScene::callbackCardRemove(engine::Node* card) { card->removeFromParentAndCleanup(false); }

// Runs when a dealt card reaches its seat. It takes the card off the table layer and, while the
// player's list still has an id for it, hands it over to the hand. A card that finds no id is
// simply released.
void NewGameCatteScene::callbackCardMove(engine::Node* node) {
    playEffect(kDealSound);
    auto* card = dynamic_cast<Card*>(node);
    if (card == nullptr) return;
    // Leaving the parent may drop the last reference, so the card is held until the end of the
    // method. If the hand takes it, the hand's own reference keeps it alive after the release
    // below.
    card->retain();
    card->removeFromParentAndCleanup(false);
    const CardInfoObj* mine = roomController->getMyListCards();
    const engine::RefVector<engine::BoxedInt> ids = mine ? mine->getListCards() : engine::RefVector<engine::BoxedInt>();
    // Must run before the index is read. Afterwards dealtCount points at a playable id, at a
    // kNoCard entry or past the end. With four ids of which the second is no card, the first three
    // landings take entries 0, 2 and 3, and the fourth card is dropped with a log line.
    skipRefusedIds(ids);
    if (dealtCount < kHandCards && static_cast<size_t>(dealtCount) < ids.size()) {
        const int id = ids.at(static_cast<size_t>(dealtCount))->getValue();
        // A kNoCard entry gives no card and does not advance dealtCount, so later landings stop at
        // the same entry as long as the list stays as it is.
        if (id != Card::kNoCard) {
            hand->addCard(card, true);
            card->setID(id, kTypeCardPlay_AceHigh);
            card->setBack(false);
            ++dealtCount;
        }
    } else if (static_cast<size_t>(dealtCount) >= ids.size() && dealtCount < kHandCards) {
        engine::Log::format("NewGameCatteScene: a dealt card beyond the %zu of the hand; dropped", ids.size());
    }
    card->release();
}

// An id no card has would become a blank card that can never be played: the deal passes over it.
void NewGameCatteScene::skipRefusedIds(const engine::RefVector<engine::BoxedInt>& ids) {
    while (dealtCount < kHandCards && static_cast<size_t>(dealtCount) < ids.size()) {
        const int id = ids.at(static_cast<size_t>(dealtCount))->getValue();
        // kNoCard is left in place for the caller to handle. What gets passed over is an id that
        // is neither kNoCard nor a card.
        if (id == Card::kNoCard || Card::isCardId(id)) return;
        engine::Log::format("NewGameCatteScene: dealt card id %d is no card; skipped", id);
        // The count moves on without a card being added, so dealtCount is a position in the list
        // and can be larger than the number of cards in the hand.
        ++dealtCount;
    }
}

// --- Turns and buttons ---

void NewGameCatteScene::receiveTurn(engine::Ref* boxedSeat, bool showingPhase) {
    // The buttons are hidden before the seat is known, because the turn may have gone to somebody
    // else. They come back further down for seat 0 alone.
    hideAllButton();
    const int seat = boxedValue(boxedSeat, -1);
    timeLine->setVisible(false);
    // Over a result no seat's clock runs.
    refreshOtherSeatClocks(resultFlag ? -1 : seat);
    // A seat of -1, from an unreadable payload or a user who has left, ends here with the buttons
    // and the bar hidden and no turn effect.
    if (seat < 0 || seat >= maxPlayers) return;
    const float seconds = turnSecondsLeft(seat);
    if (seat > 0) {
        engine::Log::format("timeRemain : %f", static_cast<double>(seconds));
        return;
    }
    showAllButton(showingPhase);
    myPanel->hasTurnEffect();
    playEffect(kTurnSound);
    // Over a result the turn is the server's to time out: no clock, as no buttons.
    if (seconds != 0.0f && !resultFlag) runMyTimeBar(seconds);
}

void NewGameCatteScene::endHandDisplay() {
    // From here on a late turn message brings back neither the play and fold buttons nor a running
    // clock. clearLastResult() lifts this again.
    resultFlag = true;
    hideAllButton();
    hideMyTimeBar();
    refreshOtherSeatClocks(-1);
}

void NewGameCatteScene::hideMyTimeBar() {
    // Hiding the bar does not end its countdown, so the action is stopped as well.
    timeLineProgress->stopAllActions();
    timeLine->setVisible(false);
}

void NewGameCatteScene::runMyTimeBar(float seconds) {
    // A countdown may still be running from an earlier turn. Two of them on the same bar would
    // both set its percentage.
    timeLineProgress->stopAllActions();
    timeLine->setVisible(true);
    const float room = roomController->getTimeRoom();
    // The bar starts at the share of the room's turn time that is left: 15 of 20 seconds start it
    // at 75, and it then falls to 0 in those 15 seconds. A room time of 0 would divide by zero, so
    // the bar starts full instead.
    const float percent = room > 0.0f ? seconds / room * 100.0f : 100.0f;
    timeLineProgress->setPercentage(percent);
    timeLineProgress->runAction(engine::Sequence::create(engine::ProgressFromTo::create(seconds, percent, 0.0f),
                                                         engine::CallFunc::create([] {})));
}

void NewGameCatteScene::showAllButton(bool showingPhase) {
    engine::Log::format("showAllButton , isMove : %d", showingPhase ? 1 : 0);
    playButton->setVisible(!showingPhase && !resultFlag);
    foldButton->setVisible(!showingPhase && !resultFlag);
    showButton->setVisible(showingPhase);
    // The player who leads a trick must play a card, so the fold button stays visible but greyed
    // out. leadFlag therefore has to be up to date before this is called.
    foldButton->setEnabled(!leadFlag);
}

void NewGameCatteScene::hideAllButton() {
    playButton->setVisible(false);
    foldButton->setVisible(false);
    showButton->setVisible(false);
}

void NewGameCatteScene::onTouchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playEffect(kTapSound);
    const auto* button = dynamic_cast<engine::Node*>(sender);
    NewCatteController* catte = roomAs<NewCatteController>();
    // roomAs() gives null when the room is not run by a Catte controller, and the tap then sends
    // nothing.
    if (button == nullptr || catte == nullptr) return;
    switch (button->getTag()) {
        case kTagPlayButton:
        case kTagFoldButton: {
            const int cardId = hand->getCardIdSelect();
            // The order matters: with no card raised the method leaves before beginAction(), so a
            // tap without a card does not take the action lock. A false from beginAction() stops
            // the request.
            if (cardId == Card::kNoCard || !beginAction()) return;
            catte->request_MoveCard(cardId, button->getTag() == kTagPlayButton ? kCatteMove_Play : kCatteMove_Fold);
            // Nothing is moved here. The card leaves the hand when the move or fold comes back as
            // a notification.
            leadFlag = false;
            break;
        }
        case kTagShowButton:
            engine::Log::write("Catch Card !");
            if (!beginAction()) return;
            // A show goes out with the same kCatteMove_Play as an ordinary play.
            catte->request_MoveCard(hand->getCardIdSelect(), kCatteMove_Play);
            break;
        default:
            break;
    }
}

// --- Notifications ---

void NewGameCatteScene::notification(int code, engine::Ref* payload) {
    NewGameBoardScene::notification(code, payload);
    // The lock is released before the switch, so buttons that a handler below brings up can be
    // used at once.
    endActionOnOwnAnswer(code, payload);
    switch (code) {
        case kNewNotify_GameBoard_UpdateUser:
            onSeatsUpdated();
            break;
        case kNewNotify_GameBoard_JoinGamePlaying:
            notification_PlayingGame(payload);
            break;
        case kNewNotify_Catte_StartGame:
            gameStart();
            break;
        case kNewNotify_Catte_Turn:
            // A turn belongs to the next trick, so the steps still waiting for the last one are
            // finished first. Otherwise they would later sweep cards of the new trick and show an
            // outdated turn. This call can also open the showing phase, so showingPhase must be
            // read after it.
            beginNextTrick();
            receiveTurn(payload, showingPhase);
            break;
        case kNewNotify_Catte_MoveCard:
            beginNextTrick();
            onMoveCard(payload);
            break;
        case kNewNotify_Catte_DisCard:
            beginNextTrick();
            onFoldCard(payload);
            break;
        case kNewNotify_Catte_NextTurn:
            onTrickEnd(payload);
            break;
        case kNewNotify_Catte_EatCard: {
            // A taken card turns down even when the next trick begins first.
            const auto eat = keepModel(dynamic_cast<CatteEatCardObj*>(payload));
            const auto takeDown = [this, eat] { delay_EatCard(eat.get()); };
            scheduleStep(StepSpan::Trick, kEatDelay, takeDown, takeDown);
            break;
        }
        case kNewNotify_Catte_Status:
            onStatus(payload);
            break;
        case kNewNotify_Catte_ShowCard:
            onShowCard(payload);
            break;
        case kNewNotify_Catte_Result: {
            // The last trick is settled before the result covers the table. The result steps are
            // then scheduled in the Hand span, apart from the Trick span that this call may end.
            beginNextTrick();
            endHandDisplay();
            const auto result = keepModel(dynamic_cast<CatteStopObj*>(payload));
            scheduleStep(StepSpan::Hand, kResultStepDelay, [this, result] { delay_ShowAllCard(result.get()); });
            break;
        }
        case kNewNotify_Catte_StopGame:
            hideAllButton();
            cardHolder->removeAllChildren();
            gameEnd();
            break;
        case kNewNotify_Catte_ForceFinish:
            beginNextTrick();
            endHandDisplay();
            notification_CardShow(payload);
            // The winner's cards are laid out first, then the rank is shown. notification_Rank()
            // expects a boxed seat as a notification would carry it, so the winner's user id is
            // converted and boxed here.
            if (const auto* finish = dynamic_cast<CatteForceFinishObj*>(payload); finish && finish->getWinnerInfo()) {
                notification_Rank(engine::BoxedInt::create(seatOf(finish->getWinnerInfo()->getUserID())));
            }
            break;
        case kNewNotify_Catte_Reconnect:
            receiveDrawCardReconnect(payload);
            break;
        default:
            break;
    }
}

void NewGameCatteScene::endActionOnOwnAnswer(int code, engine::Ref* payload) {
    // A turn carries a seat while the other three codes carry a user id, hence the two helpers. An
    // answer about another player leaves the player's request pending.
    if (code == kNewNotify_Catte_Turn) {
        endActionIfOwnSeat(boxedValue(payload, -1), code);
    } else if (code == kNewNotify_Catte_MoveCard || code == kNewNotify_Catte_DisCard ||
               code == kNewNotify_Catte_ShowCard) {
        const auto* move = dynamic_cast<CatteMoveObj*>(payload);
        if (move != nullptr && move->getCardInfo() != nullptr) endActionIfOwn(move->getCardInfo()->getUserID(), code);
    }
}

void NewGameCatteScene::onSeatsUpdated() {
    for (int seat = 0; seat < maxPlayers; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        // Users can change while a hand is running. Seats without a player, or whose player is not
        // in the hand, are emptied, and the rest keep the cards on the table.
        if (player == nullptr || !player->getIsInGame()) {
            clearCardAtSeat(seat);
        } else {
            engine::Log::format("Ko xoa card cho user : %s", player->getUserName().c_str());
        }
    }
}

void NewGameCatteScene::onMoveCard(engine::Ref* payload) {
    const auto* move = dynamic_cast<CatteMoveObj*>(payload);
    if (move == nullptr) return;
    const int seat = seatOf(move->getCardInfo()->getUserID());
    // The player's card is down: whoever leads, this trick's lead is no longer the player's to make.
    if (seat == 0) leadFlag = false;
    moveCardAtSeat(seat, move->getCardInfo()->getCardID_GameCatte());
    // The first card of a trick raises this flag on the hand and on all piles, whoever played it.
    // Later cards find it already set, and takeTrick() lowers it again when the trick is taken.
    if (!hand->getHasFirstMoveCard()) hand->setHasFirstMoveCard(true);
    for (CardsetOfUserCatte* pile : piles) {
        if (!pile->getHasFirstMoveCard()) pile->setHasFirstMoveCard(true);
    }
}

void NewGameCatteScene::onFoldCard(engine::Ref* payload) {
    const auto* move = dynamic_cast<CatteMoveObj*>(payload);
    if (move == nullptr) return;
    const int seat = seatOf(move->getCardInfo()->getUserID());
    if (seat == 0) leadFlag = false;
    foldCardAtSeat(seat, move->getCardInfo()->getCardID_GameCatte());
    // Unlike the first-move flag, this one is not lowered when a trick is taken. It stays up until
    // gameEnd().
    for (CardsetOfUserCatte* pile : piles) {
        if (!pile->getHasFirstFoldCard()) pile->setHasFirstFoldCard(true);
    }
}

void NewGameCatteScene::onStatus(engine::Ref* payload) {
    const auto* status = dynamic_cast<CatteStatusObj*>(payload);
    if (status == nullptr) return;
    const int seat = seatOf(status->getUserID());
    if (seat == -1) return;
    engine::Log::format("kNotify_Catte_Status , status : %d", static_cast<int>(status->getStatus()));
    if (status->getStatus() == STATUS_GUC_TUNG) {
        showGucTungAtSeat(seat);
    } else if (status->getStatus() == STATUS_HOT_BAI) {
        showHotBaiAtSeat(seat);
        // The highlight moves from the seat that held it to the new one. Switching off comes
        // first: when both are the same seat, the second call leaves its highlight on.
        turnOffEffectDisplayCardAtSeat(displaySeat, true);
        turnOffEffectDisplayCardAtSeat(seat, false);
        displaySeat = seat;
        playEffect(kHotBaiSound);
    }
}

void NewGameCatteScene::onShowCard(engine::Ref* payload) {
    const auto* move = dynamic_cast<CatteMoveObj*>(payload);
    if (move == nullptr) return;
    const int cardId = move->getCardInfo()->getCardID_GameCatte();
    engine::Log::format("show-card : %d ", cardId);
    // A false from layCardOnce() ends the handling before anything on the table changes, so the
    // card is not laid a second time.
    if (!layCardOnce(cardId)) return;
    // A show that closes a trick comes after that trick's end, in the same command.
    if (move->getCatteNextTurnObj() != closingTrick.get()) beginNextTrick();
    // The first show may arrive without a trick end that announced the phase, so the phase is
    // opened here too. If it is already open, nothing happens.
    openShowingPhase();
    hideAllButton();
    const int seat = seatOf(move->getCardInfo()->getUserID());
    showCardAtSeat(seat, cardId);
    // The first player to show holds the highlight until a status moves it. The test has to come
    // before the flag is set on the next line, or no seat would ever be recorded.
    if (!hand->getHasFirstDisplayCard()) displaySeat = seat;
    hand->setHasFirstDisplayCard(true);
    for (CardsetOfUserCatte* pile : piles) pile->setHasFirstDisplayCard(true);
    // The show message names the next player itself, so the turn is passed on from here with the
    // show button instead of play and fold.
    receiveTurn(engine::BoxedInt::create(seatOf(move->getNextTurnID())), true);
}

void NewGameCatteScene::gameStart() {
    NewGameBoardScene::gameStart();
    // Cards in the middle and in the fold row are children of the holders, not of the hand, so
    // they are removed here for the new hand.
    cardHolder->removeAllChildren();
    foldHolder->removeAllChildren();
    const PlayerInfoObj* own = me() ? roomController->getPlayerWithID(me()->getUserID()) : nullptr;
    // Whoever has the turn at the start leads the first trick and may not fold. Without a known
    // own player the flag is false.
    leadFlag = own != nullptr && own->getIsTurn();
}

void NewGameCatteScene::receiveUpdateUser() {
    if (me() == nullptr) return;
    NewGameBoardScene::receiveUpdateUser();
    // Starts at seat 1 because the player's own time is shown by the bar that receiveTurn()
    // starts.
    for (int seat = 1; seat < maxPlayers; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (player != nullptr && panel != nullptr && player->getIsTurn() && player->getIsInGame()) {
            panel->setTimeLine(player->getTimeRemain());
        }
    }
}

void NewGameCatteScene::receivePlayerJoinGame() {
    NewGameBoardScene::receivePlayerJoinGame();
    hideAllButton();
}

// --- End of a trick ---

void NewGameCatteScene::onTrickEnd(engine::Ref* payload) {
    // A trick end that is still playing out is completed before this one is recorded, since
    // closingTrick can hold a single trick.
    beginNextTrick();
    const auto nextTurn = keepModel(dynamic_cast<CatteNextTurnObj*>(payload));
    if (nextTurn == nullptr) return;
    // Marks the trick as closing. The stored pointer is also compared in onShowCard(), where a
    // show that carries this very object belongs to the closing trick and must not cut it short.
    closingTrick.reset(nextTurn.get());
    // Cut short, the trick's card still reaches the taker's row, but its turn is not shown again.
    scheduleStep(
        StepSpan::Trick, kTrickWinDelay, [this, nextTurn] { delay_NextTurn_Step_1(nextTurn.get()); },
        [this, nextTurn] {
            if (takeTrick(*nextTurn)) openTrick(*nextTurn);
        });
}

void NewGameCatteScene::beginNextTrick() {
    // Moves within a running trick call this as well. With no trick closing they return here, so a
    // step waiting in the Trick span, such as a beaten card about to turn down, keeps its delay.
    if (!closingTrick) return;
    // Cleared before the span ends, so a further call returns at once. beginSpan() then lets the
    // waiting steps do their cut-short part.
    closingTrick.reset();
    beginSpan(StepSpan::Trick);
}

// Gives the trick's card to its taker. The result says whether the caller may go on: true when the
// trick was taken and also when the message ends no trick, false when the taker has no seat.
bool NewGameCatteScene::takeTrick(const CatteNextTurnObj& nextTurn) {
    if (!nextTurn.getIsEndTurn()) return true;
    const int seat = seatOf(nextTurn.getNextUserID());
    if (seat == -1) return false;
    if (hand->getHasFirstMoveCard()) hand->setHasFirstMoveCard(false);
    for (CardsetOfUserCatte* pile : piles) {
        if (pile->getHasFirstMoveCard()) pile->setHasFirstMoveCard(false);
    }
    if (seat == 0) {
        eventWinCard();
    } else {
        winCardAtSeat(seat);
    }
    return true;
}

void NewGameCatteScene::openTrick(const CatteNextTurnObj& nextTurn) {
    // The taker of a trick leads the next one, which is what disables folding in showAllButton().
    leadFlag = me() != nullptr && me()->getUserID() == nextTurn.getNextUserID();
    removeAllStatusCard(false);
    if (nextTurn.getIsShowCard() != 0) openShowingPhase();
}

void NewGameCatteScene::openShowingPhase() {
    // Reached from both a trick end and a show, so the test keeps the banner to one run per hand.
    // gameEnd() resets the flag. A reconnect sets it directly, and the banner is then not shown.
    if (showingPhase) return;
    showingPhase = true;
    createLabelVongChungBai();
}

void NewGameCatteScene::delay_NextTurn_Step_1(CatteNextTurnObj* nextTurn) {
    if (nextTurn == nullptr || !takeTrick(*nextTurn)) return;
    // The raw pointer belongs to the step now running and may be released when that step ends, so
    // the next step takes its own reference.
    const auto kept = keepModel(nextTurn);
    // The trick has been taken by now, so being cut short in this second wait leaves just the
    // opening of the next trick to do. Taking it again would act on the wrong card.
    scheduleStep(
        StepSpan::Trick, kNextTrickDelay, [this, kept] { delay_NextTurn_Step_2(kept.get()); },
        [this, kept] { openTrick(*kept); });
}

void NewGameCatteScene::delay_NextTurn_Step_2(CatteNextTurnObj* nextTurn) {
    if (nextTurn == nullptr) return;
    // All steps have run in their own time. With the mark removed, the next move no longer tries
    // to cut anything short.
    closingTrick.reset();
    const int next = nextTurn->getNextUserID();
    // Comes before receiveTurn(), which needs the new leadFlag to decide whether the fold button
    // is enabled.
    openTrick(*nextTurn);
    const bool showing = nextTurn->getIsShowCard() != 0;
    receiveTurn(engine::BoxedInt::create(seatOf(next)), showing);
    engine::Log::format("NewGameCatteScene::delay_NextTurn_Step_2 , show_card : %d , seat_next_turn : %d ",
                        nextTurn->getIsShowCard(), seatOf(next));
}

void NewGameCatteScene::delay_EatCard(CatteEatCardObj* eat) {
    if (eat == nullptr) return;
    // The beaten card's id is not passed on. For the player's own seat kNoCard matches no card in
    // the hand, which makes the hand fold the player's card in the middle. The piles ignore the
    // id.
    foldEatCardAtSeat(seatOf(eat->getLastUserID()), Card::kNoCard);
}

void NewGameCatteScene::createLabelVongChungBai() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2, kBannerY * window.height);
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("phom_MidTable_NotifyBar_BD.png");
    // The bar waits outside the left edge and the label outside the right edge, both transparent
    // until their fade-in.
    bar->setPosition(-bar->getContentSize().width, centre.y);
    bar->setOpacity(0);
    addChild(bar, kButtonZOrder);
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label =
        engine::Label::createWithTTF(getTextWithLanguageKey("VÒNG CHƯNG BÀI"), language->getFontBold(), 25);
    language->convertLabelKhmer(label);
    label->setPosition(window.width + label->getContentSize().width, centre.y);
    label->setOpacity(0);
    addChild(label, kButtonZOrder);
    // The two halves meet in the middle and leave in opposite directions.
    auto run = [centre](engine::Node* half, float side) {
        // `side` is 1 for the bar and -1 for the label, which mirrors the whole run. The bar
        // overshoots the centre by 30 to the right, settles, waits and leaves 500 to the left. A
        // spawn lasts as long as its longest action, so the run takes 0.6 + 0.3 + 3.0 + 1.0 = 4.9
        // seconds before the node removes itself.
        half->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::FadeIn::create(0.5f),
                engine::Ease::rateInOut(engine::MoveTo::create(0.5f, centre + engine::Vec2(30 * side, 0)), 2.5f),
                engine::SkewTo::create(0.6f, 45 * side, 0)),
            engine::Spawn::create(engine::SkewTo::create(0.3f, 0, 0), engine::MoveTo::create(0.3f, centre)),
            engine::DelayTime::create(3.0f),
            engine::Spawn::create(
                engine::Ease::rateInOut(engine::MoveBy::create(1.0f, engine::Vec2(-500 * side, 0)), 2.5f),
                engine::FadeOut::create(0.7f), engine::SkewTo::create(0.2f, -45 * side, 0)),
            engine::RemoveSelf::create()));
    };
    run(bar, 1.0f);
    run(label, -1.0f);
}

// --- End of a hand ---

void NewGameCatteScene::gameEnd() {
    NewGameBoardScene::gameEnd();
    // The mark is dropped without ending the span, so the closing steps are not played out from
    // here and the next hand starts with no trick closing.
    closingTrick.reset();
    showingPhase = false;
    dealtCount = 0;
    myPanel->setClockVisible(false);
    myPanel->setVisible(true);
    hand->reset();
    // Also lowers resultFlag. Left set, it would keep the play and fold buttons hidden through the
    // next hand.
    clearLastResult();
    for (int seat = 1; seat < maxPlayers; ++seat) clearCardAtSeat(seat);
    removeAllStatusCard(true);
    hand->setHasFirstDisplayCard(false);
    hand->setHasFirstMoveCard(false);
    for (CardsetOfUserCatte* pile : piles) {
        pile->setHasFirstDisplayCard(false);
        pile->setHasFirstMoveCard(false);
        pile->setHasFirstFoldCard(false);
        pile->reset();
    }
}

// --- Result ---

void NewGameCatteScene::delay_ShowAllCard(CatteStopObj* result) {
    if (result == nullptr) return;
    const int winner = result->getWinnerID();
    for (const CatteInfoObj* info : result->getListCatteInfo()) {
        const int seat = seatOf(info->getUserID());
        engine::Log::format("delay_ShowAllCard , last_card : %d , seat :%d ", info->getCardID_6th(), seat);
        // A user who has left has no seat and is passed over. The winner is recognised by
        // comparing user ids with the result's winner id.
        if (seat != -1) showAllCardAtSeat(seat, info->getCardID_6th(), info->getUserID() == winner);
    }
    const auto kept = keepModel(result);
    // The last cards turn up first. Captions, sounds and gold follow one kResultStepDelay later,
    // so the cards can be seen before the outcome covers them.
    scheduleStep(StepSpan::Hand, kResultStepDelay, [this, kept] { delay_ResultGame(kept.get()); });
}

void NewGameCatteScene::delay_ResultGame(CatteStopObj* result) {
    if (result == nullptr) return;
    for (CatteInfoObj* info : result->getListCatteInfo()) receiveRank(info);
    UpdateGoldInGameObj* update = result->getUpdateGoldObj();
    // The gold change is fed through notification() as if the controller had sent it, so it takes
    // the usual path for that code. Amounts below 1 are not passed on.
    if (update != nullptr && update->getMoney() >= 1) notification(kNewNotify_GameBoard_UpdateMoney, update);
}

void NewGameCatteScene::receiveRank(engine::Ref* payload) {
    const auto* info = dynamic_cast<CatteInfoObj*>(payload);
    if (info == nullptr) return;
    const int seat = seatOf(info->getUserID());
    const char* caption = info->getIsWinner() ? "win" : "lose";
    if (seat == 0) {
        playEffect(info->getIsWinner() ? kWinSound : kLoseSound);
        myPanel->setTextEffectCao(caption, true);
        myPanel->visible(true);
        timeLine->setVisible(false);
    } else if (UIPanelUser* panel = getPanelAtSeat(seat)) {
        panel->setTextEffectCao(caption, true);
        panel->setClockVisible(false);
    }
}

void NewGameCatteScene::notification_CardShow(engine::Ref* payload) {
    const auto* finish = dynamic_cast<CatteForceFinishObj*>(payload);
    if (finish == nullptr || finish->getWinnerInfo() == nullptr) return;
    const int seat = seatOf(finish->getWinnerInfo()->getUserID());
    const engine::RefVector<engine::BoxedInt> ids = finish->getWinnerInfo()->getListCards();
    if (seat == -1 || ids.empty()) return;
    // The player's own early win is not laid out in the middle. The hand is just emptied.
    if (seat == 0) {
        hand->reset();
        return;
    }
    UIPanelUser* panel = getPanelAtSeat(seat);
    if (panel == nullptr) return;
    const int count = static_cast<int>(ids.size());
    // The width reserved for the row at half scale. The division is done on integers first: five
    // cards give 83 * 5 / 2 = 207, and half of that is 103.5.
    const float spread = static_cast<float>(83 * count / 2) * 0.5f;
    const engine::Vec2 at = panel->getPosition();
    const engine::Size box = panel->getContentSize();
    for (int i = 0; i < count; ++i) {
        Card* card = Card::create(ids.at(static_cast<size_t>(i))->getValue(), kTypeCardPlay_AceHigh);
        card->setBack(false);
        card->setScale(0.5f);
        const engine::Size size = card->getContentSize();
        // Neighbouring cards overlap by half. At scale 0.5 a card 100 wide appears 50 wide, and
        // the next one starts 25 further right.
        const float step = static_cast<float>(i) * size.width / 2 * 0.5f;
        engine::Vec2 place;
        // The row must stay clear of the seat's panel: below it for the top-centre seat, to its
        // left for the two right-hand seats, which stand near the screen's edge, and to its right
        // for the others.
        if (seat == kUserPos_TopCentre) {
            place = engine::Vec2(at.x - spread / 2 + step, at.y - box.height / 2 * hr() - size.height / 2 * 0.5f);
        } else if (seat == kUserPos_RightLower || seat == kUserPos_RightUpper) {
            place = engine::Vec2(at.x - box.width / 2 - spread + step - 10, at.y);
        } else {
            place = engine::Vec2(at.x + box.width / 2 + size.width / 2 * 0.5f + step, at.y);
        }
        card->setPosition(place);
        // As children of the card holder these cards go when the game stops, when the next hand
        // starts or on a reconnect, without being tracked separately.
        cardHolder->addChild(card, kEarlyWinZOrder);
    }
}

void NewGameCatteScene::notification_Rank(engine::Ref* boxedSeat) {
    const int seat = boxedValue(boxedSeat, -1);
    if (seat == 0) {
        playEffect(kWinSound);
        myPanel->visible(true);
        myPanel->setRank(static_cast<TypeRank>(kEarlyWinRank));
        // notification_CardShow() leaves the hand alone when the winner's card list is empty, so
        // the hand is emptied here as well.
        hand->reset();
        timeLine->setVisible(false);
    } else if (UIPanelUser* panel = getPanelAtSeat(seat)) {
        panel->setRank(static_cast<TypeRank>(kEarlyWinRank));
        panel->setClockVisible(false);
    }
}

// --- A running hand ---

void NewGameCatteScene::receiveDrawCardReconnect(engine::Ref* payload) {
    NewGameBoardScene::receiveDrawCardReconnect(payload);
    // A trick that was closing before the connection dropped is forgotten, since the reload brings
    // the table's present state.
    closingTrick.reset();
    clearLastResult();
    // The reload lays the trick's leading card again; a card left there would lie twice or be
    // folded in place of the one named.
    cardHolder->removeAllChildren();
    disablePanelReconnect();
    const auto* reload = dynamic_cast<CatteReloadObj*>(payload);
    if (reload == nullptr || roomController->getPlayerAtSeat(0) == nullptr || me() == nullptr) return;
    hideAllButton();
    // What the trick allows, as without a reconnect: the leader may not fold, the showing phase
    // shows.
    const bool inTurn = reload->getUserIdInTurn() == me()->getUserID();
    const CardInfoObj* leading = reload->getMaxCardInfoObj();
    // A leading card without an id means that nobody has played to this trick yet.
    const bool trickLed = leading != nullptr && leading->getCardID_GameCatte() != Card::kNoCard;
    showingPhase = reload->getStage() > kLastTrickStage;
    // The player leads when it is their turn and no card is down. In turn with a card already led,
    // folding is allowed. Both flags must be set before showAllButton() reads them.
    leadFlag = inTurn && !trickLed;
    if (inTurn) showAllButton(showingPhase);
    if (roomController->getStatusGame() == NewGameCoreController::kStatusPlaying) myPanel->visible(false);
    // Must come before the cards in hand are added, because it clears each occupied seat, the
    // player's own hand included, and then lays the cards already put down.
    notification_PlayingGame(payload);
    const CatteInfoObj* mine = reload->getCatteInfoWithUserID(me()->getUserID());
    if (mine == nullptr) return;
    int added = 0;
    for (const engine::BoxedInt* id : mine->getListCardsInHand()) {
        // Empty entries are skipped, and so is an id the hand refuses. `added` thus counts the
        // cards really in the hand, which the width below depends on.
        if (id->getValue() == Card::kNoCard || !hand->addFaceUpCard(id->getValue())) continue;
        engine::Log::format("NewGameCatteScene::receiveDrawCardReconnect , card_id[%d] : %d ", added, id->getValue());
        ++added;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Each card takes a fourteenth of the window, rounded down, plus one more share for the full
    // width of the last card. In a window 960 wide with six cards that is 68 * 7 = 476, so the
    // hand starts at x = 242 and is centred.
    const int width = static_cast<int>(window.width / 14) * (added + 1);
    hand->setContentSize(engine::Size(static_cast<float>(width), hand->getContentSize().height));
    hand->setPosition((window.width - static_cast<float>(width)) / 2, 70);
}

void NewGameCatteScene::clearLastResult() {
    resultFlag = false;
    // Includes seat 0, since the player's panel carries a win or lose caption as well.
    for (int seat = 0; seat < maxPlayers; ++seat) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) panel->setTextEffectVisible(false);
    }
}

void NewGameCatteScene::notification_PlayingGame(engine::Ref* payload) {
    const auto* reload = dynamic_cast<CatteReloadObj*>(payload);
    // A reload that arrives while no hand is being played has no cards to lay, so the table stays
    // as it is.
    if (reload == nullptr || roomController->getStatusGame() == NewGameCoreController::kStatusIdle) return;
    for (int seat = 0; seat < maxPlayers; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player == nullptr) continue;
        // Emptied first, so a row that was already on the table is not laid twice. A seated player
        // who is not in the hand ends up with an empty place.
        clearCardAtSeat(seat);
        const CatteInfoObj* info = reload->getCatteInfoWithUserID(player->getUserID());
        if (player->getIsInGame() && info != nullptr) addListCardAtSeat(seat, info->getListCardsMoved());
    }
}
