/*
 * Plays a hand at the Cào table: it deals the cards, asks the server to reveal the player's own,
 * turns those whose ids have arrived and shows the results. Server news enters through
 * notification, and the steps it picks read their data from roomController's players, where seat 0
 * is the local player. Seat 0's cards end up in cardset; the other seats' cards are children of
 * this scene, found by seatTag. Requests leave through afterFlipCard under a lock per card, or
 * through sendFlipAll under actionLock. receiveStopGame clears the table and sets resultOver,
 * which keeps old scores out of later redraws until gameStart.
 */
#include "games/cao/NewGameCaoScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoReloadObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "dravo.pb.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/RefPtr.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "games/Card.h"
#include "games/cao/CardsetCao.h"

namespace {

const char* const kDealSound = "Sound/general/chiabai_chiatungla.mp3";
const char* const kTapSound = "Sound/general/button_tap.mp3";
const char* const kLoseSound = "Sound/general/Lose.mp3";
const char* const kWinSound = "Sound/general/Win.mp3";
// The size of a full deal, seats times cards each. receiveDrawCardReconnect splits a number below
// it into seat and round, so it must change together with kSeats or kCardsPerPlayer.
constexpr int kDealtCards = 18;
constexpr float kDealDelay = 0.2f;
constexpr float kDealFlight = 0.3f;
constexpr float kCardStep = 33.0f;
// The record's score at which receiveResult adds the good-hand effect.
constexpr int kScoreOfThreeFaces = 10;

void playEffect(const char* file) { engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

// Any value other than 0 and -1 is yellow here, while resultText gives a caption to 1 alone.
const engine::Color3B& colourOf(EndGameResult result) {
    switch (result) {
        case 0:
            return engine::Color3B::WHITE;
        case -1:
            return engine::Color3B::RED;
        default:
            return engine::Color3B::YELLOW;
    }
}

// The caption of a result on the panel: "tie", "win", "lose", or none.
std::string resultText(EndGameResult result) {
    switch (result) {
        case 0:
            return "tie";
        case 1:
            return "win";
        case -1:
            return "lose";
        default:
            // The empty caption tells receiveResult to add no text effect.
            return "";
    }
}

// Tags of one seat are consecutive: seat 2 gets 2 * kSeatTagStep + 1, + 2 and + 3. The step must
// be no smaller than the cards per seat, or the tags of neighbouring seats would collide.
int seatTag(int seat, int index) { return seat * NewGameBoardScene::kSeatTagStep + index + 1; }

// The hand's own steps that end a flip-all and show what it has become.
std::vector<int> flipAllEnds() {
    // Used twice: the constructor gives these codes to actionLock as the ones that free it, and
    // offerFlipAllAgain uses them to tell the hand's own progress from a failed request.
    return {kNewNotify_Cao_Result, kNewNotify_Cao_StartGame, kNewNotify_Cao_StopGame, kNewNotify_Cao_Reconnect};
}

// The cards of a record the server has revealed; an id that is no card is still unknown.
int knownCards(const CardInfoObj* record) {
    int known = 0;
    // No record counts as nothing known, so callers need not test for it.
    if (record == nullptr) return known;
    for (const engine::BoxedInt* id : record->getListCards()) {
        if (Card::isCardId(id->getValue())) ++known;
    }
    return known;
}

}  // namespace

NewGameCaoScene* NewGameCaoScene::create() {
    auto* table = new NewGameCaoScene();
    return engine::finishCreate(table, table->init());
}

engine::Scene* NewGameCaoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the table cannot be built, the caller still gets a scene, only an empty one.
    if (NewGameCaoScene* table = create()) scene->addChild(table);
    return scene;
}

NewGameCaoScene::NewGameCaoScene() {
    maxPlayers = kSeats;
    // CAO_GET_CARD frees it only when it answers the player's flip-all (notification).
    actionLock.setAnswerCodes(flipAllEnds());
    // The callback does not know why the lock was freed; offerFlipAllAgain asks the lock for that
    // itself.
    actionLock.setOnRelease([this] { offerFlipAllAgain(); });
    if (NewGameCaoController* controller = NewGameCaoController::getInstance()) {
        controller->addNotification(this);
    } else {
        engine::Log::write("NewGameCaoScene: no Cào room controller to listen to");
    }
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_BaiCaoScene());
}

