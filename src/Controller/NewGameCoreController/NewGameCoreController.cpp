/*
 * Runs the room part common to the card games: it keeps the one current controller, turns room
 * messages into seats, balances, status and notifications, and builds the room requests. An
 * incoming message passes takesRoom, then onGameMessage, then onCommonMessage, which picks the
 * handler. An accepted join fills the table's state and ties the controller to that room, so other
 * rooms' messages are refused until the player's own leave unties it. Arrivals go through
 * seatPlayer, which lets two users never share a position and makes the later one wait. A game's
 * controller adds its own commands, its seat table and the timing of its results.
 */
#include "Controller/NewGameCoreController/NewGameCoreController.h"

#include <algorithm>
#include <memory>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/ChatRoomObj.h"
#include "Controller/NewGameCoreController/GetListRoomObj.h"
#include "Controller/NewGameCoreController/InvitedRoomJoin.h"
#include "Controller/NewGameCoreController/JoinRoomObj.h"
#include "Controller/NewGameCoreController/KickPlayerObj.h"
#include "Controller/NewGameCoreController/PlayerJoinRoomObj.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "Controller/NewGameCoreController/ReadyObj.h"
#include "Controller/NewGameCoreController/SettingGameObj.h"
#include "Controller/NewGameCoreController/SettingInfoObj.h"
#include "Controller/NewGameCoreController/TimeAutoStartObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/Utility.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "common.pb.h"
#include "engine/BoxedBool.h"
#include "engine/Log.h"
#include "games/GameTable.h"
#include "mb.pb.h"
#include "scenes/ScreenChange.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

// These are language keys, and the place in the array becomes the id of the quick chat in
// createListQuickChat: the first line is 0. Inserting a line in the middle shifts the id of every
// line after it.
const char* const kQuickChatKeys[] = {
    "Xin chào, chơi chung nhé.",
    "Lên tiền đi bạn.",
    "Về luôn đi, thua rồi.",
    "Nạp thêm tiền đi pa",
    "Đánh nhầm rồi :(",
    "Solo nào!",
    "Bài đen quá",
    "Đánh kiểu gì thế pác",
    "Tứ quí, cẩn thận nhé !!!",
    "Tới luôn đây haha",
    "Ván cuối, nghỉ",
    "Nghỉ có chút việc nhé. Bye!",
    "Lâu quá!!!!",
    "Nghèo thì cút",
    "Kick đê...",
    "Vào Vip đánh tăng tiền đi",
    "Chờ chút, xem bài đã.",
    "Chơi tao nảy giờ hả mày",
    "Sợ chưa kưng =))",
    "Cướp tiền à!",
    "Mày hả bưởi !",
    "Yếu mà ra gió hả mày !",
    "Nghèo mà đèo bòng hả mày.",
    "Này thì hết tiền luôn nhé!",
    "Chịu thua chưa =))",
    "Hết tiền rồiiiiiiii :((((((",
    "Chặt mày nè",
    "Heo",
    "Ra heo là anh xử đẹp",
    "Chặt đi!",
    "Chặt heo mày cho bỏ ghét.",
    "Giỏi thì đỡ đi!",
};

// A toast line on the room list.
constexpr kServerMsgType kToastNotice = 1;

const char* commandName(int command) {
    return CommonCommand_IsValid(command) ? CommonCommand_Name(static_cast<CommonCommand>(command)).c_str() : "unknown";
}

// Made on the heap because the game message that will carry it takes it over; the caller passes it
// on and does not delete it.
CommonMessage* newCommon(CommonCommand command) {
    auto* common = new CommonMessage();
    common->set_command(command);
    return common;
}

// Holds no room id: that travels in the game message around it. This is why the same join serves
// both a request by stake and an invitation to a certain room.
CommonMessage* newJoin(MoneyType type, int betValue) {
    CommonMessage* common = newCommon(JOIN_ROOM);
    JoinRoomMessage* join = common->mutable_joinroommsg();
    join->set_type(type);
    join->set_betvalue(betValue);
    return common;
}

// A template because the game messages are separate generated types that merely share these
// accessors. Presence is tested before the inner command, since commonmsg() of a message without
// one returns a default instance whose command means nothing.
template <class GameMessage>
bool isJoinAnswer(const GameMessage& message, int commonCommand) {
    return message.command() == commonCommand && message.has_commonmsg() && message.commonmsg().command() == JOIN_ROOM;
}

// The msgType of the game's requests; the game id itself for an id without a row.
int msgTypeOf(int gameId) {
    const GameRow* game = GameTable::find(gameId);
    return game != nullptr ? game->msgType : gameId;
}

}  // namespace

NewGameCoreController* NewGameCoreController::s_instance = nullptr;

// Never returns null: the first call makes a plain room controller. Code that must not bring one
// into being asks hasInstance() first, as the handlers for other games' messages do.
NewGameCoreController* NewGameCoreController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewGameCoreController();
    return s_instance;
}

void NewGameCoreController::setInstance(NewGameCoreController* controller) {
    if (controller == nullptr) InvitedRoomJoin::forgetAll();
    // Setting the current controller again must end here; going on would release the very object
    // that stays current.
    if (controller == s_instance) return;
    NewGameCoreController* previous = s_instance;
    // The new pointer is stored before the old controller is released, because the destructor
    // clears s_instance when it still points to the dying object. init() comes last, when the new
    // controller can already be found as the current one.
    s_instance = controller;
    if (previous != nullptr) previous->release();
    if (controller != nullptr) controller->init();
}

bool NewGameCoreController::hasInstance() { return s_instance != nullptr; }

NewGameCoreController* NewGameCoreController::currentOrNull(const char* caller) {
    if (s_instance == nullptr) engine::Log::format("%s: no room controller; nothing done", caller);
    return s_instance;
}

