#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewGameCoreController/QuickChatModel.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

class CardInfoObj;
class CommonMessage;
class GetListRoomObj;
class InfoMessageObj;
class PlayerLeaveRoomObj;
class TimeAutoStartObj;
class UpdateGoldInGameObj;
namespace engine {
class Scene;
}  // namespace engine

// 0 no hand in play, 1 a hand in play, 3 the result being shown, 2 the result shown and the next
// hand pending, 4 reconnecting failed.
using kStatusGame = int;
// The number that names a game in the lobby, the room controller and on the server; it is also
// the envelope command of the game's messages.
using kNewGameID = int;

// The room controller: the base of every card game's controller and the keeper of the room the
// player looks at or sits in. One exists at a time; choosing a game replaces it, log-out removes it.
class NewGameCoreController : public MessageHandler, public Controller {
public:
    static constexpr kStatusGame kStatusIdle = 0;
    static constexpr kStatusGame kStatusPlaying = 1;
    static constexpr kStatusGame kStatusResultShown = 2;
    static constexpr kStatusGame kStatusShowingResult = 3;
    static constexpr kStatusGame kStatusGivenUp = 4;

    // The current room controller; a bare one (no game) is made when there is none.
    static NewGameCoreController* getInstance();
    // Deletes the current controller (unless it is `controller`; a table that holds it keeps it until
    // the table goes) and makes `controller` current, calling its init(). Null at log-out, which
    // forgets every invitation's join still awaited.
    static void setInstance(NewGameCoreController* controller);
    // True while a room controller is current.
    static bool hasInstance();
    // The current room controller, never making one: null (logged with `caller`) when there is none.
    static NewGameCoreController* currentOrNull(const char* caller);

    bool init() override;
    // Counts down the turn of every player who is to move.
    void update(float dt) override;

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;
    // Another game's area: only the join answer of an accepted invitation's room is taken
    // (InvitedRoomJoin); each game's controller overrides its own area.
    void onTienLenMessage(TLMessage* message) override;
    void onMauBinhMessage(MBMessage* message) override;
    void onCatteMessage(CatteMessage* message) override;
    void onCaoMessage(CaoMessage* message) override;
    void onThreePairMessage(ThreePairMessage* message) override;

