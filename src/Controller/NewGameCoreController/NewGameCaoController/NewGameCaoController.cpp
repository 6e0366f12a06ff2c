/*
 * Turns the messages of the two Cào games into player records, room status and notifications, and
 * sends the player's own card requests. An answer enters through onCaoMessage, which lets the room
 * check decide first and then hands it to the handler of its command. The handlers change players,
 * status and time before they post, so whoever hears the notification finds the new state. A start
 * or reload opens the hand, a stop closes it, and update then carries the result through its timed
 * stages. Requests go out through createMessage, which refuses what does not fit a Cào game.
 */
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoReloadObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoResultObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoStopObj.h"
#include "Controller/NotificationCodes.h"
#include "cao.pb.h"
#include "dravo.pb.h"
#include "engine/BoxedInt.h"
#include "engine/Log.h"

namespace {

// The next positions after the local player's, in order, sit at these screen seats.
const std::vector<int> kSeatTable = {0, 2, 4, 1, 5, 3};

}  // namespace

NewGameCaoController* NewGameCaoController::create() {
    auto* controller = new NewGameCaoController();
    // setInstance calls init() itself once the controller is current, so it must not be called
    // here as well.
    NewGameCoreController::setInstance(controller);
    return controller;
}

NewGameCaoController* NewGameCaoController::getInstance() {
    return currentAs<NewGameCaoController>("NewGameCaoController");
}

NewGameCaoController::NewGameCaoController() : NewGameCoreController(kSeats) {
    // onGameMessage ignores a room command that differs from this value, and sendCommon wraps
    // every room request under it.
    commonCommand = CAO_COMMON;
    engine::Log::write("NewGameCaoController::NewGameCaoController");
}

NewGameCaoController::~NewGameCaoController() { engine::Log::write("NewGameCaoController::~NewGameCaoController"); }

bool NewGameCaoController::init() { return NewGameCoreController::init(); }

// Takes over payload on every path: it becomes part of the returned message or is deleted, so the
// caller must not touch it afterwards. Null means refused.
google::protobuf::Message* NewGameCaoController::createMessage(int command, google::protobuf::Message* payload) {
    engine::Log::format("NewGameCaoController::createMessage , room_id : %d", getRoomID());
    if (!CaoCommand_IsValid(command)) {
        engine::Log::format("NewGameCaoController::createMessage: %d is no Cào command; nothing sent", command);
        delete payload;
        return nullptr;
    }
    // A Cào message would travel under another game's envelope command (an invitation to a game
    // without rooms leaves this controller current).
    if (getGameID() != CAORUA_CMD && getGameID() != CAOCAI_CMD) {
        engine::Log::format("NewGameCaoController::createMessage: game %d is no Cào game; nothing sent", getGameID());
        delete payload;
        return nullptr;
    }
    auto* message = new CaoMessage();
    message->set_command(static_cast<CaoCommand>(command));
    message->set_roomid(getRoomID());
    // A null payload fails both casts and ends in a harmless delete; the message then carries just
    // its command and room.
    if (auto* common = dynamic_cast<CommonMessage*>(payload)) {
        message->set_allocated_commonmsg(common);
    } else if (auto* move = dynamic_cast<CaoGetCardMessage*>(payload)) {
        message->set_allocated_movemsg(move);
    } else {
        delete payload;
    }
    return message;
}

void NewGameCaoController::request_MoveCard(int index) {
    auto* move = new CaoGetCardMessage();
    move->set_index(index);
    // requestMessage would send a refused request as an envelope without its game message.
    if (google::protobuf::Message* message = createMessage(CAO_GET_CARD, move)) sendMessage(message, getGameID());
}

// --- Answers ---

void NewGameCaoController::onCaoMessage(CaoMessage* message) {
    if (!takesRoomOf(*message)) return;
    engine::Log::format("NewGameCaoController::onCaoMessage : %s", CaoCommand_Name(message->command()).c_str());
    switch (message->command()) {
        case CAO_COMMON:
            // mutable_commonmsg() would create an empty room message where none was sent; the null
            // lets onGameMessage log and drop it instead.
            onGameMessage(CAO_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
            break;
        case CAO_START:
            onStart();
            break;
        case CAO_GET_CARD:
            onGetCard(message);
            break;
        case CAO_RELOAD:
            onReload(message);
            break;
        case CAO_STOP:
            onStop(message);
            break;
        case CAO_VIEW:
            onView(message);
            break;
    }
}

// The last hand's result goes with its cards: kept, it would caption the new hidden hand "-1".
void NewGameCaoController::onStart() {
    // The start brings no list of players, so everyone in the room at this moment counts as in the
    // hand.
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(true);
        player->createCardGameCao();
        player->setEndGameResult(PlayerInfoObj::kNoResult);
    }
    // onStop is dropped by takesHandEnd unless the status is kStatusPlaying, so without this line
    // the hand would never show its result.
    setStatusGame(kStatusPlaying);
    setTimeRemain(getTimeRoom());
    engine::Log::format("NewGameCaoController::onStart , time_room : %f , time_remain : %f",
                        static_cast<double>(getTimeRoom()), static_cast<double>(getTimeRemain()));
    notification(kNewNotify_Cao_StartGame, nullptr);
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
}