NewGameCaoScene::~NewGameCaoScene() {
    // Undoes the constructor's addNotification, so that no code is sent to a table that is gone.
    // The controller may have gone first, hence the test.
    if (NewGameCoreController::hasInstance()) NewGameCoreController::getInstance()->removeNotification(this);
    removeTexture();
}

NewGameCaoController* NewGameCaoScene::caoController() const {
    // Null when the room is run by another kind of controller; the request and answer methods test
    // for that before using it.
    return dynamic_cast<NewGameCaoController*>(roomController);
}

// In this variant checkBetCaoBtn keeps the bet button hidden, and a win shows its text effect at
// any seat, not just the player's own.
bool NewGameCaoScene::isCaoRua() const { return roomController->getGameID() == CAORUA_CMD; }

bool NewGameCaoScene::init() {
    // The base goes first, because the two steps below already use visibleSize and the ready and
    // bet buttons.
    if (!NewGameBoardScene::init()) return false;
    createCardsetCao();
    createButtonCao();
    return true;
}

void NewGameCaoScene::createCardsetCao() {
    cardset = CardsetCao::create(kCardsPerPlayer, kCardsPerPlayer);
    if (cardset == nullptr) return;
    cardset->setDelegate(this);
    // Centred, then moved 15 to the right: on a screen 1280 wide, a hand 351 wide starts at 464.5
    // + 15 = 479.5.
    cardset->setPosition((visibleSize.width - cardset->getContentSize().width) / 2 + 15,
                         80 * Utility::getHeightRatio());
    addChild(cardset, 100);
}

void NewGameCaoScene::createButtonCao() {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* caption =
        engine::Label::createWithTTF(getTextWithLanguageKey("Lật Hết"), language->getFontBold(), 25);
    language->convertLabelKhmer(caption);
    flipAllButton =
        Utility::createButton(caption, engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue.png"),
                              engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue_tap.png"), this,
                              &NewGameCaoScene::touchUpCaoButton);
    flipAllButton->setPreferredSize(engine::Size(179, 59));
    // Hidden until there is something to turn: callbackCardMove shows it with the last own card,
    // receiveDrawCardReconnect after a rebuild, and offerFlipAllAgain after a request that came to
    // nothing.
    flipAllButton->setVisible(false);
    flipAllButton->setPosition(readyButton->getPosition());
    addChild(flipAllButton, 101, kTagFlipAllButton);
    // With nobody at seat 0 yet, the bet button keeps the state it has.
    if (const PlayerInfoObj* me = roomController->getPlayerAtSeat(0)) checkBetCaoBtn(me->getIsOwner());
    if (betButtonLabel != nullptr) betButtonLabel->setString(getTextWithLanguageKey("Đặt cược"));
}

// --- Notifications ---

void NewGameCaoScene::notification(int code, engine::Ref* payload) {
    // The base scene reacts to every code before the steps of this game run.
    NewGameBoardScene::notification(code, payload);
    switch (code) {
        case kNewNotify_Cao_StartGame:
            gameStart();
            break;
        case kNewNotify_Cao_GetCard:
            if (auto* seat = dynamic_cast<engine::BoxedInt*>(payload)) {
                // Locks are freed before the cards turn, so a card this answer leaves unknown can
                // be asked for again. The payload carries only the seat; which card was answered
                // comes from the controller.
                endFlipsAnsweredFor(seat->getValue());
                receiveFlipAll(seat->getValue());
            }
            break;
        case kNewNotify_Cao_Reconnect:
            receiveDrawCardReconnect(payload);
            break;
        case kNewNotify_Cao_Result:
            receiveResult();
            break;
        case kNewNotify_Cao_StopGame:
            receiveStopGame();
            break;
        default:
            break;
    }
}

// --- Player actions ---

void NewGameCaoScene::touchUpCaoButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node != nullptr && node->getTag() == kTagFlipAllButton) eventPlayButton();
}

void NewGameCaoScene::eventPlayButton() {
    // The button goes only when the request went out; otherwise it stays for another try. The tap
    // sounds either way.
    if (sendFlipAll()) flipAllButton->setVisible(false);
    playEffect(kTapSound);
}

