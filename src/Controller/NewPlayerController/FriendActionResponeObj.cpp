/*
 * Reads a friend-action answer into plain fields and owns one FriendInfoObj built from it,
 * released on replacement or destruction.
 */
#include "Controller/NewPlayerController/FriendActionResponeObj.h"

#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "engine/Log.h"
#include "player.pb.h"

FriendActionResponeObj* FriendActionResponeObj::create(google::protobuf::Message* message) {
    auto* outcome = new FriendActionResponeObj();
    outcome->convert(message);
    return outcome;
}

FriendActionResponeObj::~FriendActionResponeObj() {
    if (friendInfo_) friendInfo_->release();
}

void FriendActionResponeObj::setFriendInfo(FriendInfoObj* player) {
    // Storing the object already held must not release it, or the field could be left pointing at
    // a destroyed one.
    if (player == friendInfo_) return;
    if (friendInfo_) friendInfo_->release();
    friendInfo_ = player;
}

void FriendActionResponeObj::printClassName() {
    setClassName("FriendActionResponeObj");
    MyObj::printClassName();
}

void FriendActionResponeObj::parse(google::protobuf::Message* message) {
    const auto* outcome = dynamic_cast<const FriendActionResponse*>(message);
    // Stays empty when the message is of the wrong type or has no friend record, so a
    // FriendInfoObj is created on both paths.
    FriendInfo player;
    if (!outcome) {
        engine::Log::write("FriendActionResponeObj::parse: not a FriendActionResponse, outcome left empty");
    } else {
        setActionType(outcome->actiontype());
        setFriendID(outcome->friendid());
        // Tells an id that was sent as 0 (0, true) from one that was left out (0, false).
        namesFriend_ = outcome->has_friendid();
        setIsSuccess(outcome->issuccess());
        player = outcome->friendinfo();
    }
    setFriendInfo(FriendInfoObj::create(&player));
}

void FriendActionResponeObj::print() {
    engine::Log::format("action_type : %d", actionType_);
    engine::Log::format("friend_id : %d", friendID_);
    engine::Log::format("is_success : %d", isSuccess_ ? 1 : 0);
}
