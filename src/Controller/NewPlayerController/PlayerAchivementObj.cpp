#include "Controller/NewPlayerController/PlayerAchivementObj.h"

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
    namesUser_ = statistics->has_userid();
    statistics_.clear();
    for (GameAchievement& entry : *statistics->mutable_achivements()) {
        GameAchivementObj* game = GameAchivementObj::create(&entry);
        statistics_.pushBack(game);
        game->release();
    }
}

void PlayerAchivementObj::print() {}