// A user not at the table has seat -1, and an unseated player also sits at -1: its record must not
// take another user's cards. Either way the seat is posted, so the table logs and skips it.
void NewGameCaoController::onGetCard(CaoMessage* message) {
    CaoGetCardMessage* move = message->mutable_movemsg();
    const int seat = move->has_card() ? getSeatWithID(move->card().userid()) : -1;
    PlayerInfoObj* player = seat != PlayerInfoObj::kNoSeat ? getPlayerAtSeat(seat) : nullptr;
    if (player != nullptr) {
        CardInfoObj* record = CardInfoObj::create(move->mutable_card());
        player->updateCardInfoAtIndex(move->index(), record);
        record->release();
    } else {
        engine::Log::format("NewGameCaoController: CAO_GET_CARD for no seated player (seat %d); no record changed",
                            seat);
    }
    // Set before the notification, whose listeners read it. An absent index must not pass for a
    // card: index 2 gives 2, none gives -2, which also differs from the -1 for all cards.
    answeredIndex_ = move->has_index() ? move->index() : kNoIndexNamed;
    notification(kNewNotify_Cao_GetCard, engine::BoxedInt::create(seat));
}

void NewGameCaoController::markPlayersInHand(const CaoReloadObj* reload) {
    for (PlayerInfoObj* player : getListPlayers()) {
        player->setIsInGame(reload->getCardInfoWithUserID(player->getUserID()) != nullptr);
    }
}

void NewGameCaoController::onReload(CaoMessage* message) {
    // The room part goes first because a join in it refills the player list that markPlayersInHand
    // walks, and resets status and time. With a room time of 20 and 7 seconds left, the join sets
    // 20 and the lines below correct it to 7.
    onGameMessage(CAO_COMMON, message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
    CaoReloadObj* reload = CaoReloadObj::create(message->mutable_reloadmsg());
    setStatusGame(kStatusPlaying);
    setTimeRemain(static_cast<float>(reload->getTimeOutRemaining()));
    markPlayersInHand(reload);
    notification(kNewNotify_Cao_Reconnect, reload);
    notification(kNewNotify_GameBoard_ReloadAvatar, nullptr);
    reload->release();
}

// A player the stop leaves out (one who sat down during the hand) keeps its record and result.
void NewGameCaoController::onStop(CaoMessage* message) {
    if (!takesHandEnd("CAO_STOP")) return;
    // Must follow the check above, which reads the status this line changes. Entering this status
    // also starts the result timer from 0.
    setStatusGame(kStatusShowingResult);
    CaoStopObj* stop = CaoStopObj::create(message->mutable_stopmsg());
    for (PlayerInfoObj* player : getListPlayers()) {
        const int userId = player->getUserID();
        CardInfoObj* record = stop->getCardInfoWithUserID(userId);
        CaoResultObj* result = stop->getCaoResultWithUserID(userId);
        // Cards and result are taken independently, so a stop that has just one of them for a
        // player still updates that one.
        if (record != nullptr) player->setCardInfoObj(record);
        if (result != nullptr) player->setEndGameResult(result->getEndGameResult());
        if (record == nullptr || result == nullptr) {
            engine::Log::format("NewGameCaoController: CAO_STOP without the %s of player %d; kept",
                                record == nullptr ? "cards" : "result", userId);
        }
    }
    notification(kNewNotify_Cao_Result, stop);
    stop->release();
}

// Unlike a reload, a view is read without a room part: the player list stays as it is, and only
// its in-hand marks change.
void NewGameCaoController::onView(CaoMessage* message) {
    CaoReloadObj* reload = CaoReloadObj::create(message->mutable_reloadmsg());
    setStatusGame(kStatusPlaying);
    setTimeRemain(static_cast<float>(reload->getTimeOutRemaining()));
    markPlayersInHand(reload);
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    notification(kNewNotify_GameBoard_JoinGamePlaying, reload);
    reload->release();
}

// --- Time and seats ---

void NewGameCaoController::update(float dt) {
    NewGameCoreController::update(dt);
    // With updates of 0.016 seconds the result stays for about 125 of them; the second stage then
    // ends on the very next one, since 0.016 already exceeds 0.001.
    stageResult(dt, kResultSeconds, kContinueSeconds, kNewNotify_Cao_StopGame);
}

void NewGameCaoController::updateSeatDisplay() {
    engine::Log::write("NewGameCaoController::updateSeatDisplay");
    // The table is indexed by the distance from the local player: with him at position 4 of six,
    // position 1 is 3 places on and gets seat 1.
    placeSeats(kSeatTable);
}