// Reading the wish also clears it, so one leave without a room list leads to one request: a second
// call returns false until onOwnLeave raises the wish again.
bool NewGameCoreController::takeRoomListWanted() {
    const bool wanted = roomListWanted_;
    roomListWanted_ = false;
    return wanted;
}

// The count serves twice: gameSeats_ stays the limit of the game, while numberPlayer_ is replaced
// at each join by the size of that table.
NewGameCoreController::NewGameCoreController(int seats) : gameSeats_(seats), numberPlayer_(seats) {
    RegisterListener();
}

NewGameCoreController::~NewGameCoreController() {
    // A controller that was already replaced is no longer s_instance and must leave the new
    // pointer alone; one destroyed while current must not leave a dangling pointer behind.
    if (s_instance == this) s_instance = nullptr;
    RemoveListener();
    roomID_ = -1;
}

bool NewGameCoreController::init() { return true; }

engine::Scene* NewGameCoreController::createScene() {
    const GameRow* game = GameTable::find(gameID_);
    return game != nullptr && game->tableScene != nullptr ? game->tableScene() : nullptr;
}

void NewGameCoreController::placeSeats(const std::vector<int>& seatTable) {
    const PlayerInfoObj* me = getMyPlayerInfoObj();
    const int seats = getNumberPlayer();
    for (PlayerInfoObj* player : listPlayers_) {
        // Cleared first, so a player skipped by the next line does not keep a seat from an earlier
        // layout. Without a local player nobody gets a seat, as there is nothing to measure from.
        player->setSeatDisplay(PlayerInfoObj::kNoSeat);
        if (me == nullptr || seats <= 0 || player->getUserID() == -1) continue;
        player->setSeatDisplay(displaySeatOf(*player, *me, seats, seatTable));
    }
}

// Counts how many places after the local player someone sits and looks that distance up in the
// game's table. With four seats, the local player at 3 and the other at 1, the remainder is -2,
// adding 4 gives 2, and seatTable[2] is the seat. The addition is needed because % keeps the sign
// of a negative number.
int NewGameCoreController::displaySeatOf(const PlayerInfoObj& player, const PlayerInfoObj& me, int seats,
                                         const std::vector<int>& seatTable) const {
    if (player.getUserID() == me.getUserID()) return kOwnSeat;
    // Wide, so that no position from the wire overflows.
    const int64_t position = player.getPosition();
    const int64_t distance = ((position - me.getPosition()) % seats + seats) % seats;
    // The remainder alone would hide a bad position: at a table of six, position 7 wraps round to
    // the place of position 1. Distance 0 is refused too, because that place is the local player's
    // own.
    const bool onTable = position >= 0 && position < seats;
    if (onTable && distance != 0 && static_cast<uint64_t>(distance) < seatTable.size()) {
        return seatTable[static_cast<size_t>(distance)];
    }
    engine::Log::format("NewGameCoreController: player %d at position %d has no seat", player.getUserID(),
                        player.getPosition());
    return PlayerInfoObj::kNoSeat;
}

void NewGameCoreController::updateSeatDisplay() {}

void NewGameCoreController::update(float dt) {
    for (PlayerInfoObj* player : listPlayers_) {
        if (!player->getIsTurn() || player->getTimeRemain() <= 0.0f) continue;
        // A clock with 0.01 seconds left and a step of 0.016 stops at 0, not at -0.006. Running
        // out does not end the turn here: the turn flag is left as it is.
        const float left = player->getTimeRemain() - dt;
        player->setTimeRemain(left > 0.0f ? left : 0.0f);
    }
}

// Runs two stages on the one timer timeResult: the result is shown, then a pause leads to
// doContinue. With 4 and 0.5 seconds and steps of 0.25, the first takes 16 updates and the second
// 2, as one call never advances both. Both lengths must be above 0: with 0 the comparison fails
// from the start and the stage never ends.
void NewGameCoreController::stageResult(float dt, float resultSeconds, float continueSeconds, int resultShownCode,
                                        const char* resultShownLogName) {
    if (statusGame_ == kStatusShowingResult && timeResult < resultSeconds) {
        timeResult += dt;
        if (timeResult < resultSeconds) return;
        setStatusGame(kStatusResultShown);
        // The second stage counts from 0 on the same timer, and setStatusGame resets it only on
        // entering kStatusShowingResult. Status and timer are both settled before listeners are
        // told.
        timeResult = 0.0f;
        if (resultShownLogName != nullptr) {
            postLogged(resultShownCode, resultShownLogName, nullptr);
        } else {
            notification(resultShownCode, nullptr);
        }
    } else if (statusGame_ == kStatusResultShown && timeResult < continueSeconds) {
        timeResult += dt;
        if (timeResult < continueSeconds) return;
        timeResult = 0.0f;
        engine::Log::format("NewGameCoreController: game %d goes on to the next hand", gameID_);
        doContinue();
    }
}

// Has to be asked before the handler changes the status. The first end of a hand moves it away
// from kStatusPlaying, so a repeated end is refused and cannot show the result or start its timer
// again.
bool NewGameCoreController::takesHandEnd(const char* command) const {
    if (statusGame_ == kStatusPlaying) return true;
    engine::Log::format("NewGameCoreController: game %d %s in status %d, when no hand runs; dropped", gameID_, command,
                        statusGame_);
    return false;
}

void NewGameCoreController::postLogged(int code, const char* logName, engine::Ref* payload) {
    addLogDetail(std::string("notification to UI : ") + logName);
    notification(code, payload);
}

// The in-hand marks still stand while the Continue notification is posted and are cleared before
// the seats are refreshed. Moving the loop up would take from the first notification the knowledge
// of who played.
void NewGameCoreController::doContinue() {
    setStatusGame(kStatusIdle);
    notification(kNewNotify_GameBoard_Continue, nullptr);
    for (PlayerInfoObj* player : listPlayers_) player->setIsInGame(false);
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
}

