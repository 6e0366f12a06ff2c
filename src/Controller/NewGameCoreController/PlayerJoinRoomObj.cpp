/*
 * Turns a join message into a record that shares ownership of one PlayerInfoObj, built from the
 * player nested in the message. A message of another type is logged and leaves the player null, so
 * readers must allow for that.
 */
#include "Controller/NewGameCoreController/PlayerJoinRoomObj.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "common.pb.h"
#include "engine/Log.h"

PlayerJoinRoomObj* PlayerJoinRoomObj::create(google::protobuf::Message* message) {
    auto* arrival = new PlayerJoinRoomObj();
    arrival->convert(message);
    return arrival;
}

PlayerJoinRoomObj::~PlayerJoinRoomObj() = default;

void PlayerJoinRoomObj::setPlayerInfoObj(PlayerInfoObj* player) { playerInfoObj_.reset(player); }

void PlayerJoinRoomObj::printClassName() {
    setClassName("PlayerJoinRoomObj");
    MyObj::printClassName();
}

void PlayerJoinRoomObj::parse(google::protobuf::Message* message) {
    auto* arrival = dynamic_cast<PlayerJoinRoomResponse*>(message);
    if (!arrival) {
        engine::Log::write("PlayerJoinRoomObj::parse: not a PlayerJoinRoomResponse, no player");
        return;
    }
    PlayerInfoObj* player = PlayerInfoObj::create(arrival->mutable_playerinfo());
    setPlayerInfoObj(player);
    // The setter took its own reference, so the one from create is dropped here; otherwise the
    // player would outlive this record.
    player->release();
}

void PlayerJoinRoomObj::print() {
    if (playerInfoObj_) playerInfoObj_->printData();
}
