/*
 * Runs the Tiến Lên table on screen: it turns the controller's messages into cards, marks, sounds
 * and buttons, and the player's taps into requests. Messages arrive in notification, which lets
 * the base scene handle them first, then frees the action lock if the answer is the player's own,
 * then hands the payload to one receive method. The board node holds what lies on the table
 * (played cards, the special picture, hands shown at the end), while cardset holds the local hand.
 * Seat 0 is the local player throughout. A deal is tracked by dealtCount and readyToActMark, which
 * gameEnd must put back before the next deal can fill the hand.
 */
#include "games/tienlen/NewGameTienLenScene.h"

#include <algorithm>
#include <cmath>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLFinishObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLMoveObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLPunishObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLReloadObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLSkipObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedInt.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "games/Card.h"
#include "games/tienlen/CardsetTLMN.h"
#include "ui/ParticleManager.h"

namespace {

constexpr int kDeck = 52;
// The deal always goes round four places, whatever maxPlayers says. The seat offsets in dealPlan
// have three entries for seats 1 to 3, so a larger number here needs more entries there.
constexpr int kDealSeats = 4;
// Layouts of played cards use the art's card width, whatever the picture measures.
constexpr int kNominalCardWidth = 83;
// check2 counts an id of 48 or more as a two: a play of 47 and 48 contains one, a play of 44 and
// 45 does not.
constexpr int kLowestTwo = 48;
// As long as the flight of another seat's played cards in receivePlayCard, so the picture comes
// when those cards have reached the middle.
constexpr float kPunishDelay = 0.5f;

// The table's own sounds, listed so that onUnloadSound can release them. A sound added under
// Sound/tienlen belongs here too; the general ones this scene plays are not in the list.
const char* const kTableSounds[] = {
    "Sound/tienlen/ChetMayNe2.mp3",  "Sound/tienlen/ChetMayNe.mp3", "Sound/tienlen/DoDi.mp3",
    "Sound/tienlen/HaiNe.mp3",       "Sound/tienlen/MayHaBuoi.mp3", "Sound/tienlen/ThuaDiCung.mp3",
    "Sound/tienlen/tuquy.mp3",       "Sound/tienlen/DOI_HEO.mp3",   "Sound/tienlen/3_DOI_THONG.mp3",
    "Sound/tienlen/4_DOI_THONG.mp3", "Sound/tienlen/DanhBai.mp3"};

void play(const char* sound) { engine::AudioEngine::getInstance()->playEffect(sound, false, 1.0f, 0.0f, 1.0f); }

bool speaksVietnamese() { return LanguageHelper::getInstance()->isLanguageVN(); }

engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }

// Copies the ids out of the boxed list in its order. A null object gives an empty list, which
// callers treat as nothing to show.
std::vector<int> idsOf(const CardInfoObj* cards) {
    std::vector<int> ids;
    if (cards == nullptr) return ids;
    for (const engine::BoxedInt* id : cards->getListCards()) ids.push_back(id->getValue());
    return ids;
}

// One row for each special combination that has a picture. The voice is played only when the game
// speaks Vietnamese.
struct PunishLook {
    TienLenPunishType type;
    const char* frame;
    const char* voice;
};

// receivePunish looks its type up here, and a type without a row shows and plays nothing.
const PunishLook kPunishLooks[] = {{4, "3doithong.png", "Sound/tienlen/3_DOI_THONG.mp3"},
                                   {5, "tuquy.png", "Sound/tienlen/tuquy.mp3"},
                                   {6, "4doithong.png", "Sound/tienlen/4_DOI_THONG.mp3"}};

}  // namespace

NewGameTienLenScene* NewGameTienLenScene::create() {
    auto* table = new NewGameTienLenScene();
    return engine::finishCreate(table, table->init());
}

engine::Scene* NewGameTienLenScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the table can't be built, the caller still gets a scene, only an empty one.
    if (NewGameTienLenScene* table = create()) scene->addChild(table);
    return scene;
}