    // A new engine scene holding the game's table screen (its row in the games table); none for a
    // bare controller or a game whose table does not exist.
    virtual engine::Scene* createScene();
    // The common room answers: room state and notifications.
    virtual void onCommonMessage(CommonMessage* message);
    // Fills every player's display seat from the game's seat table; nothing here.
    virtual void updateSeatDisplay();
    // Prepares the next hand: status 0, 11139, the in-game flags cleared, 11135.
    virtual void doContinue();
    virtual void setGameType(kNewGameID gameId) { gameID_ = gameId; }
    virtual kNewGameID getGameID() const { return gameID_; }
    // A room command goes out inside the game's own message with the room id; a controller with no
    // game, or a payload that is no room command, builds nothing.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int roomId) { roomID_ = roomId; }
    // Seconds of one turn.
    virtual float getTimeRoom() const { return timeRoom_; }
    virtual void setTimeRoom(float seconds) { timeRoom_ = seconds; }
    // Seconds left of the running turn.
    virtual float getTimeRemain() const { return timeRemain_; }
    virtual void setTimeRemain(float seconds) { timeRemain_ = seconds; }
    virtual int64_t getRoomMoney() const { return roomMoney_; }
    virtual void setRoomMoney(int64_t money) { roomMoney_ = money; }
    // Seats at the table.
    virtual int getNumberPlayer() const { return numberPlayer_; }
    virtual void setNumberPlayer(int seats) { numberPlayer_ = seats; }
    virtual GetListRoomObj* getListRoomObj() const { return listRoomObj_; }
    // Retains `list` and releases the one held before (likewise every model setter below).
    virtual void setListRoomObj(GetListRoomObj* list);
    // The local player's record among the players; null outside a room.
    virtual PlayerInfoObj* getMyPlayerInfoObj() const { return myPlayerInfoObj_; }
    virtual void setMyPlayerInfoObj(PlayerInfoObj* player);
    virtual engine::RefVector<PlayerInfoObj> getListPlayers() const { return listPlayers_; }
    virtual void setListPlayers(const engine::RefVector<PlayerInfoObj>& players) { listPlayers_ = players; }
    virtual kStatusGame getStatusGame() const { return statusGame_; }
    // Entering the result (status 3) starts its timer from 0.
    virtual void setStatusGame(kStatusGame status);
    virtual CardInfoObj* getMyListCards() const { return myListCards_; }
    virtual void setMyListCards(CardInfoObj* cards);
    virtual engine::RefVector<QuickChatModel> getListQuickChat() const { return listQuickChat_; }
    virtual void setListQuickChat(const engine::RefVector<QuickChatModel>& phrases) { listQuickChat_ = phrases; }
    virtual PlayerLeaveRoomObj* getPlayerLeaveRoomObj() const { return playerLeaveRoomObj_; }
    virtual void setPlayerLeaveRoomObj(PlayerLeaveRoomObj* record);
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }
    virtual TimeAutoStartObj* getTimeAutoStartObj() const { return timeAutoStartObj_; }
    virtual void setTimeAutoStartObj(TimeAutoStartObj* countdown);
    // The toast shown on the room list after the local player left; null when the server gave none.
    virtual InfoMessageObj* getReasonLeaveRoomObj() const { return reasonLeaveRoomObj_; }
    virtual void setReasonLeaveRoomObj(InfoMessageObj* reason);
    virtual int getMaxPlayer() const { return maxPlayer_; }
    virtual void setMaxPlayer(int count) { maxPlayer_ = count; }
    virtual int getLogID() const { return logID_; }
    virtual void setLogID(int logId) { logID_ = logId; }
    virtual std::vector<std::string> getListLogDetails() const { return listLogDetails_; }
    virtual void setListLogDetails(const std::vector<std::string>& lines) { listLogDetails_ = lines; }

    void request_GetListRoom(MoneyType type, long long money);
    void request_SettingGame(int unused, int playTime);
    void request_Chat(std::string text);
    void request_KickPlayer(int userId);
    void request_JoinRoom(MoneyType type, int betValue);
    // The join of an accepted invitation: it goes out for that room of that game, and this controller
    // keeps its own game and room until the answer (InvitedRoomJoin). False (nothing sent, logged)
    // for a game without rooms.
    bool request_JoinInvitedRoom(int gameId, int roomId, MoneyType type, int betValue);
    void request_Ready(bool isReady);
    void request_LeaveRoom();
    void request_AutoJoinRoom(MoneyType type, long long freeMoney, long long paidMoney);
    void request_StartGame();
    void request_Buzz();
    // The hand's game log, when the server asked for it.
    void request_SendLog();

    // True once after an own leave answer that came without its room list: the room list, once on
    // screen, asks for the rooms of the kept money type.
    bool takeRoomListWanted();

    // The player is at a table: a join answered and no own leave since.
    bool isSeated() const;
    // A reconnect put the player back: the next join seating him names his table, whatever room.
    void awaitReconnectedJoin() { reconnectedJoinAwaited_ = true; }

    // The first player at that display seat; null when none.
    PlayerInfoObj* getPlayerAtSeat(int seat) const;
    // The first player with that user id; null when none sits at the table.
    PlayerInfoObj* getPlayerWithID(int userId) const;
    // That player's display seat; -1 when none sits at the table.
    int getSeatWithID(int userId) const;
    // Gives the turn to that player, with the room's remaining time.
    void set_NextTurnPlayer(int userId);
    // Ends that player's turn.
    void reset_TurnPlayer(int userId);

    // Rebuilds the 32 quick-chat phrases in the current language.
    void createListQuickChat();
    // "CHIP" in a chip room, "GOLD" otherwise, in the current language.
    std::string getTextMoneyType() const;
    // The balance a money change applies to: the one it names, else the room's.
    MoneyType getMoneyTypeOfUpdate(const UpdateGoldInGameObj* update) const;
    // A total the server states for a player at this table (a room money change, a hand's result) is
    // that player's balance from its arrival on: the logged-in record takes the local player's, and
    // the seat's record takes it when it is of the room's money type. Timed steps and labels only
    // show it afterwards. A change that names no total changes nothing (logged).
    void takeTotal(const UpdateGoldInGameObj& update);
    // A total of the local player stated outside the room (a money answer, a purchase): at a table of
    // that money type the seat's record takes it too, so the table's labels keep it.
    static void takeOwnTotal(MoneyType type, int64_t total);