// A join the server may have answered on the lost connection is never answered on a new one.
void NewGameCoreController::onConnectionFail() {
    engine::Log::write("NewGameCoreController::onConnectionFail");
    InvitedRoomJoin::forgetAll();
}

void NewGameCoreController::onDisconnected() {
    engine::Log::write("NewGameCoreController::onDisconnected");
    InvitedRoomJoin::forgetAll();
    postDisconnected();
}

void NewGameCoreController::onConnectOK() { engine::Log::write("NewGameCoreController::onConnectOK"); }

// A game's controller overrides the handler of its own game, as NewGameCaoController does with
// onCaoMessage. What reaches these base versions therefore belongs to a game this controller does
// not play.
void NewGameCoreController::onTienLenMessage(TLMessage* message) { onForeignMessage(*message, TL_COMMON); }

void NewGameCoreController::onMauBinhMessage(MBMessage* message) { onForeignMessage(*message, MB_COMMON); }

void NewGameCoreController::onCatteMessage(CatteMessage* message) { onForeignMessage(*message, CATTE_COMMON); }

void NewGameCoreController::onCaoMessage(CaoMessage* message) { onForeignMessage(*message, CAO_COMMON); }

void NewGameCoreController::onThreePairMessage(ThreePairMessage* message) { onForeignMessage(*message, TP_COMMON); }

template <class GameMessage>
void NewGameCoreController::onForeignMessage(const GameMessage& message, int gameCommonCommand) {
    if (!message.has_commonmsg()) return;
    // A join may mean that the player moves to the other game, so it is looked at on its own. From
    // anything else only a stated total of the player is of use here.
    if (isJoinAnswer(message, gameCommonCommand)) {
        onForeignJoin(message.roomid(), message.commonmsg());
    } else if (hasInstance() && getInstance() == this) {
        takeOtherRoomsOwnTotal(message.commonmsg());
    }
}

void NewGameCoreController::onForeignJoin(int roomId, const CommonMessage& join) {
    // A controller a table still holds hears it too; only the current one answers for the player.
    if (!hasInstance() || getInstance() != this) return;
    // A join the player is not part of gives him no table to go to, so it must not reach
    // takeForeignAnswer.
    if (!listsLocalPlayer(join)) {
        if (InvitedRoomJoin::dropAnswer(roomId)) postAnswerDropped();
        return;
    }
    InvitedRoomJoin::takeForeignAnswer(*this, roomId);
}

// Reads the raw message, so a join can be judged before the room id or any other state of this
// controller is touched.
bool NewGameCoreController::listsLocalPlayer(const CommonMessage& join) const {
    const auto& players = join.joinroommsg().listplayer();
    const int me = localUserId();
    return std::any_of(players.begin(), players.end(),
                       [me](const PlayerInfo& player) { return player.userid() == me; });
}

google::protobuf::Message* NewGameCoreController::createMessage(int /*subCommand*/,
                                                                google::protobuf::Message* payload) {
    // Holds the payload so that the refusal below frees it, also when it is no CommonMessage.
    // Ownership is let go just before wrapCommon takes the message over; otherwise it would be
    // deleted a second time on return.
    std::unique_ptr<google::protobuf::Message> owned(payload);
    auto* common = dynamic_cast<CommonMessage*>(payload);
    const GameRow* game = GameTable::find(getGameID());
    if (common == nullptr || game == nullptr || game->wrapCommon == nullptr) {
        engine::Log::format("NewGameCoreController::createMessage: game %d has no room message; nothing sent",
                            getGameID());
        return nullptr;
    }
    owned.release();
    return game->wrapCommon(getRoomID(), common);
}

// --- Room answers ---

bool NewGameCoreController::takesRoom(int roomId, const CommonMessage* common) {
    // Before a join, a message of any room is taken and its id becomes the current one, which
    // onJoinRoom relies on when it records the joined room. Afterwards only that room passes: at
    // room 12, a chat of room 15 is dropped, while a JOIN_ROOM of 15 is examined further.
    if (joinedRoomId_ == kNoRoom || roomId == joinedRoomId_) {
        setRoomID(roomId);
        return true;
    }
    if (common != nullptr && common->command() == JOIN_ROOM) return takesOtherRoomsJoin(roomId, *common);
    engine::Log::format("NewGameCoreController: game %d message of room %d at the table of room %d; dropped", gameID_,
                        roomId, joinedRoomId_);
    // Even a dropped message may state the player's new balance, which holds outside that room
    // too.
    if (common != nullptr) takeOtherRoomsOwnTotal(*common);
    return false;
}

bool NewGameCoreController::takesOtherRoomsJoin(int roomId, const CommonMessage& join) {
    if (!listsLocalPlayer(join)) {
        engine::Log::format("NewGameCoreController: JOIN_ROOM of room %d without the player; only its wait ends",
                            roomId);
        if (InvitedRoomJoin::dropAnswer(roomId)) postAnswerDropped();
        return false;
    }
    // A controller a table still holds after another was made current never takes a new room.
    const bool current = hasInstance() && getInstance() == this;
    // A new room is accepted in two cases: after a reconnect, when the server may seat the player
    // elsewhere, or when an invitation to that room was answered. Only the room id changes here;
    // joinedRoomId_ follows in onJoinRoom, once the join has proved usable.
    if (current && (reconnectedJoinAwaited_ || InvitedRoomJoin::awaits(*this, roomId))) {
        setRoomID(roomId);
        return true;
    }
    engine::Log::format("NewGameCoreController: JOIN_ROOM of room %d, which the table of room %d awaits not; dropped",
                        roomId, joinedRoomId_);
    return false;
}

