#pragma once

#include <cstdint>

#include "Controller/Controller.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

class PlayerLeaveRoomObj;

// 0 idle, 1 a game is being played, 2 finished, 3 result, 4 given up after a lost connection.
using kStatusGame = int;

// The room controller: the base of every card game's controller. One exists at a time; choosing a
// game replaces it, log-out removes it.
class NewGameCoreController : public MessageHandler, public Controller {
public:
    static constexpr kStatusGame kStatusPlaying = 1;
    static constexpr kStatusGame kStatusGivenUp = 4;

    // The current room controller; a bare one is made when there is none.
    static NewGameCoreController* getInstance();
    // Deletes the current controller (unless it is `controller`) and makes `controller` current,
    // calling its init(). Null at log-out.
    static void setInstance(NewGameCoreController* controller);
    // True while a room controller is current.
    static bool hasInstance();

    bool init() override;

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;

    // A CommonMessage goes out inside the game message of the game id (with the room id); a bare
    // room controller (no game) builds nothing.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    // The room state the screens and the other controllers read (placeholder until the card
    // table's own Parts).
    virtual void setGameType(int gameId) { gameID_ = gameId; }
    virtual int getGameID() const { return gameID_; }
    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int roomId) { roomID_ = roomId; }
    virtual int64_t getRoomMoney() const { return roomMoney_; }
    virtual void setRoomMoney(int64_t money) { roomMoney_ = money; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }
    // The room's turn time in seconds.
    virtual float getTimeRoom() const { return timeRoom_; }
    virtual void setTimeRoom(float seconds) { timeRoom_ = seconds; }
    virtual kStatusGame getStatusGame() const { return statusGame_; }
    virtual void setStatusGame(kStatusGame status) { statusGame_ = status; }
    // The player's own record at the table; the setter retains it and releases the one before.
    virtual PlayerInfoObj* getMyPlayerInfoObj() const { return myPlayerInfoObj_; }
    virtual void setMyPlayerInfoObj(PlayerInfoObj* player);
    virtual engine::RefVector<PlayerInfoObj> getListPlayers() const { return listPlayers_; }
    virtual void setListPlayers(const engine::RefVector<PlayerInfoObj>& players) { listPlayers_ = players; }
    // The last leave record, or null; the setter retains it.
    virtual PlayerLeaveRoomObj* getPlayerLeaveRoomObj() const { return playerLeaveRoomObj_; }
    virtual void setPlayerLeaveRoomObj(PlayerLeaveRoomObj* record);
    // The first player with that user id; null when none sits at the table.
    PlayerInfoObj* getPlayerWithID(int userId) const;
    // That player's display seat; -1 when none sits at the table.
    int getSeatWithID(int userId) const;

    // Asks for the room list of that money type for a player holding `money` of it; the answer
    // is the room list's (the table screens' part).
    void request_GetListRoom(MoneyType moneyType, long long money);
    // Joins the stored room with that money type and bet.
    void request_JoinRoom(MoneyType moneyType, int bet);

protected:
    NewGameCoreController();
    ~NewGameCoreController() override;

private:
    static NewGameCoreController* s_instance;

    int gameID_ = 0;
    int roomID_ = -1;
    int64_t roomMoney_ = 0;
    MoneyType moneyType_ = FREE_MONEY;
    float timeRoom_ = 0.0f;
    kStatusGame statusGame_ = 0;
    engine::RefPtr<PlayerInfoObj> myPlayerInfoObj_;
    engine::RefVector<PlayerInfoObj> listPlayers_;
    engine::RefPtr<PlayerLeaveRoomObj> playerLeaveRoomObj_;
};