NewGameTienLenScene::NewGameTienLenScene() {
    // A room that reports no maximum falls back to the number of players it has now.
    const int seats = roomController->getMaxPlayer();
    maxPlayers = seats > 0 ? seats : roomController->getNumberPlayer();
    // A move, a skip, a finish and a turn free it only when they are the player's own (notification).
    actionLock.setAnswerCodes(
        {kNewNotify_TienLen_StartGame, kNewNotify_TienLen_StopGame, kNewNotify_TienLen_Reconnect});
    // Called from the constructor, so this class's own addNotification runs even if a subclass
    // overrides it.
    addNotification();
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_TLMNScene());
    LanguageHelper::getInstance()->loadTextImage_GameTienLen();
}

// The table never makes a controller on its way out.
NewGameTienLenScene::~NewGameTienLenScene() {
    // Undoes the registration made in the constructor, so that no message is sent to a table that
    // is gone.
    if (NewGameCoreController::hasInstance()) NewGameCoreController::getInstance()->removeNotification(this);
    LanguageHelper::getInstance()->unloadTextImage_GameTienLen();
    removeTexture();
}

void NewGameTienLenScene::addNotification() { roomController->addNotification(this); }

bool NewGameTienLenScene::init() {
    if (!NewGameBoardScene::init()) return false;
    // The board has to exist before the hand is created, because createCardsetTLMN hands it over
    // as the place where the player's own cards go. The base init comes before both, since the
    // Play button takes its position from readyButton.
    board = engine::Node::create();
    addChild(board, kBoardZ);
    createCardsetTLMN();
    createButtonTLMN();
    return true;
}

void NewGameTienLenScene::createCardsetTLMN() {
    cardset = CardsetTLMN::create(kCards, kTypeCardPlay_TwoHigh);
    cardset->setCardHolder(board);
    addChild(cardset, kHandZ);
}

// Both action buttons share one touch handler, which tells them apart by this tag. They start
// hidden and are shown only through setActionButtonsVisible.
engine::ui::ControlButton* NewGameTienLenScene::makeTLButton(const char* normal, const char* pressed,
                                                             const char* captionKey, int tag) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
        engine::Scale9Sprite::createWithSpriteFrameName(pressed), this, &NewGameTienLenScene::onTouchUpButtonTLMN);
    button->setPreferredSize(engine::Size(179, 57));
    button->setVisible(false);
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* caption =
        engine::Label::createWithTTF(getTextWithLanguageKey(captionKey), language->getFontBold(), 25);
    // Read after setPreferredSize, so the caption is centred on the final size and not on that of
    // the picture.
    const engine::Size size = button->getContentSize();
    caption->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    language->convertLabelKhmer(caption);
    button->addChild(caption);
    addChild(button, 101, tag);
    return button;
}

void NewGameTienLenScene::createButtonTLMN() {
    btnPlay = makeTLButton("button_square_blue.png", "button_square_blue_tap.png", "Đánh", kTagPlay);
    btnPlay->setPosition(readyButton->getPosition());
    btnSkip = makeTLButton("button_square_green.png", "button_square_green_tap.png", "Bỏ Lượt", kTagSkip);
    // Skip stands to the left of Play with a gap of 10. When both are 179 wide, their positions
    // are 89.5 + 89.5 + 10 = 189 apart.
    btnSkip->setPosition(engine::Vec2(
        btnPlay->getPositionX() - btnSkip->getContentSize().width / 2 - btnPlay->getContentSize().width / 2 - 10,
        btnPlay->getPositionY()));
}

void NewGameTienLenScene::setActionButtonsVisible(bool shown) {
    btnPlay->setVisible(shown);
    btnSkip->setVisible(shown);
}

// Shows the buttons once two things have happened, in either order: the hand is fully dealt and
// the player's turn has come. The first call only sets the mark, the second shows the buttons. The
// mark then stays set until gameEnd, so each later turn of the player shows them at once.
void NewGameTienLenScene::readyToAct() {
    if (readyToActMark) {
        setActionButtonsVisible(true);
    } else {
        readyToActMark = true;
    }
}

