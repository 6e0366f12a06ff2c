#include "Controller/NewPlayerController/FriendListObj.h"

#include "engine/Log.h"
#include "player.pb.h"

FriendListObj* FriendListObj::create(google::protobuf::Message* message) {
    auto* list = new FriendListObj();
    list->convert(message);
    return list;
}

void FriendListObj::printClassName() {
    setClassName("FriendListObj");
    MyObj::printClassName();
}

void FriendListObj::parse(google::protobuf::Message* message) {
    auto* list = dynamic_cast<FriendListMessage*>(message);
    if (!list) {
        engine::Log::write("FriendListObj::parse: not a FriendListMessage, list left empty");
        return;
    }
    setIsOnline(list->isonline());
    friends_.clear();
    for (FriendInfo& record : *list->mutable_friends()) {
        FriendInfoObj* player = FriendInfoObj::create(&record);
        friends_.pushBack(player);
        player->release();
    }
}

void FriendListObj::print() {}
