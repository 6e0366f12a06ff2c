/*
 * Takes the server's Catte messages, turns them into models and notifications for the screen, and
 * sends the local player's moves. onCatteMessage picks a handler by command; a handler typically
 * builds a model holding one reference, logs it, updates the controller's state, posts and then
 * releases. What is accepted depends on the game status, laidCards_ and the early-finish flag with
 * its mark. beginHand resets status, cards and flag when a hand starts or is rebuilt, so it must
 * run before rebuilt cards are recorded. The result is posted when the stop arrives, and update
 * stages what follows it.
 */
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"

#include "Controller/NewGameCoreController/NewCatteController/CatteEatCardObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteForceFinishObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteReloadObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStartObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStatusObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStopObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/TextFormat.h"
#include "catte.pb.h"
#include "engine/BoxedInt.h"
#include "engine/Log.h"

namespace {

// The next positions after the local player's, in order, sit at these screen seats.
const std::vector<int> kSeatTable = {0, 2, 4, 1, 5, 3};

// Stages 0 to 3 are tricks and 4 is the showing phase. A move of stage 4 posts ShowCard instead of
// MoveCard or DisCard; a move of stage 5 would post none of the three.
constexpr int kLastTrickStage = 3;
constexpr int kShowingStage = 4;

// The names the game log gives the codes this controller posts.
const char* logNameOf(int code) {
    switch (code) {
        case kNewNotify_Catte_StartGame:
            return "kNewNotify_Catte_StartGame";
        case kNewNotify_Catte_Turn:
            return "kNewNotify_Catte_Turn";
        case kNewNotify_Catte_MoveCard:
            return "kNewNotify_Catte_MoveCard";
        case kNewNotify_Catte_DisCard:
            return "kNewNotify_Catte_DisCard";
        case kNewNotify_Catte_NextTurn:
            return "kNewNotify_Catte_NextTurn";
        case kNewNotify_Catte_EatCard:
            return "kNewNotify_Catte_EatCard";
        case kNewNotify_Catte_Status:
            return "kNewNotify_Catte_Status";
        case kNewNotify_Catte_ShowCard:
            return "kNewNotify_Catte_ShowCard";
        case kNewNotify_Catte_Result:
            return "kNewNotify_Catte_Result";
        case kNewNotify_Catte_StopGame:
            return "kNewNotify_Catte_StopGame";
        case kNewNotify_Catte_ForceFinish:
            return "kNewNotify_Catte_ForceFinish";
        case kNewNotify_Catte_Reconnect:
            return "kNewNotify_Catte_Reconnect";
        case kNewNotify_GameBoard_UpdateUser:
            return "kNewNotify_GameBoard_UpdateUser";
        case kNewNotify_GameBoard_JoinGamePlaying:
            return "kNewNotify_GameBoard_JoinGamePlaying";
        case kNewNotify_GameBoard_ReloadAvatar:
            return "kNewNotify_GameBoard_ReloadAvatar";
        case kNewNotify_Disconnected:
            return "kNewNotify_Disconnected";
        // A code without a case is logged as "unknown", so a newly posted code needs its own entry
        // here.
        default:
            return "unknown";
    }
}

bool isTrickStage(int stage) { return stage >= 0 && stage <= kLastTrickStage; }

}  // namespace