void NewGameTienLenScene::onTouchUpButtonTLMN(engine::Ref* button, engine::ui::Control::EventType /*event*/) {
    play("Sound/general/button_tap.mp3");
    const int tag = static_cast<engine::Node*>(button)->getTag();
    if (tag == kTagPlay) {
        eventPlayTLMN();
    } else if (tag == kTagSkip) {
        eventNextTLMN();
    }
}

// Nothing leaves the hand here. The cards move when the server's answer comes back as a MoveCard
// message and receivePlayCard passes it to the hand.
void NewGameTienLenScene::eventPlayTLMN() { cardset->requestPlay(); }

void NewGameTienLenScene::eventNextTLMN() {
    NewTienLenController* controller = NewTienLenController::getInstance();
    // The controller is tested first, so beginAction is not called when there is nobody to send
    // the skip. The answer to the player's own skip ends the action in endActionOnOwnAnswer.
    if (controller != nullptr && beginAction()) controller->request_Skip();
}

// --- Notifications ---

void NewGameTienLenScene::notification(int code, engine::Ref* payload) {
    NewGameBoardScene::notification(code, payload);
    // Done before the switch, so the lock is freed even when the move turns out to be a repeat and
    // its case ends early.
    endActionOnOwnAnswer(code, payload);
    switch (code) {
        case kNewNotify_TienLen_StartGame:
            gameStart();
            break;
        case kNewNotify_TienLen_Turn:
            // A special combination's picture belongs to the move that made it.
            beginSpan(StepSpan::Turn);
            receiveTurn(payload);
            break;
        case kNewNotify_TienLen_MoveCard:
            // Has to be asked before the board is cleared. The cards of a repeated move have
            // already left the hand, so clearing would remove them and playCard would have none to
            // put back.
            if (isRepeatedOwnMove(payload)) {
                engine::Log::write("NewGameTienLenScene: the own move's answer again; the board keeps it");
                break;
            }
            board->removeAllChildren();
            // Comes before receivePlayCard, because that call may itself leave a play waiting for
            // the end of a gesture. In the opposite order the new play would lose its place on the
            // board.
            cardset->boardReplaced();
            receivePlayCard(payload);
            break;
        case kNewNotify_TienLen_Skip:
            receiveSkip(payload);
            break;
        case kNewNotify_TienLen_Finish:
            receiveRank(payload);
            break;
        case kNewNotify_TienLen_ShowCard:
            receiveCardShow(payload);
            break;
        case kNewNotify_TienLen_StopGame:
            gameEnd();
            break;
        case kNewNotify_TienLen_Reconnect:
            receiveDrawCardReconnect(payload);
            break;
        case kNewNotify_TienLen_Punish:
            // The payload is not used: delay_showPunish asks the controller half a second later
            // and shows what it holds then. The step belongs to the turn's span, which the Turn
            // case begins anew.
            scheduleStep(StepSpan::Turn, kPunishDelay, [this] { delay_showPunish(kPunishDelay); });
            break;
        default:
            break;
    }
}

// Frees the action lock only when the message concerns the local player, since another player's
// move or skip says nothing about a request still under way. A turn names a seat, the other three
// name a user id, hence the two helpers. A payload of an unexpected type leaves the lock as it is.
void NewGameTienLenScene::endActionOnOwnAnswer(int code, engine::Ref* payload) {
    if (code == kNewNotify_TienLen_Turn) {
        if (auto* seat = dynamic_cast<engine::BoxedInt*>(payload)) endActionIfOwnSeat(seat->getValue(), code);
    } else if (code == kNewNotify_TienLen_MoveCard) {
        auto* move = dynamic_cast<TLMoveObj*>(payload);
        if (move != nullptr && move->getCardInfoObj() != nullptr)
            endActionIfOwn(move->getCardInfoObj()->getUserID(), code);
    } else if (code == kNewNotify_TienLen_Skip) {
        if (auto* skip = dynamic_cast<TLSkipObj*>(payload)) endActionIfOwn(skip->getUserIDSkip(), code);
    } else if (code == kNewNotify_TienLen_Finish) {
        if (auto* finish = dynamic_cast<TLFinishObj*>(payload)) endActionIfOwn(finish->getUserID(), code);
    }
}