void NewGameCaoScene::afterFlipCard(int index) {
    // Each card is its own request; only a pending flip-all already asks for them all.
    NewGameCaoController* controller = caoController();
    // beginFlip stands last because it takes the card's lock: tested earlier, it could lock a card
    // for which no request is sent. The call comes from the hand, so cardset exists here.
    if (controller != nullptr && !isActionPending() && cardset->beginFlip(index)) controller->request_MoveCard(index);
}

void NewGameCaoScene::afterFlipAllCard() { sendFlipAll(); }

bool NewGameCaoScene::sendFlipAll() {
    NewGameCaoController* controller = caoController();
    // The controller is tested first, so the action lock is not taken when there is nobody to ask.
    if (controller == nullptr || !beginAction()) return false;
    controller->request_MoveCard(CardsetCao::kAllCards);
    return true;
}

// An answer for one card frees that card alone; only the answer for all of them ends flip-all.
void NewGameCaoScene::endFlipsAnsweredFor(int seat) {
    // News of another seat returns before the hand's card locks are touched.
    if (seat != 0) {
        endActionIfOwnSeat(seat, kNewNotify_Cao_GetCard);
        return;
    }
    const NewGameCaoController* controller = caoController();
    const int index = controller != nullptr ? controller->getAnsweredIndex() : NewGameCaoController::kNoIndexNamed;
    if (cardset != nullptr) cardset->endPendingFlips(index);
    // An answer for a single card, say index 1, leaves a pending flip-all waiting for its own
    // answer.
    if (index == CardsetCao::kAllCards) actionLock.release();
}

// A flip-all refused, timed out or cut off asked for nothing the player can see: the button comes
// back while some own card is still unknown.
void NewGameCaoScene::offerFlipAllAgain() {
    const std::vector<int> ends = flipAllEnds();
    // Freed by one of the hand's own steps, the lock says nothing about a failed request, and that
    // step sets the button itself.
    if (std::find(ends.begin(), ends.end(), actionLock.lastFreedBy()) != ends.end()) return;
    const bool handRuns = roomController->getStatusGame() == NewGameCoreController::kStatusPlaying;
    const bool dealt = cardset != nullptr && cardset->getNumberCard() == kCardsPerPlayer;
    // All three must hold: a running hand, a complete deal and an unknown card. With three cards
    // dealt and one known the button returns; with all three known it does not.
    if (!handRuns || !dealt || ownCardsKnown() >= kCardsPerPlayer) return;
    flipAllButton->setVisible(true);
}

int NewGameCaoScene::ownCardsKnown() const {
    const PlayerInfoObj* me = roomController->getPlayerAtSeat(0);
    // Counts ids in the record, not faces on the table, so a card still turning is already known.
    return me != nullptr ? knownCards(me->getCardInfoObj()) : 0;
}

void NewGameCaoScene::checkBetCaoBtn(bool owner) {
    const PlayerInfoObj* me = roomController->getPlayerAtSeat(0);
    const bool ready = me != nullptr && me->getIsReady();
    if (owner) {
        // For an owner the button is set only between hands; at any other time it is left as it
        // is.
        if (roomController->getStatusGame() == NewGameCoreController::kStatusIdle) betButton->setVisible(!isCaoRua());
        return;
    }
    betButton->setVisible(!isCaoRua() && !ready);
}

// --- The deal ---

Card* NewGameCaoScene::dealtCard(int seat) const {
    Card* card = Card::create(0, kTypeCardPlay_AceLow);
    if (card == nullptr) return nullptr;
    // Starts hidden and face down, 50 scaled units below the middle of the screen. The card has no
    // parent yet; adding it is up to the caller.
    card->setVisible(false);
    card->setPosition(visibleSize.width / 2, visibleSize.height / 2 - 50 * Utility::getHeightRatio());
    if (seat > 0) card->setSizeEnemy();
    return card;
}

void NewGameCaoScene::animationSubcard() {
    NewGameBoardScene::animationSubcard();
    dealDeck(dealPlan());
}

