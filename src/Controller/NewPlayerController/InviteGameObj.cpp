/*
 * Turns an InvitePlayGameResponse into the inviting player's name and an owned RoomInfoObj.
 */
#include "Controller/NewPlayerController/InviteGameObj.h"

#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "engine/Log.h"
#include "player.pb.h"

InviteGameObj* InviteGameObj::create(google::protobuf::Message* message) {
    auto* invitation = new InviteGameObj();
    invitation->convert(message);
    return invitation;
}

InviteGameObj::~InviteGameObj() {
    if (roomInfoObj_) roomInfoObj_->release();
}

void InviteGameObj::setRoomInfoObj(RoomInfoObj* room) {
    // Keeps the held room alive when it is set again; releasing it first could leave a dangling
    // pointer.
    if (room == roomInfoObj_) return;
    if (roomInfoObj_) roomInfoObj_->release();
    roomInfoObj_ = room;
}

void InviteGameObj::printClassName() {
    setClassName("InviteGameObj");
    MyObj::printClassName();
}

void InviteGameObj::parse(google::protobuf::Message* message) {
    const auto* invitation = dynamic_cast<const InvitePlayGameResponse*>(message);
    // Default-constructed, so a message of the wrong type, or one without a room, still gives
    // RoomInfoObj::create a valid, empty record.
    RoomInfo room;
    if (!invitation) {
        engine::Log::write("InviteGameObj::parse: not an InvitePlayGameResponse, invitation left empty");
    } else {
        setFriendName(invitation->friendname());
        room = invitation->roominfo();
    }
    setRoomInfoObj(RoomInfoObj::create(&room));
}

void InviteGameObj::print() { engine::Log::format("friend name : %s", friendName_.c_str()); }