// The player's total is his balance whichever room states it; no seat of this table is another
// room's. Only a total naming its money type is taken: this table's type need not be that room's.
void NewGameCoreController::takeOtherRoomsOwnTotal(const CommonMessage& common) const {
    if (common.command() != UPDATE_MONEY_IN_GAME || !common.has_updatemoneymsg()) return;
    const UpdateMoneyInGameMessage& update = common.updatemoneymsg();
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    // All three conditions matter: another user's total is no concern here, a change without a
    // total states no balance, and without a login there is no record to write to.
    if (update.userid() != localUserId() || !update.has_totalmoney() || me == nullptr) return;
    if (!update.has_type()) {
        engine::Log::write("NewGameCoreController: another room's total without its money type; dropped");
        return;
    }
    me->setMoneyType(update.type());
    me->setMoney(update.totalmoney());
    // The lines above update the logged-in player's record; this one brings the seat at the
    // current table into line, provided that table plays for the same money type.
    takeOwnTotal(update.type(), update.totalmoney());
}

void NewGameCoreController::onGameMessage(int command, CommonMessage* common) {
    // Other commands are left without a log line, because they belong to the game's own handler
    // and not to the room.
    if (command != commonCommand) return;
    if (common == nullptr) {
        engine::Log::format("NewGameCoreController: game %d room command without its message; dropped", gameID_);
        return;
    }
    onCommonMessage(common);
}

// Objects created in the cases are released here after use; whatever must outlive the case has to
// be held by a setter first. Commands without a case are ignored.
void NewGameCoreController::onCommonMessage(CommonMessage* message) {
    engine::Log::format("NewGameCoreController::onCommonMessage : %s", commandName(message->command()));
    switch (message->command()) {
        case GET_LIST_ROOM:
            onGetListRoom(message);
            break;
        case SETTING_GAME:
            SettingGameObj::create(message->mutable_settingmessage())->release();
            break;
        case CHAT_ROOM: {
            ChatRoomObj* chat = ChatRoomObj::create(message->mutable_chatroommessage());
            notification(chat->getIsEmoticon() ? kNewNotify_GameBoard_Emoticon : kNewNotify_GameBoard_Chat, chat);
            chat->release();
            break;
        }
        case KICK_PLAYER:
            KickPlayerObj::create(message->mutable_kickplayerrequest())->release();
            break;
        case JOIN_ROOM:
            onJoinRoom(message);
            break;
        case READY: {
            ReadyObj* ready = ReadyObj::create(message->mutable_readymessage());
            notification(kNewNotify_GameBoard_Ready, ready);
            ready->release();
            break;
        }
        case PLAYER_JOIN_ROOM:
            onPlayerJoinRoom(message);
            break;
        case LEAVE_ROOM:
            onLeaveRoom(message);
            break;
        case AUTO_JOIN_ROOM:
            engine::Log::write("auto join room");
            break;
        case UPDATE_MONEY_IN_GAME: {
            UpdateGoldInGameObj* update = UpdateGoldInGameObj::create(message->mutable_updatemoneymsg());
            // The balances are written before the notification, so a listener that reads the
            // player's record finds the new total and not the old one.
            takeTotal(*update);
            notification(kNewNotify_GameBoard_UpdateMoney, update);
            update->release();
            break;
        }
        case BUZZ: {
            ChatRoomObj* buzz = ChatRoomObj::create(message->mutable_chatroommessage());
            notification(kNewNotify_GameBoard_Buzz, buzz);
            buzz->release();
            break;
        }
        case TIME_AUTO_START: {
            TimeAutoStartObj* countdown = TimeAutoStartObj::create(message->mutable_timeautostart());
            // The controller keeps the countdown, so the reference of this case can go before the
            // posting. The notification carries no payload; the countdown is found on the
            // controller.
            setTimeAutoStartObj(countdown);
            countdown->release();
            notification(kNewNotify_GameBoard_TimeAutoStart, nullptr);
            break;
        }
        default:
            break;
    }
}

void NewGameCoreController::onGetListRoom(CommonMessage* message) {
    // A seated player never asks for one: a late or stray list would take the table away while the
    // server still seats the player in the hand.
    if (isSeated()) {
        engine::Log::write("NewGameCoreController: GET_LIST_ROOM while the player is seated; dropped");
        return;
    }
    GetListRoomObj* list = GetListRoomObj::create(message->mutable_getlistroom());
    setListRoomObj(list);
    list->release();
    setMoneyType(listRoomObj_->getMoneyType());
    // The boxed true marks a list that came as an answer; onOwnLeave posts the same code with
    // false when the player returns from a table.
    notification(kNewNotify_BoardList, engine::BoxedBool::create(true));
}

