#include "Controller/NewGameCoreController/NewGameCoreController.h"

#include <memory>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "common.pb.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "mb.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

// Every game message carries its common command, the room id and the CommonMessage alike.
template <class GameMessage, class Command>
GameMessage* wrapCommon(Command commonCommand, int roomId, CommonMessage* common) {
    auto* message = new GameMessage();
    message->set_command(commonCommand);
    message->set_roomid(roomId);
    message->set_allocated_commonmsg(common);
    return message;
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

NewGameCoreController::~NewGameCoreController() {
    RemoveListener();
    if (myPlayerInfoObj_ != nullptr) myPlayerInfoObj_->release();
    if (playerLeaveRoomObj_ != nullptr) playerLeaveRoomObj_->release();
}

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
    const int roomId = getRoomID();
    switch (getGameID()) {
        case TL_DL_CMD:
        case TL_CMD:
        case TL_NAT_CMD:
        case TL_DL_AT_CMD:
            owned.release();
            return wrapCommon<TLMessage>(TL_COMMON, roomId, common);
        case MB_CMD:
            owned.release();
            return wrapCommon<MBMessage>(MB_COMMON, roomId, common);
        case CATTE_CMD:
            owned.release();
            return wrapCommon<CatteMessage>(CATTE_COMMON, roomId, common);
        case CAORUA_CMD:
        case CAOCAI_CMD:
            owned.release();
            return wrapCommon<CaoMessage>(CAO_COMMON, roomId, common);
        case THREE_PAIR_CMD:
            owned.release();
            return wrapCommon<ThreePairMessage>(TP_COMMON, roomId, common);
        default:
            return nullptr;
    }
}

void NewGameCoreController::setMyPlayerInfoObj(PlayerInfoObj* player) {
    if (player != nullptr) player->retain();
    if (myPlayerInfoObj_ != nullptr) myPlayerInfoObj_->release();
    myPlayerInfoObj_ = player;
}

void NewGameCoreController::setPlayerLeaveRoomObj(PlayerLeaveRoomObj* record) {
    if (record != nullptr) record->retain();
    if (playerLeaveRoomObj_ != nullptr) playerLeaveRoomObj_->release();
    playerLeaveRoomObj_ = record;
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
    sendMessage(message, getGameID());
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
    sendMessage(message, getGameID());
}
