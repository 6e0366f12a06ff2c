/*
 * Builds one FriendInfoObj for each friend it keeps from a FriendListMessage, along with the
 * message's online flag.
 */
#include "Controller/NewPlayerController/FriendListObj.h"

#include "Utils/WireList.h"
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
    // Named, so that it lives until parse returns; an unnamed temporary would end with its own
    // statement, before the loop.
    const QuietEntries quiet;
    const int kept = WireList::kept(list->friends_size(), WireList::kFriends, "FriendListObj: friends");
    for (int i = 0; i < kept; ++i) {
        FriendInfoObj* player = FriendInfoObj::create(list->mutable_friends(i));
        friends_.pushBack(player);
        // Drops the reference from create, leaving the list as the player's holder.
        player->release();
    }
}

void FriendListObj::print() {}