// Only the seats in the hand are dealt; each card sounds as it leaves and hides its seat's bet.
NewGameBoardScene::DealPlan NewGameCaoScene::dealPlan() {
    const float H = Utility::getHeightRatio();
    DealPlan plan;
    plan.cards = kDealtCards;
    plan.seats = kSeats;
    plan.origin = engine::Vec2(0, -50 * H);
    plan.groupSize = kSeats;
    plan.delayStep = kDealDelay;
    plan.flightSeconds = kDealFlight;
    plan.cardId = 0;
    plan.cardKind = kTypeCardPlay_AceLow;
    plan.zOrder = 1;
    // These callbacks look the player up when they are called, so what counts is who sits there at
    // that moment, not when the plan was made.
    plan.seatPlays = [this](int seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        return player != nullptr && player->getIsInGame();
    };
    plan.onDealt = [this](Card& card, int seat, int round) {
        playEffect(kDealSound);
        if (seat > 0) {
            card.setSizeEnemy();
            // receiveFlipOneCard and removeSeatCards find the card by this tag. Seat 0's cards get
            // theirs from cardset when they land.
            card.setTag(seatTag(seat, round));
        }
        getPanelAtSeat(seat)->setPanelGoldbetVisible(false);
    };
    plan.target = [this, H](int seat, int round, const Card& card, const UIPanelUser& panel) {
        if (seat > 0) return cardPlace(seat, round, &card, &panel);
        const float w = card.getContentSize().width;
        // The own cards fly to three places side by side: with a width of 100, rounds 0 to 2 aim
        // 100 left of the middle, at the middle and 100 right of it. addCard sets the final place.
        return engine::Vec2(visibleSize.width / 2 - w + static_cast<float>(round) * w, 120 * H);
    };
    return plan;
}

engine::Vec2 NewGameCaoScene::cardPlace(int seat, int index, const Card* card, const UIPanelUser* panel) const {
    const engine::Vec2 P = panel->getPosition();
    const engine::Size p = panel->getContentSize();
    const engine::Size c = card->getContentSize();
    // Cards of one seat are 33 apart, at 0, 33 and 66; wider cards overlap.
    const float step = static_cast<float>(index) * kCardStep;
    switch (seat) {
        case 1: {
            // The gold figure's place is taken in world coordinates and used as one of this
            // scene's, which holds while the table sits at the world origin. The cards go below
            // it, at -33, 0 and +33 from the panel's x.
            const engine::Vec2 G = panel->convertToWorldSpace(panel->getPositionGold());
            return {P.x + step - kCardStep, G.y - c.height / 2 - 12 * Utility::getHeightRatio()};
        }
        case 2:
        case 4:
            // Left of the panel: cards 60 wide have their centres 123, 90 and 57 from its left
            // edge, so the last card is the nearest.
            return {P.x - p.width / 2 - 20 - c.width / 2 + step - 73,
                    static_cast<float>(panel->getPosCardY()) - c.height / 2};
        case 3:
        case 5:
            // Right of the panel: cards 60 wide have their centres 60, 93 and 126 from its right
            // edge, so here the first card is the nearest.
            return {P.x + p.width / 2 + 30 + c.width / 2 + step,
                    static_cast<float>(panel->getPosCardY()) - c.height / 2};
        default:
            // Seat 0 has no place here: dealPlan's target and the hand itself place its cards.
            return P;
    }
}

void NewGameCaoScene::actionSubcard(Card* card, int seat, int index, UIPanelUser* panel, bool immediately) {
    const engine::Vec2 place = cardPlace(seat, index, card, panel);
    // A rebuild after a reconnect puts the cards straight into place, without flight or sound.
    if (immediately) {
        card->setVisible(true);
        card->setPosition(place);
    } else {
        playEffect(kDealSound);
        dealCard(card, dealPlan(), seat, index, place);
    }
    // No tag is given here, so the caller must have set it on the card; without it the card could
    // not be found to be turned or removed.
    addChild(card, 1);
}

void NewGameCaoScene::callbackCardDelay(engine::Node* card) { card->setVisible(true); }

void NewGameCaoScene::callbackCardMove(engine::Node* node) {
    auto* card = dynamic_cast<Card*>(node);
    if (card == nullptr || cardset == nullptr) return;
    // Holds the card while it has no parent: leaving this scene could drop the last reference
    // before cardset takes it over.
    engine::RefPtr<Card> keep;
    keep.reset(card);
    card->removeFromParentAndCleanup(false);
    cardset->addCard(card);
    // Waiting for the full hand keeps flip-all from being offered while own cards are still in the
    // air.
    if (cardset->getNumberCard() == kCardsPerPlayer) flipAllButton->setVisible(true);
}

