/*
 * Wraps the player record of a PlayerProfileResponse in a PlayerInfoObj that this object owns
 * through a raw pointer. parse builds the record and hands it to the setter, and the setter and
 * destructor release what is held.
 */
#include "Controller/NewPlayerController/PlayerProfileResponeObj.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "engine/Log.h"
#include "player.pb.h"

PlayerProfileResponeObj* PlayerProfileResponeObj::create(google::protobuf::Message* message) {
    auto* profile = new PlayerProfileResponeObj();
    profile->convert(message);
    return profile;
}

PlayerProfileResponeObj::~PlayerProfileResponeObj() {
    if (playerInfoObj_) playerInfoObj_->release();
}

void PlayerProfileResponeObj::setPlayerInfoObj(PlayerInfoObj* player) {
    // Setting the held record again must stop here: going on would release it and then keep a
    // pointer to it.
    if (player == playerInfoObj_) return;
    if (playerInfoObj_) playerInfoObj_->release();
    playerInfoObj_ = player;
}

void PlayerProfileResponeObj::printClassName() {
    setClassName("PlayerProfileResponeObj");
    MyObj::printClassName();
}

void PlayerProfileResponeObj::parse(google::protobuf::Message* message) {
    const auto* profile = dynamic_cast<const PlayerProfileResponse*>(message);
    // Starts with default fields, so a message of the wrong type still yields a record.
    PlayerInfo record;
    if (!profile) {
        engine::Log::write("PlayerProfileResponeObj::parse: not a PlayerProfileResponse, record left empty");
    } else {
        record = profile->playerinfo();
    }
    // The reference from create passes to the setter, so it is not released here.
    setPlayerInfoObj(PlayerInfoObj::create(&record));
}

void PlayerProfileResponeObj::print() {}