// True when the local player's move names cards of which none is left in the hand. If even one is
// still there, the move counts as new and is carried out. An empty list is never a repeat.
bool NewGameTienLenScene::isRepeatedOwnMove(engine::Ref* payload) const {
    auto* move = dynamic_cast<TLMoveObj*>(payload);
    if (move == nullptr || move->getCardInfoObj() == nullptr) return false;
    const std::vector<int> ids = idsOf(move->getCardInfoObj());
    return roomController->getSeatWithID(move->getCardInfoObj()->getUserID()) == 0 && !ids.empty() &&
           !cardset->holdsAnyOf(ids);
}

void NewGameTienLenScene::delay_showPunish(float /*dt*/) {
    if (NewTienLenController* controller = NewTienLenController::getInstance())
        receivePunish(controller->getTLPunishObj());
}

// --- A hand ---

void NewGameTienLenScene::gameStart() {
    NewGameBoardScene::gameStart();
    board->removeAllChildren();
}

void NewGameTienLenScene::animationSubcard() {
    NewGameBoardScene::animationSubcard();
    dealDeck(dealPlan());
}

// Describes the deal that dealDeck carries out: 52 cards over four seats, each flying for half a
// second.
NewGameBoardScene::DealPlan NewGameTienLenScene::dealPlan() const {
    const float heightRatio = Utility::getHeightRatio();
    DealPlan plan;
    plan.cards = kDeck;
    plan.seats = kDealSeats;
    plan.origin = engine::Vec2(0, -50 * heightRatio);
    plan.groupSize = kDealSeats;
    plan.delayStep = 0.1f;
    plan.flightSeconds = 0.5f;
    plan.cardKind = kTypeCardPlay_TwoHigh;
    plan.zOrder = 2;
    // The height ratio is captured by value because the plan is used after this method has
    // returned.
    plan.target = [heightRatio](int seat, int round, const Card& card, const UIPanelUser& panel) {
        if (seat == 0) {
            const engine::Size size = card.getContentSize();
            // The player's own cards are spread over the screen, one thirteenth of its width per
            // round. Round 0 lands half a card from the left edge, round 12 another 12/13 of the
            // width further on.
            return engine::Vec2(size.width / 2 + visible().width / 13 * static_cast<float>(round),
                                size.height / 2 + 60 * heightRatio);
        }
        const engine::Vec2 offsets[] = {{50, 0}, {0, -50 * heightRatio}, {0, 50 * heightRatio}};
        return panel.getPosition() + offsets[seat - 1];
    };
    return plan;
}

void NewGameTienLenScene::callbackCardDelay(engine::Node* card) { card->setVisible(true); }

void NewGameTienLenScene::callbackCardRemove(engine::Node* card) { card->removeFromParentAndCleanup(true); }

// The dealt ids come from the own hand in the server's order; a short list deals no more cards.
void NewGameTienLenScene::callbackCardMove(engine::Node* node) {
    play("Sound/general/chiabai_chiatungla.mp3");
    auto* card = static_cast<Card*>(node);
    // Removing the card from its parent drops the parent's reference, so this one keeps it alive
    // until the hand has taken it. The release at the end balances it, and a card the hand was not
    // given goes away there.
    card->retain();
    card->removeFromParentAndCleanup(true);
    const std::vector<int> ids = idsOf(roomController->getMyListCards());
    // Needed for a refused id at the head of the list; later ones are passed over right after the
    // card before them has been added.
    skipRefusedIds(ids);
    if (dealtCount < kCards && static_cast<size_t>(dealtCount) < ids.size()) {
        cardset->addCard(card);
        card->setID(ids[static_cast<size_t>(dealtCount)], kTypeCardPlay_TwoHigh);
        card->setBack(false);
        ++dealtCount;
        // A refused last id ends the deal with this card.
        skipRefusedIds(ids);
        // Reached once per deal, because no card is added after the count is 13. Refused ids count
        // as well: if the last of 13 is refused, the card before it brings the count to 12,
        // skipRefusedIds makes it 13 and the deal is complete.
        if (dealtCount == kCards) readyToAct();
    }
    card->release();
}

