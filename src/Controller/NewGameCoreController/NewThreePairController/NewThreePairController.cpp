/*
 * Turns the server's answers for one Ba Đôi room into room state and notifications, and the local
 * player's input into requests. onThreePairMessage picks a handler by command; a handler updates
 * the state first and then posts a model that listeners read during the notification. Plays,
 * draws, eats and pairs must pass cardRecord_ before they touch anything else, and a deal or
 * rebuild resets that record. Draws, skips, eats and pairs also begin a numbered action, which
 * request_AnimationDone acknowledges once the animation has ended.
 */
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairEatObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairForceFinishObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairMakePairObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairMoveObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairNextTurnObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairReloadObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairSkipObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairStartObj.h"
#include "Controller/NotificationCodes.h"
#include "engine/BoxedInt.h"
#include "engine/Log.h"

namespace {

// The next positions after the local player's, in order, sit at these screen seats.
const std::vector<int> kSeatTable = {0, 2, 4, 1, 5, 3};

// The card a play or draw names; none for an empty list.
int firstCard(const CardInfoObj* cards) {
    if (cards == nullptr) return CardInfoObj::kNoCard;
    const engine::RefVector<engine::BoxedInt> ids = cards->getListCards();
    return ids.empty() ? CardInfoObj::kNoCard : ids.front()->getValue();
}

// Hands the caller's one reference to the listeners and then gives it up, so the model must not be
// used after this call. A handler that returns before reaching it has to release the model itself.
template <class Model>
void post(NewThreePairController& controller, int code, Model* model) {
    controller.notification(code, model);
    model->release();
}

}  // namespace