void NewGameCaoScene::callbackCardRemove(engine::Node* /*card*/) {}

void NewGameCaoScene::updateCardsetForUser(int seat, const engine::RefVector<engine::BoxedInt>& ids) {
    // Seat 0 gives no panel and so leaves at once; its cards live in cardset.
    UIPanelUser* panel = seat > 0 ? getPanelAtSeat(seat) : nullptr;
    if (panel == nullptr) return;
    if (ids.size() > static_cast<size_t>(kCardsPerPlayer)) {
        engine::Log::format("NewGameCaoScene: %zu cards for seat %d; the first %d shown", ids.size(), seat,
                            kCardsPerPlayer);
    }
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kCardsPerPlayer); ++i) {
        const int sent = ids.at(i)->getValue();
        if (sent != CardInfoObj::kNoCard && !Card::isCardId(sent)) {
            engine::Log::format("NewGameCaoScene: card id %d of seat %d is no card; shown face down", sent, seat);
        }
        // An id that is no card becomes kNoCard, so the card is built as an unknown one and shows
        // its back.
        const int id = Card::isCardId(sent) ? sent : CardInfoObj::kNoCard;
        Card* card = Card::create(id, kTypeCardPlay_AceLow);
        if (card == nullptr) continue;
        // A card the server has revealed stays face up through a redraw.
        card->setBack(id == CardInfoObj::kNoCard);
        card->setSizeEnemy();
        card->setPosition(cardPlace(seat, static_cast<int>(i), card, panel));
        // The seat's old cards must be gone by now, or two children would share a tag and only one
        // of them would be turned. receiveUpdateUser calls removeSeatCards first for this.
        addChild(card, 1, seatTag(seat, static_cast<int>(i)));
    }
}

// --- A hand ---

void NewGameCaoScene::runTimeLine(float fromPercent, float seconds) {
    timeLine->setVisible(true);
    // Ends an earlier countdown, so that two actions do not move the bar at once.
    timeLineProgress->stopAllActions();
    timeLineProgress->setPercentage(fromPercent);
    // From 46 percent with 7 seconds the bar empties in those 7 seconds. With no time left it
    // stands still at fromPercent.
    if (seconds > 0.0f) timeLineProgress->runAction(engine::ProgressFromTo::create(seconds, fromPercent, 0.0f));
}

void NewGameCaoScene::gameStart() {
    NewGameBoardScene::gameStart();
    // From here on redraws may show scores again.
    resultOver = false;
    runTimeLine(100.0f, roomController->getTimeRoom());
    betButton->setVisible(false);
    for (int seat = 0; seat < kSeats; ++seat) {
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel != nullptr && roomController->getPlayerAtSeat(seat) != nullptr) panel->setPanelGoldbetVisible(false);
    }
}

void NewGameCaoScene::removeSeatCards() {
    // Starts at 1 because seat 0's cards are not children of this scene.
    for (int seat = 1; seat < kSeats; ++seat) {
        for (int index = 0; index < kCardsPerPlayer; ++index) removeChildByTag(seatTag(seat, index));
    }
}

void NewGameCaoScene::gameEnd() {
    NewGameBoardScene::gameEnd();
    timeLine->setVisible(false);
    // Also releases the card locks, so an answer still owed to this hand does not block the next
    // one.
    if (cardset != nullptr) cardset->reset();
    flipAllButton->setVisible(false);
    if (isCaoRua()) betButton->setVisible(false);
    removeSeatCards();
}

void NewGameCaoScene::removeAllCard() {
    NewGameBoardScene::removeAllCard();
    // The own cards are children of cardset, so the hand has to be emptied on its own.
    if (cardset != nullptr) cardset->reset();
}

void NewGameCaoScene::eventContinueButton() {
    NewGameBoardScene::eventContinueButton();
    // Whether the player is ready may have changed, and the bet button depends on it.
    if (const PlayerInfoObj* me = roomController->getPlayerAtSeat(0)) checkBetCaoBtn(me->getIsOwner());
}

void NewGameCaoScene::showScore(UIPanelUser* panel, const std::string& score, EndGameResult result) {
    // Bet and result are not shown together, so the bet goes first.
    panel->setPanelGoldbetVisible(false);
    panel->setPanelResultVisible(true);
    panel->setResult(score.c_str(), colourOf(result));
}