protected:
    // A game's getInstance: the current room controller as that game's, made when there is none;
    // null (logged) when the current one is another game's, so a caller never drives a foreign
    // controller as its own.
    template <class Game>
    static Game* currentAs(const char* gameClass) {
        if (!hasInstance()) return Game::create();
        auto* current = dynamic_cast<Game*>(getInstance());
        if (current == nullptr) {
            engine::Log::format("%s::getInstance: another game's room controller is current", gameClass);
        }
        return current;
    }

    // `seats`: the game's seat count before any room is entered.
    explicit NewGameCoreController(int seats = 0);
    ~NewGameCoreController() override;

    // A game's message is taken only for the table's own room; otherwise it is logged and read no
    // further (false). Off a table every message gives the room's id. At a table (a join answered,
    // the own leave not) another room's message changes nothing there, not even the room id: only a
    // join seating the player that the current controller awaits (an accepted invitation's, or the
    // first after a reconnect) moves the table to its room; one without the player ends only that
    // room's wait, and a total it states for the player is still his balance.
    template <class GameMessage>
    bool takesRoomOf(const GameMessage& message) {
        return takesRoom(message.roomid(), message.has_commonmsg() ? &message.commonmsg() : nullptr);
    }
    bool takesRoom(int roomId, const CommonMessage* common);
    // A message of the table's room: its room command (`commonCommand`) carries `common`, which is
    // null when the message lacks it (then nothing else happens).
    void onGameMessage(int command, CommonMessage* common);
    // The local player at screen seat 0, whatever position it names; another player d positions after
    // the local one (modulo the seat count) at seatTable[d]. Without the local player, or for a
    // position off the table, the local one's or one the table has no seat for, a player stays
    // unseated (-1).
    void placeSeats(const std::vector<int>& seatTable);
    // The end of a hand in time, one frame's share: while the result is being shown (status 3) the
    // result timer counts to `resultSeconds`, then status 2 and `resultShownCode`; then it counts to
    // `continueSeconds` and the next hand is prepared (doContinue). A game that keeps a game log
    // names the code (`resultShownLogName`) so that its notification line precedes the code.
    void stageResult(float dt, float resultSeconds, float continueSeconds, int resultShownCode,
                     const char* resultShownLogName = nullptr);
    // A hand's end is taken only while a hand of this table runs (a deal, a rebuild or a join into a
    // running hand began it and no end has come since). One that comes when none runs (a repeat, a
    // late one, one before any deal) is logged and must change nothing: no total, result or status.
    bool takesHandEnd(const char* command) const;
    // Appends one line to the hand's game log.
    void addLogDetail(const std::string& line) { listLogDetails_.push_back(line); }
    // The game-log line of a notification, then the notification.
    void postLogged(int code, const char* logName, engine::Ref* payload);

    // The command of the game message under which the room commands travel.
    int commonCommand = 1;
    // Frame time the card games add up while they stage the end of a hand.
    float timeResult = 0.0f;
    // The server asked for the log of the current hand.
    bool isSendLog = false;

