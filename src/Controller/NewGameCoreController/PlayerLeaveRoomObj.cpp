/*
 * Reads a leave message into two user ids, a wait and a reason text that the object keeps a
 * reference to. A message of the wrong type is logged and then read as an empty one, so the fields
 * are still assigned and the reason still exists.
 */
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"

#include "Controller/LanguageObj.h"
#include "common.pb.h"
#include "engine/Log.h"

PlayerLeaveRoomObj* PlayerLeaveRoomObj::create(google::protobuf::Message* message) {
    auto* leave = new PlayerLeaveRoomObj();
    leave->convert(message);
    return leave;
}

PlayerLeaveRoomObj::~PlayerLeaveRoomObj() = default;

void PlayerLeaveRoomObj::setMsg(LanguageObj* text) { msg_.reset(text); }

void PlayerLeaveRoomObj::printClassName() {
    setClassName("PlayerLeaveRoomObj");
    MyObj::printClassName();
}

void PlayerLeaveRoomObj::parse(google::protobuf::Message* message) {
    auto* leave = dynamic_cast<PlayerLeaveRoomResponse*>(message);
    // Declared at function level because source may refer to it until the last read below.
    const PlayerLeaveRoomResponse empty;
    if (!leave) engine::Log::write("PlayerLeaveRoomObj::parse: not a PlayerLeaveRoomResponse, read as an empty one");
    const PlayerLeaveRoomResponse& source = leave ? *leave : empty;
    setUserID(source.userid());
    setNewOwnerID(source.newowner());
    setTime(source.time());
    // A local copy, because create takes a pointer to a non-const message and source is const.
    Language reason = source.msg();
    LanguageObj* text = LanguageObj::create(&reason);
    setMsg(text);
    text->release();
}

void PlayerLeaveRoomObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("new_owner_id : %d", newOwnerID_);
    engine::Log::format("time : %d", time_);
    if (msg_) msg_->printData();
}
