/*
 * Turns a GetPlayerAchivement message into a counted object that holds the player's id and one
 * GameAchivementObj per entry read. create passes the message through convert, and parse does the
 * filling; a message of another type is logged and changes nothing.
 */
#include "Controller/NewPlayerController/PlayerAchivementObj.h"

#include "Utils/WireList.h"
#include "engine/Log.h"
#include "player.pb.h"

PlayerAchivementObj* PlayerAchivementObj::create(google::protobuf::Message* message) {
    auto* statistics = new PlayerAchivementObj();
    statistics->convert(message);
    return statistics;
}

void PlayerAchivementObj::printClassName() {
    setClassName("PlayerAchivementObj");
    MyObj::printClassName();
}

void PlayerAchivementObj::parse(google::protobuf::Message* message) {
    auto* statistics = dynamic_cast<GetPlayerAchivement*>(message);
    if (!statistics) {
        engine::Log::write("PlayerAchivementObj::parse: not a GetPlayerAchivement, statistics left empty");
        return;
    }
    setUserID(statistics->userid());
    // An absent id and a sent id of 0 both read as 0 above, so presence is kept separately.
    namesUser_ = statistics->has_userid();
    statistics_.clear();
    const QuietEntries quiet;
    const int kept =
        WireList::kept(statistics->achivements_size(), WireList::kGameResults, "PlayerAchivementObj: games");
    for (int i = 0; i < kept; ++i) {
        GameAchivementObj* game = GameAchivementObj::create(statistics->mutable_achivements(i));
        statistics_.pushBack(game);
        // Drops the creation reference, which leaves the list as the entry's owner; without it
        // each entry would outlive the list.
        game->release();
    }
}

void PlayerAchivementObj::print() {}
