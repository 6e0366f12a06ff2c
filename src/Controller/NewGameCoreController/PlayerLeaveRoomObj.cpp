#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"

#include "engine/Log.h"

PlayerLeaveRoomObj* PlayerLeaveRoomObj::create() { return new PlayerLeaveRoomObj(); }

void PlayerLeaveRoomObj::printClassName() {
    setClassName("PlayerLeaveRoomObj");
    MyObj::printClassName();
}

void PlayerLeaveRoomObj::parse(google::protobuf::Message* /*message*/) {}

void PlayerLeaveRoomObj::print() { engine::Log::format("PlayerLeaveRoomObj time: %d", time_); }
