#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"

class PlayerInfoObj;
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

    // The room state the screens read. Placeholder state until the room controller is built.
    virtual void setGameType(int gameId) { gameType_ = gameId; }
    virtual int getGameID() const { return gameType_; }
    virtual void setRoomID(int roomId) { roomID_ = roomId; }
    virtual int getRoomID() const { return roomID_; }
    virtual kStatusGame getStatusGame() const { return statusGame_; }
    virtual void setStatusGame(kStatusGame status) { statusGame_ = status; }
    virtual int getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(int moneyType) { moneyType_ = moneyType; }
    // The player's own record at the table, or null; the setter retains it.
    virtual PlayerInfoObj* getMyPlayerInfoObj() const { return myPlayerInfoObj_; }
    virtual void setMyPlayerInfoObj(PlayerInfoObj* player);
    // The last leave record, or null; the setter retains it.
    virtual PlayerLeaveRoomObj* getPlayerLeaveRoomObj() const { return playerLeaveRoomObj_; }
    virtual void setPlayerLeaveRoomObj(PlayerLeaveRoomObj* record);

    // Joins the stored room with that money type and bet.
    void request_JoinRoom(MoneyType moneyType, int bet);

protected:
    NewGameCoreController();
    ~NewGameCoreController() override;

private:
    static NewGameCoreController* s_instance;

    int gameType_ = 0;
    int roomID_ = 0;
    kStatusGame statusGame_ = 0;
    int moneyType_ = FREE_MONEY;
    PlayerInfoObj* myPlayerInfoObj_ = nullptr;
    PlayerLeaveRoomObj* playerLeaveRoomObj_ = nullptr;
};
