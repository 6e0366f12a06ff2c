#include "Controller/NewGameCoreController/NewGameCoreController.h"

#include <memory>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "common.pb.h"
#include "engine/Log.h"
#include "games/GameTable.h"

namespace {

// The msgType of the game's requests; the game id itself for an id without a row.
int msgTypeOf(int gameId) {
    const GameRow* game = GameTable::find(gameId);
    return game != nullptr ? game->msgType : gameId;
}

}  // namespace

NewGameCoreController* NewGameCoreController::s_instance = nullptr;

NewGameCoreController* NewGameCoreController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewGameCoreController();
    return s_instance;
}

void NewGameCoreController::setInstance(NewGameCoreController* controller) {
    if (controller == s_instance) return;
    NewGameCoreController* previous = s_instance;
    s_instance = controller;
    if (previous != nullptr) previous->release();
    if (controller != nullptr) controller->init();
}

bool NewGameCoreController::hasInstance() { return s_instance != nullptr; }

NewGameCoreController::NewGameCoreController() { RegisterListener(); }

NewGameCoreController::~NewGameCoreController() { RemoveListener(); }

bool NewGameCoreController::init() { return true; }

void NewGameCoreController::onConnectionFail() { engine::Log::write("NewGameCoreController::onConnectionFail"); }

void NewGameCoreController::onDisconnected() {
    engine::Log::write("NewGameCoreController::onDisconnected");
    postDisconnected();
}

void NewGameCoreController::onConnectOK() { engine::Log::write("NewGameCoreController::onConnectOK"); }

google::protobuf::Message* NewGameCoreController::createMessage(int /*subCommand*/,
                                                                google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    auto* common = dynamic_cast<CommonMessage*>(payload);
    if (common == nullptr) return nullptr;
    const GameRow* game = GameTable::find(getGameID());
    if (game == nullptr || game->wrapCommon == nullptr) return nullptr;
    owned.release();
    return game->wrapCommon(getRoomID(), common);
}

void NewGameCoreController::setMyPlayerInfoObj(PlayerInfoObj* player) { myPlayerInfoObj_.reset(player); }

void NewGameCoreController::setPlayerLeaveRoomObj(PlayerLeaveRoomObj* record) { playerLeaveRoomObj_.reset(record); }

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

void NewGameCoreController::request_GetListRoom(MoneyType moneyType, long long money) {
    auto* common = new CommonMessage();
    common->set_command(GET_LIST_ROOM);
    GetListRoomMessage* list = common->mutable_getlistroom();
    list->set_roomtype(moneyType);
    if (moneyType == FREE_MONEY) {
        list->set_userfreemoney(money);
    } else {
        list->set_userpaidmoney(money);
    }
    google::protobuf::Message* message = createMessage(GET_LIST_ROOM, common);
    if (message == nullptr) {
        engine::Log::format("NewGameCoreController::request_GetListRoom: no game message for game %d; dropped",
                            getGameID());
        return;
    }
    sendMessage(message, msgTypeOf(getGameID()));
}

void NewGameCoreController::request_JoinRoom(MoneyType moneyType, int bet) {
    auto* common = new CommonMessage();
    common->set_command(JOIN_ROOM);
    JoinRoomMessage* join = common->mutable_joinroommsg();
    join->set_type(moneyType);
    join->set_betvalue(bet);
    // Without a game message to carry it the join would leave as an empty envelope.
    google::protobuf::Message* message = createMessage(JOIN_ROOM, common);
    if (message == nullptr) {
        engine::Log::format("NewGameCoreController::request_JoinRoom: no game message for game %d; dropped",
                            getGameID());
        return;
    }
    sendMessage(message, msgTypeOf(getGameID()));
}