void NewGameCaoScene::receiveUpdateUser() {
    if (roomController->getMyPlayerInfoObj() == nullptr) return;
    NewGameBoardScene::receiveUpdateUser();
    const bool idle = roomController->getStatusGame() == NewGameCoreController::kStatusIdle;
    // A seat left empty mid-hand keeps none of its cards.
    removeSeatCards();
    for (int seat = 0; seat < kSeats; ++seat) {
        PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player == nullptr) continue;
        // Once the hand has stopped, the players may still hold their score texts; the empty
        // string sends both branches below down the path without a result.
        const std::string score = resultOver ? std::string() : player->getTextScoreBaiCao();
        const EndGameResult result = player->getEndGameResult();
        if (seat == 0) {
            myPanel->setPanelGoldbetVisible(false);
            if (score.empty()) {
                myPanel->setPanelResultVisible(false);
                myPanel->setGoldbet(kShownBet);
                if (idle) checkBetCaoBtn(player->getIsOwner());
            } else {
                showScore(myPanel, score, result);
            }
            continue;
        }
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel == nullptr) continue;
        const CardInfoObj* record = player->getCardInfoObj();
        if (!player->getIsInGame()) {
            // During a hand the panel of a seat that is not playing keeps its result; only between
            // hands is it reset.
            if (idle) {
                panel->setGoldbet(kShownBet);
                panel->setPanelResultVisible(false);
            }
        } else if (record != nullptr) {
            // Builds the seat's cards anew from its record, in place of those removed above: known
            // ids face up, the others face down.
            updateCardsetForUser(seat, record->getListCards());
            if (score.empty()) {
                panel->setGoldbet(kShownBet);
                panel->setPanelResultVisible(false);
            } else {
                showScore(panel, score, result);
                // The redraw restores the winner's text that receiveResult had put there.
                if (result == 1 && isCaoRua()) panel->setTextEffectCao("win", true);
            }
        }
        panel->setPanelGoldbetVisible(false);
    }
}

void NewGameCaoScene::receivePlayerJoinGame() {
    // Someone who enters while a hand is running gets none of the three buttons.
    if (roomController->getStatusGame() != NewGameCoreController::kStatusIdle) {
        setVisible_BtnReady(false);
        flipAllButton->setVisible(false);
        betButton->setVisible(false);
    }
    const float remaining = roomController->getTimeRemain();
    const float turn = roomController->getTimeRoom();
    // A room without a turn time would divide by zero: its bar stands empty.
    const float percent = turn > 0.0f ? std::floor(remaining / turn * 100.0f) : 0.0f;
    // With 7 of 15 seconds left the bar starts at 46, rounded down from 46.7, and empties in 7
    // seconds.
    runTimeLine(percent, remaining);
}

void NewGameCaoScene::receiveDrawCardReconnect(engine::Ref* payload) {
    NewGameBoardScene::receiveDrawCardReconnect(payload);
    // Clears the table before the cards are laid out again, so that none is there twice.
    removeAllCard();
    auto* reload = dynamic_cast<CaoReloadObj*>(payload);
    for (int i = 0; i < kDealtCards; ++i) {
        // Same order as a deal, one card per seat and round: with six seats, card 8 is seat 2's
        // second card, index 1.
        const int seat = i % kSeats;
        const int index = i / kSeats;
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player == nullptr || !player->getIsInGame()) continue;
        Card* card = dealtCard(seat);
        if (card == nullptr) continue;
        if (seat == 0) {
            card->setVisible(true);
            if (cardset != nullptr) cardset->addCard(card);
            // Shown for now; receiveFlipAll(0) below hides it again if all own cards are known.
            flipAllButton->setVisible(true);
            myPanel->setPanelGoldbetVisible(false);
            continue;
        }
        card->setTag(seatTag(seat, index));
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel == nullptr || panel->isLock() || panel->isEmpty()) continue;
        actionSubcard(card, seat, index, panel, true);
        panel->setPanelGoldbetVisible(false);
    }
    for (PlayerInfoObj* player : roomController->getListPlayers()) {
        if (!player->getIsInGame()) continue;
        // The records must be in place before the receiveFlipAll calls below read them. Without a
        // usable payload they are cleared, and the cards stay face down.
        player->setCardInfoObj(reload != nullptr ? reload->getCardInfoWithUserID(player->getUserID()) : nullptr);
    }
    receiveFlipAll(0);
    for (int seat = 1; seat < kSeats; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player != nullptr && player->getIsInGame()) receiveFlipAll(seat);
    }
    myPanel->setPosPanelGoldbet(UIPanelUser::kPosAbove);
}