// An id no card has would become a blank card that can never be played: the deal passes over it.
void NewGameTienLenScene::skipRefusedIds(const std::vector<int>& ids) {
    while (dealtCount < kCards && static_cast<size_t>(dealtCount) < ids.size() &&
           !Card::isCardId(ids[static_cast<size_t>(dealtCount)])) {
        engine::Log::format("NewGameTienLenScene: dealt card id %d is no card; skipped",
                            ids[static_cast<size_t>(dealtCount)]);
        ++dealtCount;
    }
}

void NewGameTienLenScene::receiveTurn(engine::Ref* payload) {
    auto* boxed = dynamic_cast<engine::BoxedInt*>(payload);
    // A payload that is no seat number becomes -1. The time line is still hidden and the other
    // clocks refreshed, but the buttons stay as they are.
    const int seat = boxed ? boxed->getValue() : -1;
    timeLine->setVisible(false);
    refreshOtherSeatClocks(seat);
    if (seat < 0) return;
    if (seat > 0) {
        setActionButtonsVisible(false);
        return;
    }
    const float seconds = turnSecondsLeft(seat);
    // During the deal this may only set the mark; the last dealt card then shows the buttons.
    readyToAct();
    myPanel->hasTurnEffect();
    play("Sound/general/VanMoi.mp3");
    const float turn = roomController->getTimeRoom();
    if (seconds != 0.0f && turn > 0.0f) {
        timeLine->setVisible(true);
        // Stops the countdown of an earlier turn, which would otherwise keep moving the same bar.
        timeLineProgress->stopAllActions();
        // The bar starts at the share of the turn that is left and runs out with it. With 15 of 20
        // seconds left it goes from 75 percent to 0 in 15 seconds.
        timeLineProgress->runAction(engine::ProgressFromTo::create(seconds, seconds / turn * 100.0f, 0.0f));
    }
}

float NewGameTienLenScene::nominalRowWidth(size_t count, float scale) const {
    // Cards overlap by half, so each counts for half the nominal width. The halving is done in
    // whole numbers before scaling: three cards give 249 / 2 = 124, at scale 0.7 a row of 86.8.
    return static_cast<float>(static_cast<int>(count) * kNominalCardWidth / 2) * scale;
}

// Makes a face-up card for the board. Callers multiply the scale into their steps themselves,
// since they measure with the card's unscaled content size.
Card* NewGameTienLenScene::boardCard(int id, float scale) {
    Card* card = Card::create(id, kTypeCardPlay_TwoHigh);
    card->setBack(false);
    card->setScale(scale);
    return card;
}

