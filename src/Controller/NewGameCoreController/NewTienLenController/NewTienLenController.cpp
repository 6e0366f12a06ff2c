/*
 * Turns Tiến Lên server messages into room state and notifications, and wraps the player's skips
 * and plays into TLMessage requests. onTienLenMessage filters by room, then sends each command to
 * one handler. A handler parses its payload into a reference-counted model, updates the controller
 * and notifies listeners, passing the model along where one is needed. Handlers release these
 * models when done, except the punish object, which the controller keeps. Start, move, skip and
 * reload all hand over the turn through giveTurn, and update drives the timed result.
 */
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLFinishObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLMoveObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLPunishObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLReloadObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLSkipObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLStartObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/WireList.h"
#include "engine/Log.h"
#include "tl.pb.h"

namespace {

// The next positions after the local player's, in order, sit at these screen seats.
const std::vector<int> kSeatTable = {0, 2, 1, 3};

// Hands a freshly created model to the listeners, then gives up the creation reference. The caller
// must not use the model after the call, and a listener that wants it longer has to retain it.
template <class Model>
void post(NewTienLenController& controller, int code, Model* model) {
    controller.notification(code, model);
    model->release();
}

}  // namespace

NewTienLenController* NewTienLenController::create() {
    auto* controller = new NewTienLenController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

NewTienLenController* NewTienLenController::getInstance() {
    return currentAs<NewTienLenController>("NewTienLenController");
}

NewTienLenController::NewTienLenController() : NewGameCoreController(kSeats) {
    commonCommand = TL_COMMON;
    engine::Log::write("NewTienLenController::NewTienLenController");
}

NewTienLenController::~NewTienLenController() { engine::Log::write("NewTienLenController::~NewTienLenController"); }

bool NewTienLenController::init() { return NewGameCoreController::init(); }

// Takes ownership of the payload on every path: it is moved into the returned message or deleted,
// so a caller must not touch it afterwards. The result is null for a command outside TLCommand.
google::protobuf::Message* NewTienLenController::createMessage(int command, google::protobuf::Message* payload) {
    auto* message = new TLMessage();
    // The TL_COMMON fallback only keeps an undefined value out of the enum field; a message built
    // with it is deleted below and never returned.
    message->set_command(TLCommand_IsValid(command) ? static_cast<TLCommand>(command) : TL_COMMON);
    message->set_roomid(getRoomID());
    engine::Log::format("NewTienLenController::createMessage , room_id : %d", getRoomID());
    if (!TLCommand_IsValid(command)) {
        engine::Log::format("NewTienLenController::createMessage: %d is no Tiến Lên command; nothing sent", command);
        delete payload;
        delete message;
        return nullptr;
    }
    // dynamic_cast yields null for a null payload, so a skip, which passes none, reaches the last
    // branch. Deleting null does nothing there, and the message carries just its command and room
    // id.
    if (auto* common = dynamic_cast<CommonMessage*>(payload)) {
        message->set_allocated_commonmsg(common);
    } else if (auto* move = dynamic_cast<TLMoveMessage*>(payload)) {
        message->set_allocated_movemsg(move);
    } else {
        delete payload;
    }
    return message;
}

void NewTienLenController::setTLPunishObj(TLPunishObj* punish) { tlPunishObj_.reset(punish); }

// --- Requests ---

void NewTienLenController::request_Skip() { requestMessage(getGameID(), TL_SKIP, nullptr); }

void NewTienLenController::request_MoveCard(const engine::RefVector<engine::BoxedInt>& cards) {
    CardInfoObj* hand = getMyListCards();
    if (hand == nullptr) {
        engine::Log::write("NewTienLenController::request_MoveCard: no hand dealt yet; nothing sent");
        return;
    }
    auto* move = new TLMoveMessage();
    // The nested message belongs to move, so it needs no delete of its own.
    CardInfo* played = move->mutable_cardinfo();
    played->set_userid(hand->getUserID());
    for (const engine::BoxedInt* id : cards) played->add_cards(id->getValue());
    requestMessage(getGameID(), TL_MOVE, move);
}

// --- Answers ---

void NewTienLenController::onTienLenMessage(TLMessage* message) {
    if (!takesRoomOf(*message)) return;
    engine::Log::format("NewTienLenController::onTienLenMessage : %s", TLCommand_Name(message->command()).c_str());
    switch (message->command()) {
        case TL_COMMON:
            onGameMessage(message->command(), message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
            break;
        case TL_START:
            onStart(message);
            break;
        case TL_MOVE:
            onMove(message);
            break;
        case TL_SKIP:
            onSkip(message);
            break;
        case TL_FORCE_FINISH:
            onForceFinish(message);
            break;
        case TL_RELOAD:
            onReload(message);
            break;
        case TL_FINISH:
            onFinish(message);
            break;
        case TL_STOP:
            onStop(message);
            break;
    }
}

// Listeners receive the seat, not the user id, so the id is translated here.
void NewTienLenController::giveTurn(int userId) {
    const int seat = getSeatWithID(userId);
    set_NextTurnPlayer(userId);
    notification(kNewNotify_TienLen_Turn, engine::BoxedInt::create(seat));
}

void NewTienLenController::onStart(TLMessage* message) {
    // mutable_startmsg creates an empty part when the message has none, so create never gets null
    // and reads protobuf defaults instead. The move, skip, finish and reload parts behave the same
    // way.
    TLStartObj* start = TLStartObj::create(message->mutable_startmsg());
    setLogID(start->getLogID());
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(true);
        reset_TurnPlayer(player->getUserID());
    }
    setStatusGame(kStatusPlaying);
    setTimeRemain(getTimeRoom());
    setMyListCards(start->getMyCard());
    // No model goes along, so status, time and hand must already be stored when listeners run.
    notification(kNewNotify_TienLen_StartGame, nullptr);
    giveTurn(start->getUserIDMoveFirst());
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    start->release();
}

void NewTienLenController::onMove(TLMessage* message) {
    TLMoveObj* move = TLMoveObj::create(message->mutable_movemsg());
    notification(kNewNotify_TienLen_MoveCard, move);
    setTimeRemain(getTimeRoom());
    // The mover's turn is reset before the next one is given. If user 7 plays and is also next,
    // the opposite order could wipe the turn just granted.
    reset_TurnPlayer(move->getCardInfoObj()->getUserID());
    giveTurn(move->getNextTurn());
    move->release();
    // Stored on every move, even with type 0, so an earlier combination does not linger. adopt
    // takes over the creation reference, hence no release here. The notification carries no model,
    // so the object must be in place first.
    tlPunishObj_.adopt(TLPunishObj::create(message->mutable_movemsg()));
    if (tlPunishObj_->getTienLenPunishType() != 0) notification(kNewNotify_TienLen_Punish, nullptr);
}

void NewTienLenController::onSkip(TLMessage* message) {
    TLSkipObj* skip = TLSkipObj::create(message->mutable_skipmsg());
    setTimeRemain(getTimeRoom());
    reset_TurnPlayer(skip->getUserIDSkip());
    notification(kNewNotify_TienLen_Skip, skip);
    giveTurn(skip->getNextTurn());
    skip->release();
}

void NewTienLenController::onForceFinish(TLMessage* message) {
    // A refusal leaves status, places and hands untouched; onStop passes the same check.
    if (!takesHandEnd("TL_FORCE_FINISH")) return;
    setStatusGame(kStatusShowingResult);
    post(*this, kNewNotify_TienLen_Finish, TLFinishObj::create(message->mutable_finishmsg()));
    postHands(message);
}

void NewTienLenController::onReload(TLMessage* message) {
    // The common part is handled before the hand, so the status, time and cards set below have the
    // last word.
    onGameMessage(TL_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
    TLReloadObj* reload = TLReloadObj::create(message->mutable_reloadmsg());
    // The reloaded hand runs: a result still staged from the last hand must not end it.
    setStatusGame(kStatusPlaying);
    // The turn is already under way, so the remaining seconds replace the full room time: with 7
    // left, the clock is set to 7.0.
    setTimeRemain(static_cast<float>(reload->getTimeOutRemaining()));
    setMyListCards(reload->getCards());
    notification(kNewNotify_TienLen_Reconnect, reload);
    giveTurn(reload->getUserIdInTurn());
    notification(kNewNotify_GameBoard_ReloadAvatar, nullptr);
    reload->release();
}

void NewTienLenController::onFinish(TLMessage* message) {
    // Reports a finishing place without changing the game status; only a forced finish or a stop
    // moves it to showing the result.
    post(*this, kNewNotify_TienLen_Finish, TLFinishObj::create(message->mutable_finishmsg()));
}

void NewTienLenController::onStop(TLMessage* message) {
    if (!takesHandEnd("TL_STOP")) return;
    setStatusGame(kStatusShowingResult);
    postHands(message);
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(false);
        player->setIsTurn(false);
        player->setTimeRemain(0.0f);
    }
}

void NewTienLenController::postHands(TLMessage* message) {
    const int hands = WireList::kept(message->cardinfo_size(), WireList::kRoomPeople, "TL_STOP: hands");
    for (int i = 0; i < hands; ++i)
        post(*this, kNewNotify_TienLen_ShowCard, CardInfoObj::create(message->mutable_cardinfo(i)));
}

// --- Time and seats ---

void NewTienLenController::update(float dt) {
    NewGameCoreController::update(dt);
    stageResult(dt, kResultSeconds, kContinueSeconds, kNewNotify_TienLen_StopGame);
}

void NewTienLenController::updateSeatDisplay() {
    engine::Log::write("NewTienLenController::updateSeatDisplay");
    // A table of two bypasses kSeatTable: the local player gets seat 0 whatever the position, and
    // another player at position 0 or 1 gets seat 1. One at position 3 gets kNoSeat (-1) and is
    // logged.
    if (getNumberPlayer() == 2) {
        PlayerInfoObj* me = getMyPlayerInfoObj();
        for (PlayerInfoObj* player : getListPlayers()) {
            // Positions are one per player, so only one other player sits on a table of two.
            const bool onTable = player->getPosition() == 0 || player->getPosition() == 1;
            player->setSeatDisplay(player == me ? 0 : (onTable ? 1 : PlayerInfoObj::kNoSeat));
            if (player != me && !onTable) {
                engine::Log::format("NewTienLenController: player %d at position %d has no seat", player->getUserID(),
                                    player->getPosition());
            }
        }
        return;
    }
    placeSeats(kSeatTable);
}