// A join that does not list the local player cannot be shown as a table (every seat is placed
// relative to the local one), so it changes nothing.
void NewGameCoreController::onJoinRoom(CommonMessage* message) {
    JoinRoomObj* join = JoinRoomObj::create(message->mutable_joinroommsg());
    PlayerInfoObj* me = join->getMyPlayerInfo(localUserId());
    // Tested before anything is changed, so a refused join leaves the present seats, money and
    // status as they were. Only the wait for this room's answer is given up.
    if (me == nullptr) {
        engine::Log::format("NewGameCoreController: JOIN_ROOM without the player %d; dropped", localUserId());
        join->release();
        InvitedRoomJoin::dropAnswer(getRoomID());
        postAnswerDropped();
        return;
    }
    InvitedRoomJoin::takeAnswer(*this, getRoomID());
    // From here on takesRoom refuses other rooms. The id was set by the room check that let this
    // message in.
    joinedRoomId_ = getRoomID();
    reconnectedJoinAwaited_ = false;
    setReasonLeaveRoomObj(nullptr);
    // Left true from the last table, it would make isSeated() false at the new one, so a stray
    // room list would be taken, and the next own leave would be ignored as a repeat.
    ownLeaveAnswered_ = false;
    endWaits("a new JOIN_ROOM");
    createListQuickChat();
    me->setMoneyType(join->getMoneyType());
    setMyPlayerInfoObj(me);
    setMoneyType(join->getMoneyType());
    setTimeRoom(static_cast<float>(join->getPlayTime()));
    setTimeRemain(getTimeRoom());
    // The seat count, the local player and the list must all be in place before updateSeatDisplay
    // below, which measures each seat from the local player modulo this count.
    const int seats = seatableCount(join->getSettingInfo()->getMaxPlayer());
    setNumberPlayer(seats);
    setMaxPlayer(seats);
    setRoomMoney(static_cast<int64_t>(join->getBetValue()));
    setListPlayers(oneSeatEach(join->getListPlayer(), me));
    // A join into a running hand has to start as playing, or the stop of that hand would be
    // refused by takesHandEnd.
    setStatusGame(join->getIsPlaying() ? kStatusPlaying : kStatusIdle);
    // The player records outlive the join, because the list and myPlayerInfoObj_ hold them by now.
    join->release();
    updateSeatDisplay();
    // A controller a screen still holds after another was made current hears the join too; the
    // table is the current one's.
    if (s_instance == this) {
        ScreenChange::ask(ScreenChange::Kind::Answer, "the joined table", [this] { return createScene(); });
    } else {
        engine::Log::write("NewGameCoreController: JOIN_ROOM heard by a controller no longer current; no table");
    }
    postSeats();
}

// A table is only ever laid out for a count its game can seat: two up to the game's own count.
int NewGameCoreController::seatableCount(int wireSeats) const {
    // For a game of six seats, 4 is taken as it is, while 1 or 9 gives 6. A count of 0 would
    // otherwise leave nobody with a seat, and a larger one would reach past the seat table.
    if (wireSeats >= kFewestSeats && wireSeats <= gameSeats_) return wireSeats;
    engine::Log::format("NewGameCoreController: JOIN_ROOM with %d seats; the game's %d kept", wireSeats, gameSeats_);
    return gameSeats_;
}

void NewGameCoreController::onPlayerJoinRoom(CommonMessage* message) {
    if (!message->has_playerjoinroomresponse()) {
        engine::Log::write("NewGameCoreController: PLAYER_JOIN_ROOM without its response; dropped");
        return;
    }
    PlayerJoinRoomObj* arrival = PlayerJoinRoomObj::create(message->mutable_playerjoinroomresponse());
    engine::Log::format("status game : %d", statusGame_);
    PlayerInfoObj* player = arrival->getPlayerInfoObj();
    // The arrival is given the table's money type, so its balance is read as the same kind of
    // money as everyone else's here.
    player->setMoneyType(moneyType_);
    seatPlayer(player);
    // An arrival elsewhere frees its old position for whoever waits for it.
    seatWaitingPlayers();
    arrival->release();
    // Done once after both steps, since either of them may have changed the list.
    updateSeatDisplay();
    postSeats();
}

// Keeps the first usable record of each user and each position, with the local player's position
// reserved for him even if another is listed there earlier. With A at 2, the local player at 2 and
// A again at 4, the first A is skipped, the local player is kept, and A is then taken at 4,
// because a skipped record does not count as listed.
engine::RefVector<PlayerInfoObj> NewGameCoreController::oneSeatEach(const engine::RefVector<PlayerInfoObj>& listed,
                                                                    const PlayerInfoObj* me) const {
    engine::RefVector<PlayerInfoObj> kept;
    for (PlayerInfoObj* player : listed) {
        const bool repeated = std::any_of(kept.begin(), kept.end(), [player](const PlayerInfoObj* seated) {
            return seated->getUserID() == player->getUserID();
        });
        if (repeated) {
            engine::Log::format("NewGameCoreController: JOIN_ROOM lists player %d again; skipped", player->getUserID());
            continue;
        }
        const bool atMine = player != me && me != nullptr && player->getPosition() == me->getPosition();
        if (atMine || holderOfPosition(kept, player) != nullptr) {
            engine::Log::format("NewGameCoreController: JOIN_ROOM puts player %d at the taken position %d; skipped",
                                player->getUserID(), player->getPosition());
            continue;
        }
        kept.pushBack(player);
    }
    return kept;
}

// Compares user ids as well, so a user's own earlier record is no obstacle: someone who arrives
// again at his old position is not made to wait for himself.
PlayerInfoObj* NewGameCoreController::holderOfPosition(const engine::RefVector<PlayerInfoObj>& players,
                                                       const PlayerInfoObj* player) const {
    for (PlayerInfoObj* seated : players) {
        if (seated->getUserID() != player->getUserID() && seated->getPosition() == player->getPosition()) {
            return seated;
        }
    }
    return nullptr;
}

// Has three outcomes: a position held by another user makes the arrival wait, an unknown user is
// appended, and a known one has his record replaced in place. The list takes the record as given;
// seats on the screen are for the caller to recompute.
void NewGameCoreController::seatPlayer(PlayerInfoObj* player) {
    if (PlayerInfoObj* holder = holderOfPosition(listPlayers_, player)) {
        engine::Log::format(
            "NewGameCoreController: player %d arrived at position %d of player %d; waits for it to free",
            player->getUserID(), player->getPosition(), holder->getUserID());
        waitForSeat(player);
        // The server has already moved this user away, so his old record must not block the
        // position for others while he waits.
        vacateOldPosition(player->getUserID());
        return;
    }
    // Also ends the wait of a player who is being seated from the waiting list, which is what
    // makes seatWaitingPlayers come to an end.
    forgetWait(player->getUserID());
    PlayerInfoObj* earlier = getPlayerWithID(player->getUserID());
    if (earlier == nullptr) {
        listPlayers_.pushBack(player);
        return;
    }
    engine::Log::format("NewGameCoreController: player %d arrived again; record replaced", player->getUserID());
    // The local player's pointer must move along with the list entry. Left on the earlier record,
    // it would belong to no listed player, and later position or money changes would miss one of
    // the two.
    if (earlier == myPlayerInfoObj_) setMyPlayerInfoObj(player);
    listPlayers_.replace(static_cast<size_t>(listPlayers_.getIndex(earlier)), player);
}