void NewGameTienLenScene::receivePlayCard(engine::Ref* payload) {
    auto* move = dynamic_cast<TLMoveObj*>(payload);
    if (move == nullptr || move->getCardInfoObj() == nullptr) return;
    const int seat = roomController->getSeatWithID(move->getCardInfoObj()->getUserID());
    const std::vector<int> ids = idsOf(move->getCardInfoObj());
    if (seat < 0 || ids.empty()) return;
    if (seat > 0) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) {
            // Half the row is taken off both at the panel and at the middle of the screen, so the
            // cards keep their spacing in flight. For two cards 83 wide it is 29.05, and so is the
            // step: the first lands 29.05 left of the middle, the second on it.
            const float half = nominalRowWidth(ids.size(), 0.7f) / 2;
            const engine::Size area = visible();
            for (size_t k = 0; k < ids.size(); ++k) {
                Card* card = boardCard(ids[k], 0.7f);
                const float step = static_cast<float>(k) * card->getContentSize().width / 2 * 0.7f;
                card->setPosition(engine::Vec2(panel->getPositionX() - half + step, panel->getPositionY()));
                // The card grows and shrinks back in two quarter seconds, which together last as
                // long as the move, so it arrives at its resting scale.
                card->runAction(engine::Spawn::create(
                    engine::MoveTo::create(0.5f, engine::Vec2(area.width / 2 - half + step, area.height / 2)),
                    engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.5f),
                                             engine::ScaleTo::create(0.25f, 0.7f))));
                board->addChild(card, 1);
            }
        }
    } else {
        // playCard has to be given a list for the moved cards, but nothing here reads it. While
        // the player is in the middle of a gesture, the cards reach the board only when it ends.
        engine::RefVector<Card> moved;
        cardset->playCard(ids, moved);
    }
    play("Sound/tienlen/DanhBai.mp3");
    check2(ids);
}

// Adds a spoken remark to a move, in Vietnamese only. A play with a two gets a fixed voice for one
// or two cards and silence for more, and never a random remark.
void NewGameTienLenScene::check2(const std::vector<int>& ids) {
    if (!speaksVietnamese()) return;
    const bool hasTwo = std::any_of(ids.begin(), ids.end(), [](int id) { return id >= kLowestTwo; });
    if (hasTwo) {
        if (ids.size() == 1) play("Sound/tienlen/HaiNe.mp3");
        if (ids.size() == 2) play("Sound/tienlen/DOI_HEO.mp3");
        return;
    }
    // Draws a whole number from 0 to 13. Five of the fourteen have a remark, so roughly one play
    // in three is commented on.
    switch (static_cast<int>(std::floor(14.0 * engine::Random::unit()))) {
        case 0:
            play("Sound/tienlen/ChetMayNe.mp3");
            break;
        case 3:
            play("Sound/tienlen/DoDi.mp3");
            break;
        case 6:
            play("Sound/tienlen/MayHaBuoi.mp3");
            break;
        case 9:
            play("Sound/tienlen/ThuaDiCung.mp3");
            break;
        case 12:
            play("Sound/tienlen/ChetMayNe2.mp3");
            break;
        default:
            break;
    }
}

void NewGameTienLenScene::receiveSkip(engine::Ref* payload) {
    auto* skip = dynamic_cast<TLSkipObj*>(payload);
    if (skip == nullptr) return;
    const int seat = roomController->getSeatWithID(skip->getUserIDSkip());
    if (seat < 0) return;
    if (UIPanelUser* panel = getPanelAtSeat(seat)) {
        // The skip mark is shown only if somebody sits at that seat.
        panel->setPanelNextTLMNVisible(roomController->getPlayerAtSeat(seat) != nullptr);
    }
    // A skip that opens a new round also clears the table and takes the mark off every player.
    // That comes after the mark was set above, so the last one to skip doesn't carry it into the
    // new round.
    if (!skip->getIsNewRound()) return;
    board->removeAllChildren();
    for (PlayerInfoObj* player : roomController->getListPlayers()) {
        if (UIPanelUser* panel = getPanelAtSeat(player->getSeatDisplay())) panel->setPanelNextTLMNVisible(false);
    }
}

void NewGameTienLenScene::receivePunish(engine::Ref* payload) {
    // Done before the payload is checked, so a missing object still removes the old picture and
    // two never lie on each other.
    board->removeChildByTag(kTagPunish);
    auto* punish = dynamic_cast<TLPunishObj*>(payload);
    if (punish == nullptr) return;
    for (const PunishLook& look : kPunishLooks) {
        if (look.type != punish->getTienLenPunishType()) continue;
        const engine::Vec2 at(visible().width / 2, visible().height / 2 + 80 * Utility::getHeightRatio());
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(look.frame);
        picture->setPosition(at);
        board->addChild(picture, 100, kTagPunish);
        if (engine::ParticleSystem* effect = ParticleManager::getInstance()->createSpacePort()) {
            effect->setPosition(at);
            board->addChild(effect);
        }
        play("Sound/general/GoodHand.mp3");
        if (speaksVietnamese()) play(look.voice);
    }
}

