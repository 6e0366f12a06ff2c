/*
 * Turns a CheckFriendMsg into a small read-only record of one player id and whether that player is
 * a friend.
 */
#include "Controller/NewPlayerController/CheckFriendObj.h"

#include "engine/Log.h"
#include "player.pb.h"

CheckFriendObj* CheckFriendObj::create(google::protobuf::Message* message) {
    auto* answer = new CheckFriendObj();
    answer->convert(message);
    return answer;
}

void CheckFriendObj::printClassName() {
    setClassName("CheckFriendObj");
    MyObj::printClassName();
}

void CheckFriendObj::parse(google::protobuf::Message* message) {
    // A null pointer or another message type gives null here, so a fresh object keeps id 0 and
    // false.
    const auto* answer = dynamic_cast<const CheckFriendMsg*>(message);
    if (!answer) {
        engine::Log::write("CheckFriendObj::parse: not a CheckFriendMsg, answer left empty");
        return;
    }
    friendID_ = answer->friendid();
    isFriend_ = answer->isfriend();
}

void CheckFriendObj::print() { engine::Log::format("friend_id : %d , is_friend : %d", friendID_, isFriend_ ? 1 : 0); }