void NewGameCoreController::vacateOldPosition(int userId) {
    PlayerInfoObj* earlier = getPlayerWithID(userId);
    // The local player's record stays even while he waits, because all seats are placed relative
    // to it.
    if (earlier == nullptr || earlier == myPlayerInfoObj_) return;
    engine::Log::format("NewGameCoreController: player %d left position %d to wait for another", userId,
                        earlier->getPosition());
    listPlayers_.eraseObject(earlier);
}

void NewGameCoreController::waitForSeat(PlayerInfoObj* player) {
    // One wait per user: a newer arrival replaces the older one, whose position may be out of
    // date, and goes to the end of the queue.
    forgetWait(player->getUserID());
    waitingPlayers_.pushBack(player);
}

void NewGameCoreController::forgetWait(int userId) {
    // Walks backwards because erasing moves the later entries down; the indexes still to come stay
    // right. With an empty list the test fails at once, before the index is used.
    for (size_t i = waitingPlayers_.size(); i-- > 0;) {
        if (waitingPlayers_.at(i)->getUserID() == userId) waitingPlayers_.erase(i);
    }
}

// Example: the local player sits at 1 and waits for 2, and another user waits for 1. When 2
// becomes free and the other user comes first in the queue, he is still blocked; the local player
// then moves to 2, and the second round seats the other at 1. A round that seats nobody ends the
// loop. Returns whether the seat list changed.
bool NewGameCoreController::seatWaitingPlayers() {
    bool seated = false;
    // A seated arrival may free the position it held before for another: each round seats one at least.
    for (bool round = true; round;) {
        round = false;
        // A copy, because seatPlayer removes the seated player from waitingPlayers_ while this
        // loop runs. The copy also keeps the record alive until it is in the seat list.
        const engine::RefVector<PlayerInfoObj> waiting = waitingPlayers_;
        for (PlayerInfoObj* player : waiting) {
            if (holderOfPosition(listPlayers_, player) != nullptr) continue;
            engine::Log::format("NewGameCoreController: player %d takes the freed position %d", player->getUserID(),
                                player->getPosition());
            seatPlayer(player);
            round = seated = true;
        }
    }
    return seated;
}

// A wait is meaningful for one room only. Carried over a join or a leave, it would later seat a
// player of the old room at the new table.
void NewGameCoreController::endWaits(const char* reason) {
    if (waitingPlayers_.empty()) return;
    engine::Log::format("NewGameCoreController: %s ends the wait of %zu arrivals", reason, waitingPlayers_.size());
    waitingPlayers_.clear();
}

void NewGameCoreController::onLeaveRoom(CommonMessage* message) {
    const bool own = message->playerleaveroomresponse().userid() == localUserId();
    // The flag is raised by the first answer and lowered by the next join, so a repeated answer
    // does not post the return to the room list twice.
    if (own && ownLeaveAnswered_) {
        engine::Log::write("NewGameCoreController: own LEAVE_ROOM again; the player already goes back");
        return;
    }
    setReasonLeaveRoomObj(nullptr);
    PlayerLeaveRoomObj* leave = PlayerLeaveRoomObj::create(message->mutable_playerleaveroomresponse());
    setPlayerLeaveRoomObj(leave);
    // The record stays usable below, since the setter keeps a reference of its own.
    leave->release();
    if (own) {
        onOwnLeave(message, leave);
    } else {
        onOtherLeave(leave);
    }
}

void NewGameCoreController::onOwnLeave(CommonMessage* message, PlayerLeaveRoomObj* leave) {
    ownLeaveAnswered_ = true;
    // Unties the controller from the room, so the next room's join passes takesRoom directly
    // instead of being judged as a stray one.
    joinedRoomId_ = kNoRoom;
    endWaits("the own LEAVE_ROOM");
    engine::Log::write("LEAVE_ROOM , get list room");
    if (message->has_getlistroom()) {
        GetListRoomObj* list = GetListRoomObj::create(message->mutable_getlistroom());
        setListRoomObj(list);
        list->release();
        setMoneyType(listRoomObj_->getMoneyType());
    } else {
        engine::Log::write("NewGameCoreController: own LEAVE_ROOM without its room list; asked for once shown");
        roomListWanted_ = true;
    }
    // An empty text gives no reason, and the one cleared in onLeaveRoom stays cleared, so no blank
    // notice remains for the room list.
    if (!leave->getMsg()->getLanguageText().empty()) {
        // The text still belongs to the leave record, so it gets a further reference before the
        // reason is built on it.
        leave->getMsg()->retain();
        InfoMessageObj* reason = InfoMessageObj::create(kToastNotice, leave->getMsg());
        setReasonLeaveRoomObj(reason);
        reason->release();
    }
    // Comes last, when the list, its money type and the reason can all be read by whoever shows
    // the room list.
    notification(kNewNotify_BoardList, engine::BoxedBool::create(false));
}