NewCatteController* NewCatteController::create() {
    auto* controller = new NewCatteController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

NewCatteController* NewCatteController::getInstance() { return currentAs<NewCatteController>("NewCatteController"); }

NewCatteController::NewCatteController() : NewGameCoreController(kSeats) {
    commonCommand = CATTE_COMMON;
    engine::Log::write("NewCatteController::NewCatteController");
}

NewCatteController::~NewCatteController() { engine::Log::write("NewCatteController::~NewCatteController"); }

bool NewCatteController::init() {
    NewGameCoreController::init();
    setListLogDetails({});
    return true;
}

// Consumes `payload` on each path: it becomes part of the returned message or is deleted, so the
// caller must not use or free it afterwards. Returns null for a number that is no CatteCommand.
google::protobuf::Message* NewCatteController::createMessage(int command, google::protobuf::Message* payload) {
    engine::Log::format("NewCatteController::createMessage , room_id : %d", getRoomID());
    if (!CatteCommand_IsValid(command)) {
        engine::Log::format("NewCatteController::createMessage: %d is no Catte command; nothing sent", command);
        delete payload;
        return nullptr;
    }
    auto* message = new CatteMessage();
    message->set_command(static_cast<CatteCommand>(command));
    message->set_roomid(getRoomID());
    if (auto* common = dynamic_cast<CommonMessage*>(payload)) {
        message->set_allocated_commonmsg(common);
    } else if (auto* move = dynamic_cast<CatteMoveMessage*>(payload)) {
        message->set_allocated_movemsg(move);
    } else {
        // A null payload ends here too: deleting null does nothing, and the message is returned
        // with just its command and room.
        delete payload;
    }
    return message;
}

void NewCatteController::onConnectOK() { engine::Log::write("NewCatteController::onConnectOK"); }

void NewCatteController::onConnectionFail() { engine::Log::write("NewCatteController::onConnectionFail"); }

void NewCatteController::onDisconnected() {
    engine::Log::write("NewCatteController::onDisconnected");
    // This notification does not go through post(), so its log entry is added by hand.
    addLogDetail(std::string("notification to UI : ") + logNameOf(kNewNotify_Disconnected));
    postDisconnected();
}

// --- Requests ---

void NewCatteController::request_MoveCard(int cardId, CatteMoveCardType type) {
    const PlayerInfoObj* me = getMyPlayerInfoObj();
    if (me == nullptr) {
        engine::Log::write("NewCatteController::request_MoveCard: not in a room; nothing sent");
        return;
    }
    addLogDetail(TextFormat::format("request_MoveCard ,user_id : %d - card_id : %d - type_move : %d  ",
                                    {me->getUserID(), cardId, static_cast<int>(type)}));
    // This method leaves laidCards_ and the turn alone; onMove changes them when the server sends
    // CATTE_MOVE back.
    auto* move = new CatteMoveMessage();
    move->set_typemove(type);
    CardInfo* card = move->mutable_cardinfo();
    card->set_userid(me->getUserID());
    card->add_cards(cardId);
    requestMessage(getGameID(), CATTE_MOVE, move);
}

// --- Answers ---

void NewCatteController::onCatteMessage(CatteMessage* message) {
    // A message refused here is neither logged nor dispatched.
    if (!takesRoomOf(*message)) return;
    const std::string name = CatteCommand_Name(message->command());
    engine::Log::format("NewCatteController::onCatteMessage : Command %s", name.c_str());
    addLogDetail("command : " + name);
    switch (message->command()) {
        case CATTE_COMMON:
            // An absent common part is passed as null; calling mutable_commonmsg() alone would
            // create an empty one and hide the difference.
            onGameMessage(CATTE_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
            break;
        case CATTE_START:
            onStart(message);
            break;
        case CATTE_MOVE:
            onMove(message);
            break;
        case CATTE_FORCE_FINISH:
            onForceFinish(message);
            break;
        case CATTE_RELOAD:
            onReload(message);
            break;
        case CATTE_STOP:
            onStop(message);
            break;
        case CATTE_STATUS_MSG:
            onStatus(message);
            break;
        case CATTE_VIEW:
            onView(message);
            break;
        case CATTE_EAT:
            onEat(message);
            break;
    }
}

// Does not release `payload`: the handler that created a model does so after its last use of it.
void NewCatteController::post(int code, engine::Ref* payload) {
    const char* name = logNameOf(code);
    engine::Log::format("NewCatteController: notification %s", name);
    postLogged(code, name, payload);
}

void NewCatteController::logModel(const char* modelName, const std::string& data) {
    addLogDetail(TextFormat::format("%s , data : %s", {modelName, data}));
}

// The notification carries the seat, not the user id. The turn is recorded before posting, so a
// listener that reads the controller finds the new player already in turn.
void NewCatteController::giveTurn(int userId) {
    const int seat = getSeatWithID(userId);
    set_NextTurnPlayer(userId);
    post(kNewNotify_Catte_Turn, engine::BoxedInt::create(seat));
}

// Shared by start, reload and view. Without the clear, a card laid in the last hand, say 17, would
// be dropped by onMove as a repeat in this one. Dropping the flag ends the wait for the previous
// hand's stop.
void NewCatteController::beginHand() {
    setStatusGame(kStatusPlaying);
    stopAfterEarlyFinishAwaited_ = false;
    laidCards_.clear();
}

void NewCatteController::onStart(CatteMessage* message) {
    // The log is emptied before logModel runs, or the start's own data would be lost with the old
    // hand's entries.
    isSendLog = false;
    setListLogDetails({});
    CatteStartObj* start = CatteStartObj::create(message->mutable_startmsg());
    logModel("CatteStartObj", start->getLogData());
    setLogID(start->getLogID());
    // A new hand takes in all listed players, unlike a reload or view, where markPlayersInHand
    // goes by the message.
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(true);
        reset_TurnPlayer(player->getUserID());
    }
    beginHand();
    setTimeRemain(getTimeRoom());
    setMyListCards(start->getMyCardInfoObj());
    // Status, time and dealt cards are in place before this post, and the first turn is announced
    // only after it.
    post(kNewNotify_Catte_StartGame);
    giveTurn(start->getUserIdMoveFirst());
    post(kNewNotify_GameBoard_UpdateUser);
    start->release();
}

void NewCatteController::onMove(CatteMessage* message) {
    CatteMoveObj* move = CatteMoveObj::create(message->mutable_movemsg());
    logModel("CatteMoveObj", move->getLogData());
    // A repeated move is dropped whole, including the eat and status parts it carries. If card 17
    // arrives twice, the second message stops here; two moves with an id off the deck, such as -1,
    // both pass.
    if (!laidCards_.layOnce(move->getCardInfo()->getCardID_GameCatte())) {
        engine::Log::write("NewCatteController: CATTE_MOVE repeated; dropped");
        move->release();
        return;
    }
    // A folded card of stage 2 posts DisCard, a played one MoveCard. Stage 4 skips this and posts
    // ShowCard after the turn has passed on.
    if (isTrickStage(move->getStage())) {
        post(move->getIsThiepBai() ? kNewNotify_Catte_DisCard : kNewNotify_Catte_MoveCard, move);
    }
    // The next player gets the room's full turn time, set before giveTurn so that it is in place
    // when the turn is announced.
    setTimeRemain(getTimeRoom());
    reset_TurnPlayer(move->getCardInfo()->getUserID());
    giveTurn(move->getNextTurnID());
    // The next-turn object is held by `move`, which is why `move` is released only after these
    // posts.
    if (move->getIsEndStage()) post(kNewNotify_Catte_NextTurn, move->getCatteNextTurnObj());
    if (move->getStage() == kShowingStage) post(kNewNotify_Catte_ShowCard, move);
    move->release();
    // A move can carry these two parts. The has_ checks matter: the handlers use mutable
    // accessors, which would create an empty part and post it as if the server had sent one.
    if (message->has_eatmsg()) onEat(message);
    if (message->has_statusmsg()) onStatus(message);
}

void NewCatteController::onForceFinish(CatteMessage* message) {
    if (!takesHandEnd("CATTE_FORCE_FINISH")) return;
    setStatusGame(kStatusShowingResult);
    // The hand's CATTE_STOP may still follow, and onStop now goes by this flag instead of
    // takesHandEnd. The mark is taken before posting so that a total stated later can be noticed:
    // with mark 7 here, a stop arriving at 7 is taken and one arriving at 8 is dropped.
    stopAfterEarlyFinishAwaited_ = true;
    earlyFinishTotalMark_ = NewLoginController::getInstance()->getTotalStatedMark(getMoneyType());
    CatteForceFinishObj* finish = CatteForceFinishObj::create(message->mutable_forcefinishmsg());
    logModel("CatteForceFinishObj", finish->getLogData());
    post(kNewNotify_Catte_ForceFinish, finish);
    finish->release();
}

void NewCatteController::onReload(CatteMessage* message) {
    // The common part is handled first, so the status and player marks set below come after
    // whatever it changes.
    onGameMessage(CATTE_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
    CatteReloadObj* reload = CatteReloadObj::create(message->mutable_reloadmsg());
    logModel("CatteReloadObj", reload->getLogData());
    beginHand();
    // Must follow beginHand, which empties laidCards_.
    recordRebuiltCards(reload);
    setTimeRemain(static_cast<float>(reload->getTimeOutRemaining()));
    markPlayersInHand(reload);
    // The table is rebuilt from the whole reload before restoreTrick adds the turn, the leading
    // card and the statuses on top.
    post(kNewNotify_Catte_Reconnect, reload);
    restoreTrick(reload);
    post(kNewNotify_GameBoard_ReloadAvatar);
    reload->release();
}

// Reads the same reload part as onReload but handles no common part, and announces a game joined
// in progress instead of a reconnect.
void NewCatteController::onView(CatteMessage* message) {
    CatteReloadObj* reload = CatteReloadObj::create(message->mutable_reloadmsg());
    logModel("CatteReloadObj", reload->getLogData());
    beginHand();
    recordRebuiltCards(reload);
    setTimeRemain(static_cast<float>(reload->getTimeOutRemaining()));
    markPlayersInHand(reload);
    post(kNewNotify_GameBoard_UpdateUser);
    post(kNewNotify_GameBoard_JoinGamePlaying, reload);
    restoreTrick(reload);
    reload->release();
}

// Records the cards already put down, so a late repeat of one of those moves is dropped by onMove.
// Cards still in a hand are left out, since they can yet be moved.
void NewCatteController::recordRebuiltCards(const CatteReloadObj* reload) {
    for (const CatteInfoObj* player : reload->getListCatteInfo()) {
        for (const engine::BoxedInt* card : player->getListCardsMoved()) laidCards_.lay(card->getValue());
    }
}

// A listed player without an info in the reload sits this hand out: with players 11, 12 and 13 and
// infos for 11 and 13, player 12 is marked as not in the game.
void NewCatteController::markPlayersInHand(const CatteReloadObj* reload) {
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(reload->getCatteInfoWithUserID(player->getUserID()) != nullptr);
    }
}

void NewCatteController::restoreTrick(const CatteReloadObj* reload) {
    giveTurn(reload->getUserIdInTurn());
    CardInfoObj* leading = reload->getMaxCardInfoObj();
    // The leading card may be absent as a null object or as kNoCard; either way no move is posted.
    if (leading != nullptr && leading->getCardID_GameCatte() != CardInfoObj::kNoCard) {
        CatteMoveObj* move = CatteMoveObj::create(leading, reload->getUserIdInTurn(), reload->getStage());
        // Posted directly and not through onMove, where layOnce would refuse a card that
        // recordRebuiltCards has just recorded. Stage 3 gives MoveCard, stage 4 ShowCard.
        post(reload->getStage() > kLastTrickStage ? kNewNotify_Catte_ShowCard : kNewNotify_Catte_MoveCard, move);
        move->release();
    }
    for (CatteStatusObj* status : reload->getListCatteStatusInfo()) post(kNewNotify_Catte_Status, status);
}

// Compares the mark saved at the early finish with the present one. A difference means a total was
// stated in between, and the stop is refused so that onStop does not apply its own total over it.
bool NewCatteController::takesStopAfterEarlyFinish() const {
    if (!stopAfterEarlyFinishAwaited_) return false;
    if (NewLoginController::getInstance()->getTotalStatedMark(getMoneyType()) == earlyFinishTotalMark_) return true;
    engine::Log::write("NewCatteController: CATTE_STOP after a total stated since the early finish; dropped");
    return false;
}

// A stop is awaited while its hand runs and once after the hand's early finish.
void NewCatteController::onStop(CatteMessage* message) {
    // A refused stop changes nothing, so the early-finish flag stays set until a stop is taken or
    // beginHand runs.
    if (stopAfterEarlyFinishAwaited_ ? !takesStopAfterEarlyFinish() : !takesHandEnd("CATTE_STOP")) return;
    // One early finish admits one stop; a repeat of it has to pass takesHandEnd instead.
    stopAfterEarlyFinishAwaited_ = false;
    CatteStopObj* stop = CatteStopObj::create(message->mutable_stopmsg());
    logModel("CatteStopObj", stop->getLogData());
    isSendLog = stop->getIsSendLog();
    setStatusGame(kStatusShowingResult);
    // The hand's total is the balance from here on, whatever becomes of the result's steps.
    if (const UpdateGoldInGameObj* update = stop->getUpdateGoldObj()) takeTotal(*update);
    post(kNewNotify_Catte_Result, stop);
    stop->release();
}

// Runs for a CATTE_STATUS_MSG and for the status part of a move, so it must not rely on the
// message's command.
void NewCatteController::onStatus(CatteMessage* message) {
    CatteStatusObj* status = CatteStatusObj::create(message->mutable_statusmsg());
    logModel("CatteStatusObj", status->getLogData());
    post(kNewNotify_Catte_Status, status);
    status->release();
}

// Also called by onMove for a move's eat part, after the move's own notifications. It leaves the
// turn and laidCards_ untouched.
void NewCatteController::onEat(CatteMessage* message) {
    CatteEatCardObj* eat = CatteEatCardObj::create(message->mutable_eatmsg());
    logModel("CatteEatCardObj", eat->getLogData());
    post(kNewNotify_Catte_EatCard, eat);
    eat->release();
}

// --- Time and seats ---

void NewCatteController::update(float dt) {
    NewGameCoreController::update(dt);
    // The handlers above never post StopGame themselves; its code and log name are handed over
    // here on each tick, together with the two durations.
    stageResult(dt, kResultSeconds, kContinueSeconds, kNewNotify_Catte_StopGame, logNameOf(kNewNotify_Catte_StopGame));
}

void NewCatteController::updateSeatDisplay() {
    engine::Log::write("NewCatteController::updateSeatDisplay");
    // The table holds each of 0 to 5 once, so two positions never share a screen seat; keep that
    // when changing it.
    placeSeats(kSeatTable);
}