private:
    static NewGameCoreController* s_instance;

    // Sends a room command through the current room controller.
    void sendCommon(CommonMessage* common);
    void onJoinRoom(CommonMessage* message);
    bool takesOtherRoomsJoin(int roomId, const CommonMessage& join);
    void takeOtherRoomsOwnTotal(const CommonMessage& common) const;
    // Another game's message: an awaited invitation's join is taken only when it seats the player; a
    // total it states for the player is his balance.
    template <class GameMessage>
    void onForeignMessage(const GameMessage& message, int gameCommonCommand);
    void onForeignJoin(int roomId, const CommonMessage& join);
    bool listsLocalPlayer(const CommonMessage& join) const;
    // The join's seat count where the game can seat it; the game's own count (logged) otherwise.
    int seatableCount(int wireSeats) const;
    void onPlayerJoinRoom(CommonMessage* message);
    void onLeaveRoom(CommonMessage* message);
    void onOwnLeave(CommonMessage* message, PlayerLeaveRoomObj* leave);
    void onOtherLeave(PlayerLeaveRoomObj* leave);
    void onGetListRoom(CommonMessage* message);
    int displaySeatOf(const PlayerInfoObj& player, const PlayerInfoObj& me, int seats,
                      const std::vector<int>& seatTable) const;
    // Adds the player, or replaces the record of the same user id where it stands; an arrival at a
    // position another player holds waits for that position to free (logged), leaving the one it held.
    void seatPlayer(PlayerInfoObj* player);
    // Another player's record goes from the position it held, as it now waits for another one.
    void vacateOldPosition(int userId);
    // One waiting arrival per user id, the latest.
    void waitForSeat(PlayerInfoObj* player);
    void forgetWait(int userId);
    // Seats every waiting arrival whose position is free now; true when one was seated.
    bool seatWaitingPlayers();
    // A join answer or the own leave: nobody waits any more (logged).
    void endWaits(const char* reason);
    // A join's list with one record per user id (the first) and one player per position, the local
    // player's position being the local player's; every record left out is logged.
    engine::RefVector<PlayerInfoObj> oneSeatEach(const engine::RefVector<PlayerInfoObj>& listed,
                                                 const PlayerInfoObj* me) const;
    // Another user than `player`'s at the same position; null when the position is free.
    PlayerInfoObj* holderOfPosition(const engine::RefVector<PlayerInfoObj>& players, const PlayerInfoObj* player) const;
    int localUserId() const;
    void postSeats();

    static constexpr int kFewestSeats = 2;
    static constexpr int kOwnSeat = 0;

    const int gameSeats_;
    kNewGameID gameID_ = 0;
    int roomID_ = -1;
    float timeRoom_ = 0.0f;
    float timeRemain_ = 0.0f;
    int64_t roomMoney_ = 0;
    int numberPlayer_ = 0;
    engine::RefPtr<GetListRoomObj> listRoomObj_;
    engine::RefPtr<PlayerInfoObj> myPlayerInfoObj_;
    engine::RefVector<PlayerInfoObj> listPlayers_;
    // Arrivals at a position whose holder has not left or moved yet.
    engine::RefVector<PlayerInfoObj> waitingPlayers_;
    kStatusGame statusGame_ = kStatusIdle;
    engine::RefPtr<CardInfoObj> myListCards_;
    engine::RefVector<QuickChatModel> listQuickChat_;
    engine::RefPtr<PlayerLeaveRoomObj> playerLeaveRoomObj_;
    MoneyType moneyType_ = FREE_MONEY;
    engine::RefPtr<TimeAutoStartObj> timeAutoStartObj_;
    engine::RefPtr<InfoMessageObj> reasonLeaveRoomObj_;
    int maxPlayer_ = 0;
    // The own leave answer has come; a repeat of it is not a second return.
    bool ownLeaveAnswered_ = false;
    static constexpr int kNoRoom = -1;
    // The room of the last join answered, until the own leave of it.
    int joinedRoomId_ = kNoRoom;
    bool reconnectedJoinAwaited_ = false;
    bool roomListWanted_ = false;
    int logID_ = 0;
    std::vector<std::string> listLogDetails_;
};