void NewGameTienLenScene::receiveRank(engine::Ref* payload) {
    auto* finish = dynamic_cast<TLFinishObj*>(payload);
    if (finish == nullptr) return;
    const int seat = roomController->getSeatWithID(finish->getUserID());
    if (seat < 0 || roomController->getPlayerAtSeat(seat) == nullptr) return;
    if (seat > 0) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) {
            panel->setRankNew(finish->getRank());
            panel->setClockVisible(false);
        }
        return;
    }
    // Ranks 1 to 3 count as a win; any other value, such as 4, plays the losing sound.
    play(finish->getRank() >= 1 && finish->getRank() <= 3 ? "Sound/general/Win.mp3" : "Sound/general/Lose.mp3");
    myPanel->visible(true);
    myPanel->setRankNew(finish->getRank());
    // The player is out of this hand, so the remaining cards, the time line and the buttons all
    // go. For another seat only the rank and the clock change.
    cardset->reset();
    timeLine->setVisible(false);
    setActionButtonsVisible(false);
}

void NewGameTienLenScene::receiveCardShow(engine::Ref* payload) {
    auto* hand = dynamic_cast<CardInfoObj*>(payload);
    if (hand == nullptr) return;
    const int seat = roomController->getSeatWithID(hand->getUserID());
    const std::vector<int> ids = idsOf(hand);
    if (seat < 0 || ids.empty()) return;
    // The player's own cards are not laid out on the board; the hand is just emptied.
    if (seat == 0) {
        cardset->reset();
        return;
    }
    UIPanelUser* panel = getPanelAtSeat(seat);
    // Only seats 1 to 3 have a layout below.
    if (panel == nullptr || seat > 3) return;
    const float row = nominalRowWidth(ids.size(), 0.5f);
    const engine::Vec2 at = panel->getPosition();
    const engine::Size panelSize = panel->getContentSize();
    for (size_t k = 0; k < ids.size(); ++k) {
        Card* card = boardCard(ids[k], 0.5f);
        const engine::Size size = card->getContentSize();
        const float step = static_cast<float>(k) * size.width / 2 * 0.5f;
        engine::Vec2 place;
        // Seat 1 gets its row under the panel, seat 2 to the left and seat 3 to the right, at half
        // size.
        if (seat == 1) {
            place = engine::Vec2(at.x - row / 2 + step,
                                 at.y - panelSize.height / 2 * Utility::getHeightRatio() - size.height / 2 * 0.5f);
        } else if (seat == 2) {
            // The whole row is taken off first, so the cards run towards the panel. For a panel
            // 100 wide at x 600 and three cards 83 wide, the row is 62 and the cards stand at 478,
            // 498.75 and 519.5.
            place = engine::Vec2(at.x - panelSize.width / 2 - row + step - 10, at.y);
        } else {
            place = engine::Vec2(at.x + panelSize.width / 2 + size.width / 2 * 0.5f + step, at.y);
        }
        card->setPosition(place);
        board->addChild(card, 103);
    }
}

void NewGameTienLenScene::gameEnd() {
    board->removeAllChildren();
    NewGameBoardScene::gameEnd();
    // Without this the next deal would find the count still at 13 and add no card. The mark goes
    // back with it, or the first turn would show the buttons before the deal is done.
    dealtCount = 0;
    readyToActMark = false;
    myPanel->setClockVisible(false);
    myPanel->visible(true);
    setActionButtonsVisible(false);
    cardset->reset();
    for (int seat = 0; seat < std::min(maxPlayers, kDealSeats); ++seat) {
        if (UIPanelUser* panel = getPanelAtSeat(seat)) panel->setTextEffectVisible(false);
    }
}