// --- Turning cards ---

void NewGameCaoScene::receiveFlipOneCard(int seat, int /*unused1*/, int /*unused2*/) {
    // Despite its name, this turns every known card of the seat that is still face down.
    if (seat == 0) {
        if (cardset != nullptr) cardset->flipAll();
        return;
    }
    const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
    const CardInfoObj* record = player != nullptr ? player->getCardInfoObj() : nullptr;
    if (record == nullptr) return;
    const engine::RefVector<engine::BoxedInt> ids = record->getListCards();
    // Stops at the shorter of the two, as the record may hold fewer ids than the seat has cards.
    for (int index = 0; index < kCardsPerPlayer && static_cast<size_t>(index) < ids.size(); ++index) {
        auto* card = dynamic_cast<Card*>(getChildByTag(seatTag(seat, index)));
        const int id = ids.at(static_cast<size_t>(index))->getValue();
        if (card == nullptr || !card->getBack() || !card->getCanTouch() || !Card::isCardId(id)) continue;
        card->setID(id, kTypeCardPlay_AceLow);
        card->flipOnceTime(Utility::getHeightRatio());
    }
}

// One pass turns every known card still face down; a pass per known card would start the same
// flips again while they run.
void NewGameCaoScene::receiveFlipAll(int seat) {
    // kNoSeat is caught here, so it is not used to look up a player.
    const PlayerInfoObj* player = seat != PlayerInfoObj::kNoSeat ? roomController->getPlayerAtSeat(seat) : nullptr;
    const CardInfoObj* record = player != nullptr ? player->getCardInfoObj() : nullptr;
    if (record == nullptr) {
        engine::Log::format("NewGameCaoScene::receiveFlipAll: no player or cards at seat %d", seat);
        return;
    }
    const int known = knownCards(record);
    if (known > 0) receiveFlipOneCard(seat);
    // Nothing is left to ask for once all own ids are known, even if the cards are still turning.
    if (known == kCardsPerPlayer && seat == 0) flipAllButton->setVisible(false);
}

// --- The result ---

void NewGameCaoScene::receiveResult() {
    for (int seat = 0; seat < kSeats; ++seat) {
        PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player == nullptr) continue;
        const std::string score = player->getTextScoreBaiCao();
        const EndGameResult result = player->getEndGameResult();
        const CardInfoObj* record = player->getCardInfoObj();
        // The effect plays the good-hand sound itself.
        if (record != nullptr && record->getScore() == kScoreOfThreeFaces) addSpacePortEffect(seat);
        UIPanelUser* panel = getPanelAtSeat(seat);
        // Another seat must be in the hand to show a score; for the own seat a score text is
        // enough.
        if (panel == nullptr || score.empty() || (seat > 0 && !player->getIsInGame())) continue;
        showScore(panel, score, result);
        const std::string text = resultText(result);
        if (text.empty()) continue;
        // The own seat gets any caption. A loser at seat 3 gets only the coloured score, and a
        // winner there gets the text in the Cào Rùa variant alone.
        if (seat == 0 || (text == "win" && isCaoRua())) panel->setTextEffectCao(text, true);
    }
}

void NewGameCaoScene::receiveStopGame() {
    // Clears the cards, the time bar and the flip-all button; the loop below then takes the
    // results off the panels.
    gameEnd();
    resultOver = true;
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        if (player == nullptr) continue;
        if (seat == 0) {
            const EndGameResult result = player->getEndGameResult();
            // A tie shares the losing sound; a result other than -1, 0 and 1 is silent.
            if (result == -1 || result == 0) playEffect(kLoseSound);
            if (result == 1) playEffect(kWinSound);
        }
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (panel == nullptr) continue;
        panel->setGoldResultVisible(false);
        panel->setTextEffectVisible(false);
        panel->setPanelResultVisible(false);
    }
}
