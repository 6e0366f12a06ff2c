#include "Controller/NewPlayerController/TopPlayerObj.h"

#include "engine/Log.h"
#include "player.pb.h"

TopPlayerObj* TopPlayerObj::create(google::protobuf::Message* message) {
    auto* ranking = new TopPlayerObj();
    ranking->convert(message);
    return ranking;
}

void TopPlayerObj::printClassName() {
    setClassName("TopPlayerObj");
    MyObj::printClassName();
}

void TopPlayerObj::parse(google::protobuf::Message* message) {
    auto* ranking = dynamic_cast<TopPlayerMessage*>(message);
    if (!ranking) {
        engine::Log::write("TopPlayerObj::parse: not a TopPlayerMessage, ranking left empty");
        return;
    }
    setTypeTop(ranking->typetop());
    players_.clear();
    for (FriendInfo& record : *ranking->mutable_lstplayer()) {
        FriendInfoObj* player = FriendInfoObj::create(&record);
        players_.pushBack(player);
        player->release();
    }
    statistics_.clear();
    for (GameAchievement& record : *ranking->mutable_lstachievement()) {
        GameAchivementObj* statistics = GameAchivementObj::create(&record);
        statistics_.pushBack(statistics);
        statistics->release();
    }
}

void TopPlayerObj::print() { engine::Log::format("type-top : %d", typeTop_); }

FriendInfoObj* TopPlayerObj::getMyTopGoldOrCoin() const { return players_.back(); }

GameAchivementObj* TopPlayerObj::getMyTopGame() const { return statistics_.back(); }