void NewGameTienLenScene::receiveUpdateUser() {
    // Until the local player is known, the base update is skipped as well.
    if (roomController->getMyPlayerInfoObj() == nullptr) return;
    NewGameBoardScene::receiveUpdateUser();
    for (int seat = 1; seat < maxPlayers; ++seat) {
        const PlayerInfoObj* player = roomController->getPlayerAtSeat(seat);
        UIPanelUser* panel = getPanelAtSeat(seat);
        if (player != nullptr && panel != nullptr && player->getIsTurn() && player->getIsInGame()) {
            // Restarts the clock of another player who is to move with the time that player has
            // left. The loop begins at 1, since the local player's time is shown by the time line.
            panel->setTimeLine(player->getTimeRemain());
        }
    }
}

void NewGameTienLenScene::receivePlayerJoinGame() {
    NewGameBoardScene::receivePlayerJoinGame();
    setActionButtonsVisible(false);
}

// Rebuilds the table from the server's snapshot after a reconnect: the buttons, the hand, its
// place on the screen and the cards on the board. Without a snapshot or a local player only the
// base part runs.
void NewGameTienLenScene::receiveDrawCardReconnect(engine::Ref* payload) {
    NewGameBoardScene::receiveDrawCardReconnect(payload);
    auto* reload = dynamic_cast<TLReloadObj*>(payload);
    const PlayerInfoObj* me = roomController->getPlayerAtSeat(0);
    if (reload == nullptr || me == nullptr) return;
    // The reloaded hand is whole, so no deal is left to wait for: the player's next turn shows the
    // buttons even when someone else is to move now.
    readyToActMark = true;
    if (reload->getUserIdInTurn() == me->getUserID()) setActionButtonsVisible(true);
    if (roomController->getStatusGame() == NewGameCoreController::kStatusPlaying) myPanel->visible(false);
    // The snapshot holds the complete hand, so cards from before are dropped first; otherwise they
    // would be there twice.
    cardset->reset();
    for (int id : idsOf(reload->getCards())) {
        if (!Card::isCardId(id)) {
            engine::Log::format("NewGameTienLenScene: reloaded card id %d is no card; skipped", id);
            continue;
        }
        Card* card = Card::create(id, kTypeCardPlay_TwoHigh);
        card->setBack(false);
        cardset->addCard(card);
    }
    const float window = engine::Director::getInstance()->getWinSize().width;
    // As wide as the cards the hand took: a card beyond its thirteen is refused.
    const float width = static_cast<float>(cardset->getCountCard() + 1) * std::floor(window / 14);
    cardset->setContentSize(engine::Size(width + 100, cardset->getContentSize().height));
    cardset->setPosition(engine::Vec2((window - width) / 2, 70));
    std::vector<int> onBoard;
    for (const engine::BoxedInt* id : reload->getListCardInBoard()) onBoard.push_back(id->getValue());
    if (!onBoard.empty()) showCardAtCenter(onBoard);
}

// Puts the cards where receivePlayCard's flight would have ended, with the same scale and spacing
// but no animation. The board is cleared first, so they replace what lay there.
void NewGameTienLenScene::showCardAtCenter(const std::vector<int>& ids) {
    board->removeAllChildren();
    const float half = nominalRowWidth(ids.size(), 0.7f) / 2;
    for (size_t k = 0; k < ids.size(); ++k) {
        Card* card = boardCard(ids[k], 0.7f);
        card->setPosition(
            engine::Vec2(visible().width / 2 - half + static_cast<float>(k) * card->getContentSize().width / 2 * 0.7f,
                         visible().height / 2));
        board->addChild(card, 1);
    }
}

// --- Sounds ---

void NewGameTienLenScene::onUnloadSound() {
    // The table's sounds are released before the base scene unloads its own.
    for (const char* sound : kTableSounds) engine::AudioEngine::getInstance()->unloadEffect(sound);
    NewGameBoardScene::onUnloadSound();
}
