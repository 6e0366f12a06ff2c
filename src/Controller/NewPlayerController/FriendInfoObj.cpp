/*
 * Copies a FriendInfo record into plain fields and owns the RoomInfoObj built from its room. parse
 * goes through the setters, so setRoomInfoObj takes the reference that RoomInfoObj::create returns
 * and the destructor gives it back. The room is set on the failure path too, so it can be read
 * after parse without a null check.
 */
#include "Controller/NewPlayerController/FriendInfoObj.h"

#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "engine/Log.h"

FriendInfoObj* FriendInfoObj::create(google::protobuf::Message* message) {
    auto* player = new FriendInfoObj();
    player->convert(message);
    return player;
}

FriendInfoObj::~FriendInfoObj() {
    if (roomInfoObj_) roomInfoObj_->release();
}

void FriendInfoObj::setRoomInfoObj(RoomInfoObj* room) {
    // Without this return, handing in the held room would release it and then store the same,
    // possibly destroyed, pointer.
    if (room == roomInfoObj_) return;
    if (roomInfoObj_) roomInfoObj_->release();
    roomInfoObj_ = room;
}

void FriendInfoObj::printClassName() {
    setClassName("FriendInfoObj");
    MyObj::printClassName();
}

void FriendInfoObj::parse(google::protobuf::Message* message) {
    const auto* player = dynamic_cast<const FriendInfo*>(message);
    // On null or another type only the room is replaced; the other fields keep the values they
    // had.
    if (!player) {
        engine::Log::write("FriendInfoObj::parse: not a FriendInfo, player left empty");
        RoomInfo noRoom;
        setRoomInfoObj(RoomInfoObj::create(&noRoom));
        return;
    }
    setUserID(player->userid());
    setUserName(player->username());
    setFreeMoney(player->free_money());
    // A copy: reading an absent room gives the empty record without marking it present.
    RoomInfo room = player->roominfo();
    setRoomInfoObj(RoomInfoObj::create(&room));
    setLastLoginTime(player->lastlogintime());
    setAccountType(player->accounttype());
    setRank(player->rank());
    setAvatar(player->avatar());
    setPaidMoney(player->paid_money());
    setIsOnline(player->isonline());
}

void FriendInfoObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("user_name : %s", userName_.c_str());
    // The casts match %lld on platforms where int64_t is long rather than long long.
    engine::Log::format("free_money : %lld", static_cast<long long>(freeMoney_));
    engine::Log::format("last_login_time : %lld", static_cast<long long>(lastLoginTime_));
    engine::Log::format("account_type : %d", static_cast<int>(accountType_));
    engine::Log::format("rank : %d", rank_);
    engine::Log::format("avatar : %s", avatar_.c_str());
    engine::Log::format("paid_money : %lld", static_cast<long long>(paidMoney_));
    engine::Log::format("is_online : %d", isOnline_ ? 1 : 0);
}