void NewGameCoreController::onOtherLeave(PlayerLeaveRoomObj* leave) {
    while (PlayerInfoObj* gone = getPlayerWithID(leave->getUserID())) listPlayers_.eraseObject(gone);
    // The one who left may have been waiting for a position as well; forgotten only from the
    // seats, he would be seated again by the next line.
    forgetWait(leave->getUserID());
    // A departure alone moves nobody, so seats are computed again only when a waiting player took
    // a freed position.
    if (seatWaitingPlayers()) updateSeatDisplay();
    // Only the new owner's flag needs setting: the record of the player who left is already out of
    // the list.
    for (PlayerInfoObj* player : listPlayers_) {
        if (!player->getIsOwner() && player->getUserID() == leave->getNewOwnerID()) {
            player->setIsOwner(true);
            break;
        }
    }
    postSeats();
}

void NewGameCoreController::postSeats() {
    notification(kNewNotify_GameBoard_UpdateUser, nullptr);
    notification(kNewNotify_GameBoard_ReloadAvatar, nullptr);
}

// The local player's record once seated; before any join (a leave answer that overtook it), the
// logged-in player's.
int NewGameCoreController::localUserId() const {
    // Gives 0 when nobody is seated or logged in. The seated record is kept after a leave, so the
    // id stays the same between two tables.
    if (myPlayerInfoObj_) return myPlayerInfoObj_->getUserID();
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    return me ? me->getUserID() : 0;
}

// --- Requests ---

void NewGameCoreController::sendCommon(CommonMessage* common) {
    // Logged first, because createMessage takes the request over and may already have deleted it
    // when it returns.
    engine::Log::format("NewGameCoreController: request %s", commandName(common->command()));
    // Without a game message to carry it the request would leave as an empty envelope.
    google::protobuf::Message* message = createMessage(commonCommand, common);
    if (message != nullptr) sendMessage(message, msgTypeOf(getGameID()));
}

void NewGameCoreController::request_GetListRoom(MoneyType type, long long money) {
    CommonMessage* common = newCommon(GET_LIST_ROOM);
    GetListRoomMessage* list = common->mutable_getlistroom();
    list->set_roomtype(type);
    // Only the balance of the requested kind is filled in: 5000 with FREE_MONEY sets the free
    // amount and leaves the paid one absent.
    if (type == FREE_MONEY) {
        list->set_userfreemoney(money);
    } else {
        list->set_userpaidmoney(money);
    }
    sendCommon(common);
}

void NewGameCoreController::request_SettingGame(int /*unused*/, int playTime) {
    CommonMessage* common = newCommon(SETTING_GAME);
    common->mutable_settingmessage()->set_playtime(playTime);
    sendCommon(common);
}

void NewGameCoreController::request_Chat(std::string text) {
    CommonMessage* common = newCommon(CHAT_ROOM);
    common->mutable_chatroommessage()->set_chatcontent(text);
    sendCommon(common);
}

void NewGameCoreController::request_KickPlayer(int userId) {
    CommonMessage* common = newCommon(KICK_PLAYER);
    common->mutable_kickplayerrequest()->set_userid(userId);
    sendCommon(common);
}

void NewGameCoreController::request_JoinRoom(MoneyType type, int betValue) { sendCommon(newJoin(type, betValue)); }

bool NewGameCoreController::request_JoinInvitedRoom(int gameId, int roomId, MoneyType type, int betValue) {
    const GameRow* game = GameTable::find(gameId);
    if (game == nullptr || !game->hasRooms()) {
        engine::Log::format("NewGameCoreController: an invitation to game %d, which has no rooms; nothing sent",
                            gameId);
        return false;
    }
    engine::Log::format("NewGameCoreController: request JOIN_ROOM of room %d of game %d", roomId, gameId);
    // The wait is noted before the request leaves, so the answer is recognised however soon it
    // comes.
    InvitedRoomJoin::await(gameId, roomId);
    // Bypasses createMessage, which would wrap the join for this controller's game and room; the
    // invitation may be to another game, so that game's row supplies both wrapper and message
    // type. True means the request was sent, not that the player has joined.
    sendMessage(game->wrapCommon(roomId, newJoin(type, betValue)), game->msgType);
    return true;
}

void NewGameCoreController::request_Ready(bool isReady) {
    CommonMessage* common = newCommon(READY);
    ReadyMessage* ready = common->mutable_readymessage();
    if (PlayerInfoObj* me = getMyPlayerInfoObj()) ready->set_userid(me->getUserID());
    ready->set_isready(isReady);
    sendCommon(common);
}

void NewGameCoreController::request_LeaveRoom() { sendCommon(newCommon(LEAVE_ROOM)); }

void NewGameCoreController::request_AutoJoinRoom(MoneyType type, long long freeMoney, long long paidMoney) {
    CommonMessage* common = newCommon(AUTO_JOIN_ROOM);
    AutoJoinRoomRequest* join = common->mutable_autojoinroomrequest();
    join->set_type(type);
    join->set_userfreemoney(freeMoney);
    join->set_userpaidmoney(paidMoney);
    sendCommon(common);
}

void NewGameCoreController::request_StartGame() { sendCommon(newCommon(START_GAME)); }

void NewGameCoreController::request_Buzz() { sendCommon(newCommon(BUZZ)); }

void NewGameCoreController::request_SendLog() {
    // The log goes out only when the flag asks for it, and an empty log is not worth a request.
    if (listLogDetails_.empty() || !isSendLog) return;
    const std::string name = Utility::getGameName_NEW(gameID_);
    engine::Log::format("SendLog , dravo_cmd : %d , log_id : %d , game_name : %s", gameID_, logID_, name.c_str());
    for (size_t i = 0; i < listLogDetails_.size(); ++i) {
        engine::Log::format("SendLog , detail[%zu] : %s", i, listLogDetails_[i].c_str());
    }
    NewPlayerController::getInstance()->request_SendLog(gameID_, logID_, name, listLogDetails_);
}

// --- Seats and turns ---