NewThreePairController* NewThreePairController::create() {
    auto* controller = new NewThreePairController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

NewThreePairController* NewThreePairController::getInstance() {
    return currentAs<NewThreePairController>("NewThreePairController");
}

NewThreePairController::NewThreePairController() : NewGameCoreController(kSeats) {
    commonCommand = TP_COMMON;
    engine::Log::write("NewThreePairController::NewThreePairController");
}

NewThreePairController::~NewThreePairController() {
    engine::Log::write("NewThreePairController::~NewThreePairController");
}

bool NewThreePairController::init() {
    NewGameCoreController::init();
    setListLogDetails({});
    return true;
}

// Takes ownership of the payload on every path: it is either moved into the message or deleted.
// The payload's type, not the command, picks the field, so TP_MOVE and TP_GET both travel as a
// movemsg. The caller owns the returned message.
google::protobuf::Message* NewThreePairController::createMessage(int command, google::protobuf::Message* payload) {
    engine::Log::format("NewThreePairController::createMessage , room-id : %d", getRoomID());
    if (!ThreePairCommand_IsValid(command)) {
        engine::Log::format("NewThreePairController::createMessage: %d is no Ba Đôi command; nothing sent", command);
        delete payload;
        return nullptr;
    }
    auto* message = new ThreePairMessage();
    message->set_command(static_cast<ThreePairCommand>(command));
    message->set_roomid(getRoomID());
    if (auto* common = dynamic_cast<CommonMessage*>(payload)) {
        message->set_allocated_commonmsg(common);
    } else if (auto* move = dynamic_cast<TPMoveMessage*>(payload)) {
        message->set_allocated_movemsg(move);
    } else if (auto* end = dynamic_cast<TPEndAnimation*>(payload)) {
        message->set_allocated_endanimation(end);
    } else {
        // Reached for a null payload too, where delete does nothing; the message then carries just
        // the command and the room id.
        delete payload;
    }
    return message;
}

void NewThreePairController::setStartObj(ThreePairStartObj* start) { startObj_.reset(start); }

// --- Requests ---

void NewThreePairController::request_MoveCard(int cardId) {
    // Sending a play changes no state here. The card enters cardRecord_ when the server's TP_MOVE
    // comes back to onMove, so a play the server turns down needs no undoing.
    const PlayerInfoObj* me = getMyPlayerInfoObj();
    if (me == nullptr) {
        engine::Log::write("NewThreePairController::request_MoveCard: not in a room; nothing sent");
        return;
    }
    auto* move = new TPMoveMessage();
    CardInfo* played = move->mutable_cardinfo();
    played->set_userid(me->getUserID());
    played->add_cards(cardId);
    requestMessage(getGameID(), TP_MOVE, move);
}

void NewThreePairController::request_DrawCard() {
    auto* move = new TPMoveMessage();
    // The call alone marks the card info as present in the message; it stays empty because a draw
    // names neither a card nor a user.
    move->mutable_cardinfo();
    requestMessage(getGameID(), TP_GET, move);
}

void NewThreePairController::request_AnimationDone() {
    const PlayerInfoObj* me = getMyPlayerInfoObj();
    // Of all the clients that saw the action, the one whose player performed it answers; the
    // others stop here.
    if (me == nullptr || me->getUserID() != userIdAction_ || currentAction_ == TPA_NONE) return;
    engine::Log::format("NewThreePairController::request_AnimationDone , user_id : %d - action : %d", userIdAction_,
                        static_cast<int>(currentAction_));
    auto* end = new TPEndAnimation();
    end->set_action(currentAction_);
    requestMessage(getGameID(), TP_END_ANIMATION, end);
    // With the action cleared, a second call for the same animation stops at the check above
    // instead of sending twice.
    currentAction_ = TPA_NONE;
}

void NewThreePairController::request_AnimationDone(int actionNumber) {
    // If the animation of action 4 ends after an eat has begun action 5, the call with 4 sends
    // nothing and action 5 keeps waiting for its own end.
    if (actionNumber != actionNumber_) {
        engine::Log::format("NewThreePairController: the end of action %d, now at %d; nothing sent", actionNumber,
                            actionNumber_);
        return;
    }
    request_AnimationDone();
}

// The number rises even when the same kind of action follows itself, so two skips in a row can be
// told apart. Handlers call this before they post, so that a listener reads the new number.
void NewThreePairController::beginAction(TPAction action) {
    currentAction_ = action;
    ++actionNumber_;
}

// --- Answers ---

void NewThreePairController::onThreePairMessage(ThreePairMessage* message) {
    if (!takesRoomOf(*message)) return;
    const ThreePairCommand command = message->command();
    if (command != TP_COMMON && command != TP_END_ANIMATION) {
        engine::Log::format("cmd %s", ThreePairCommand_Name(command).c_str());
    }
    switch (command) {
        case TP_COMMON:
            // mutable_commonmsg would create an empty part where none was sent, so absence is
            // passed on as null.
            onGameMessage(command, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
            break;
        case TP_START:
            onStart(message);
            break;
        case TP_MOVE:
            onMove(message);
            break;
        case TP_GET:
            onGet(message);
            break;
        case TP_SKIP:
            onSkip(message);
            break;
        case TP_EAT:
            onEat(message);
            break;
        case TP_FORCE_FINISH:
            onForceFinish(message);
            break;
        case TP_RELOAD:
            onReload(message);
            break;
        case TP_VIEW:
            onView(message);
            break;
        case TP_STOP:
            onStop(message);
            break;
        case TP_MAKE_PAIR:
            onMakePair(message);
            break;
        case TP_NEXT_TURN:
            onNextTurn(message);
            break;
        case TP_END_ANIMATION:
            // Nothing to do on the answer: request_AnimationDone cleared the action when it sent
            // the request.
            break;
    }
}

// The turn flag goes by user id, while the notification carries the seat.
void NewThreePairController::giveTurn(int userId) {
    const int seat = getSeatWithID(userId);
    set_NextTurnPlayer(userId);
    notification(kNewNotify_ThreePair_Turn, engine::BoxedInt::create(seat));
}

void NewThreePairController::onStart(ThreePairMessage* message) {
    isSendLog = false;
    setListLogDetails({});
    // startObj_ takes over the single reference that create returns, so no release follows here.
    startObj_.adopt(ThreePairStartObj::create(message->mutable_startmsg()));
    setLogID(startObj_->getLogID());
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(true);
        // Clears turn flags left from the last hand before the first mover is given the turn
        // below.
        reset_TurnPlayer(player->getUserID());
    }
    setStatusGame(kStatusPlaying);
    setTimeRemain(getTimeRoom());
    setMyListCards(startObj_->getMyCardInfoObj());
    recordDealtPairs(*startObj_);
    notification(kNewNotify_ThreePair_StartGame, nullptr);
    const int firstToMove = startObj_->getUserIdMoveFirst();
    const int seat = getSeatWithID(firstToMove);
    set_NextTurnPlayer(firstToMove);
    notification(kNewNotify_ThreePair_Turn, engine::BoxedInt::create(seat));
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    notification(kNewNotify_ThreePair_FirstTurn, engine::BoxedInt::create(seat));
}

void NewThreePairController::recordDealtPairs(const ThreePairStartObj& start) {
    // Piles of the last hand must go first: a card dropped then would still lie on a pile and its
    // first play in this hand would be refused. Dealt singles are not laid, which leaves them free
    // to be played or paired.
    cardRecord_.clear();
    if (const CardInfoObj* mine = start.getMyCardInfoObj()) cardRecord_.layOnPairPile(mine->getListPairCards());
    for (const CardInfoObj* other : start.getListCardInfoObj()) cardRecord_.layOnPairPile(other->getListPairCards());
}

void NewThreePairController::recordRebuiltPiles(const ThreePairReloadObj& reload) {
    cardRecord_.clear();
    for (const CardInfoObj* player : reload.getListCards()) {
        // Drops are laid before pairs, so a card found in both lists of one player ends on the
        // pair pile, from which no play or pair can move it.
        cardRecord_.layOnDropPile(player->getListMoveCards());
        cardRecord_.layOnPairPile(player->getListPairCards());
    }
}

void NewThreePairController::onMove(ThreePairMessage* message) {
    ThreePairMoveObj* move = ThreePairMoveObj::create(message->mutable_movemsg());
    // The first play of card 7 lays it on the drop pile. A repeat finds it there and returns, so
    // the clock is not restarted and the card is not shown twice.
    if (!cardRecord_.drop(firstCard(move->getCardInfoObj()))) {
        move->release();
        return;
    }
    setTimeRemain(getTimeRoom());
    reset_TurnPlayer(move->getCardInfoObj()->getUserID());
    post(*this, kNewNotify_ThreePair_MoveCard, move);
}

// Unlike a play, a draw begins an action to be acknowledged. It leaves the clock alone; onNextTurn
// restarts it.
void NewThreePairController::onGet(ThreePairMessage* message) {
    ThreePairMoveObj* draw = ThreePairMoveObj::create(message->mutable_movemsg());
    if (!cardRecord_.drop(firstCard(draw->getCardInfoObj()))) {
        draw->release();
        return;
    }
    beginAction(TPA_GET);
    notification(kNewNotify_ThreePair_ClearTurn, nullptr);
    post(*this, kNewNotify_ThreePair_GetCard, draw);
}

void NewThreePairController::onSkip(ThreePairMessage* message) {
    beginAction(TPA_SKIP);
    notification(kNewNotify_ThreePair_ClearTurn, nullptr);
    ThreePairSkipObj* skip = ThreePairSkipObj::create(message->mutable_skip());
    // Must be set before the post: a listener may call request_AnimationDone, which compares it
    // with the local player.
    userIdAction_ = skip->getUserID();
    post(*this, kNewNotify_ThreePair_Skip, skip);
}

void NewThreePairController::onEat(ThreePairMessage* message) {
    ThreePairEatObj* eat = ThreePairEatObj::create(message->mutable_eat());
    if (!cardRecord_.pair(eat->getLastCardID(), eat->getMyPairCardID())) {
        eat->release();
        return;
    }
    // Begun only once the record has accepted the eat. A repeat that raised the number would make
    // the running animation's acknowledgement look outdated, and it would not be sent.
    beginAction(TPA_EAT);
    notification(kNewNotify_ThreePair_ClearTurn, nullptr);
    userIdAction_ = eat->getUserIdEat();
    post(*this, kNewNotify_ThreePair_EatCard, eat);
}

void NewThreePairController::onMakePair(ThreePairMessage* message) {
    ThreePairMakePairObj* pair = ThreePairMakePairObj::create(message->mutable_makepair());
    // The argument order matters: only the board card may come from a drop pile, where onGet has
    // put a drawn card. The hand card must lie on no pile.
    if (!cardRecord_.pair(pair->getBoardCardID(), pair->getMyCardID())) {
        pair->release();
        return;
    }
    beginAction(TPA_MAKE_PAIR);
    notification(kNewNotify_ThreePair_ClearTurn, nullptr);
    userIdAction_ = pair->getUserID();
    post(*this, kNewNotify_ThreePair_GetAndMakePairCard, pair);
}

void NewThreePairController::onNextTurn(ThreePairMessage* message) {
    ThreePairNextTurnObj* next = ThreePairNextTurnObj::create(message->mutable_nextturn());
    setTimeRemain(getTimeRoom());
    set_NextTurnPlayer(next->getUserID());
    post(*this, kNewNotify_ThreePair_NextTurn, next);
}

void NewThreePairController::onForceFinish(ThreePairMessage* message) {
    // A refused end returns before the status or the balance changes.
    if (!takesHandEnd("TP_FORCE_FINISH")) return;
    setStatusGame(kStatusShowingResult);
    post(*this, kNewNotify_ThreePair_ForceFinish, takeHandTotal(message));
}

void NewThreePairController::onStop(ThreePairMessage* message) {
    if (!takesHandEnd("TP_STOP")) return;
    setStatusGame(kStatusShowingResult);
    // Reads the same part of the message as a forced finish; just the notification differs.
    post(*this, kNewNotify_ThreePair_Result, takeHandTotal(message));
}

// The hand's total is the balance from the end's arrival on, whatever becomes of its steps.
ThreePairForceFinishObj* NewThreePairController::takeHandTotal(ThreePairMessage* message) {
    ThreePairForceFinishObj* finish = ThreePairForceFinishObj::create(message->mutable_forcefinishmsg());
    if (const UpdateGoldInGameObj* update = finish->getUpdateGoldObj()) takeTotal(*update);
    return finish;
}

void NewThreePairController::restoreHand(const ThreePairReloadObj& reload) {
    // A seated player without a record in the reload sits this hand out: with 5, 8 and 9 seated
    // and records for 5 and 9, player 8 is marked as not in the game.
    for (PlayerInfoObj* player : getListPlayers()) player->setIsInGame(reload.IsInGame(player->getUserID()));
}

void NewThreePairController::onReload(ThreePairMessage* message) {
    // Handled first, so that the players and seats used below are the room as this part leaves it.
    onGameMessage(TP_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
    ThreePairReloadObj* reload = ThreePairReloadObj::create(message->mutable_reloadmsg());
    setStatusGame(kStatusPlaying);
    // The rest of the running turn, not a full turn's time as after a play.
    setTimeRemain(static_cast<float>(reload->getTimeoutRemaining()));
    restoreHand(*reload);
    recordRebuiltPiles(*reload);
    if (reload->getUserIdInTurn() != -1) giveTurn(reload->getUserIdInTurn());
    post(*this, kNewNotify_ThreePair_Reconnect, reload);
    notification(kNewNotify_GameBoard_ReloadAvatar, nullptr);
}

void NewThreePairController::onView(ThreePairMessage* message) {
    ThreePairReloadObj* reload = ThreePairReloadObj::create(message->mutable_reloadmsg());
    setStatusGame(kStatusPlaying);
    setTimeRemain(static_cast<float>(reload->getTimeoutRemaining()));
    restoreHand(*reload);
    recordRebuiltPiles(*reload);
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    notification(kNewNotify_GameBoard_JoinGamePlaying, reload);
    // The turn follows the join notification here, whereas onReload gives it before its own. The
    // model is still read at this point, so it is released by hand afterwards instead of through
    // post.
    if (reload->getUserIdInTurn() != -1) giveTurn(reload->getUserIdInTurn());
    reload->release();
}

// --- Time and seats ---

void NewThreePairController::update(float dt) {
    NewGameCoreController::update(dt);
    // Called on every update whatever the status, so stageResult itself has to tell whether a
    // result is showing.
    stageResult(dt, kResultSeconds, kContinueSeconds, kNewNotify_ThreePair_StopGame);
}

void NewThreePairController::updateSeatDisplay() {
    engine::Log::write("NewThreePairController::updateSeatDisplay");
    // The table holds each of the six screen seats once, so no two positions share a seat.
    placeSeats(kSeatTable);
}