PlayerInfoObj* NewGameCoreController::getPlayerAtSeat(int seat) const {
    // Several players can share kNoSeat, and asking for it would return the first of them; callers
    // with a looked-up seat therefore test for it beforehand.
    for (PlayerInfoObj* player : listPlayers_) {
        if (player->getSeatDisplay() == seat) return player;
    }
    return nullptr;
}

PlayerInfoObj* NewGameCoreController::getPlayerWithID(int userId) const {
    for (PlayerInfoObj* player : listPlayers_) {
        if (player->getUserID() == userId) return player;
    }
    return nullptr;
}

int NewGameCoreController::getSeatWithID(int userId) const {
    const PlayerInfoObj* player = getPlayerWithID(userId);
    return player ? player->getSeatDisplay() : -1;
}

// Gives the player the room's present remaining time, so setTimeRemain must come before this call.
// The turn of the previous player is not ended here; that takes reset_TurnPlayer. An unknown user
// changes nothing.
void NewGameCoreController::set_NextTurnPlayer(int userId) {
    engine::Log::format("NewGameCoreController::set_NextTurnPlayer , user_id : %d ", userId);
    PlayerInfoObj* player = getPlayerWithID(userId);
    if (player == nullptr) return;
    engine::Log::format("NewGameCoreController::set_NextTurnPlayer , timeRemain : %f",
                        static_cast<double>(timeRemain_));
    engine::Log::format("NewGameCoreController::set_NextTurnPlayer , curPlayer , timeRemain : %f ",
                        static_cast<double>(player->getTimeRemain()));
    player->setIsTurn(true);
    player->setTimeRemain(getTimeRemain());
}

void NewGameCoreController::reset_TurnPlayer(int userId) {
    engine::Log::format("NewGameCoreController::reset_TurnPlayer , user_id : %d ", userId);
    PlayerInfoObj* player = getPlayerWithID(userId);
    if (player == nullptr) return;
    player->setIsTurn(false);
    player->setTimeRemain(0.0f);
}

// --- Texts and models ---

void NewGameCoreController::createListQuickChat() {
    // The texts are looked up anew at each join, so they follow the language set at that time
    // while their ids stay the same.
    std::vector<std::string> texts;
    for (const char* key : kQuickChatKeys) texts.push_back(getTextWithLanguageKey(key));
    listQuickChat_.clear();
    for (size_t id = 0; id < texts.size(); ++id)
        listQuickChat_.pushBack(QuickChatModel::create(static_cast<int>(id), texts[id]));
}

std::string NewGameCoreController::getTextMoneyType() const {
    return getTextWithLanguageKey(moneyType_ == FREE_MONEY ? "GOLD" : "CHIP");
}

MoneyType NewGameCoreController::getMoneyTypeOfUpdate(const UpdateGoldInGameObj* update) const {
    return update->hasMoneyType() ? update->getMoneyType() : moneyType_;
}

void NewGameCoreController::takeTotal(const UpdateGoldInGameObj& update) {
    // A change alone is not added to the old balance: without the server's total the result could
    // drift from the real one.
    if (!update.hasTotalMoney()) {
        engine::Log::format("NewGameCoreController: money change of player %d without its total; no balance changed",
                            update.getUserID());
        return;
    }
    const MoneyType type = getMoneyTypeOfUpdate(&update);
    PlayerInfoObj* seated = getPlayerWithID(update.getUserID());
    // A seat shows the table's kind of money only. At a FREE_MONEY table, a total of the other
    // type leaves the seat alone but still reaches the logged-in player's record below.
    if (seated != nullptr && type == moneyType_) {
        seated->setMoneyType(type);
        seated->setMoney(update.getTotalMoney());
    }
    // The local player's balance whether or not the seat is still there: the server has stated it.
    if (update.getUserID() != localUserId()) return;
    if (PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj()) {
        me->setMoneyType(type);
        me->setMoney(update.getTotalMoney());
    }
}

// Writes to the seat of the current controller, which need not be the one that heard the message.
// Nothing happens without a controller, without a seated player or for another money type.
void NewGameCoreController::takeOwnTotal(MoneyType type, int64_t total) {
    if (!hasInstance()) return;
    const NewGameCoreController* room = getInstance();
    PlayerInfoObj* seat = room->myPlayerInfoObj_;
    if (seat == nullptr || type != room->moneyType_) return;
    seat->setMoneyType(type);
    seat->setMoney(total);
}

// Setting kStatusShowingResult while it already holds does not restart the timer, so a repeat
// cannot prolong the result.
void NewGameCoreController::setStatusGame(kStatusGame status) {
    // Each result is shown for its full time, whatever the timer counted before it began.
    if (status == kStatusShowingResult && statusGame_ != kStatusShowingResult) timeResult = 0.0f;
    statusGame_ = status;
}

// The player's record outlives the leave, so it alone does not prove a seat; the answered leave
// has to be ruled out too.
bool NewGameCoreController::isSeated() const { return myPlayerInfoObj_ && !ownLeaveAnswered_; }

// Like the setters below, it keeps a reference of its own, which is why callers release theirs
// right after the call. Null empties the holder, as onJoinRoom does with the leave reason.
void NewGameCoreController::setListRoomObj(GetListRoomObj* list) { listRoomObj_.reset(list); }

void NewGameCoreController::setMyPlayerInfoObj(PlayerInfoObj* player) { myPlayerInfoObj_.reset(player); }

void NewGameCoreController::setMyListCards(CardInfoObj* cards) { myListCards_.reset(cards); }

void NewGameCoreController::setPlayerLeaveRoomObj(PlayerLeaveRoomObj* record) { playerLeaveRoomObj_.reset(record); }

void NewGameCoreController::setTimeAutoStartObj(TimeAutoStartObj* countdown) { timeAutoStartObj_.reset(countdown); }

void NewGameCoreController::setReasonLeaveRoomObj(InfoMessageObj* reason) { reasonLeaveRoomObj_.reset(reason); }
