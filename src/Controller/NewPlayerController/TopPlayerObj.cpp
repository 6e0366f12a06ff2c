/*
 * Builds a ranking from a TopPlayerMessage as two separate lists, one of players and one of game
 * statistics. rowsRead picks the rows of each list and puts the player's own entry last, and the
 * getMyTop methods rely on that order when they take the last element.
 */
#include "Controller/NewPlayerController/TopPlayerObj.h"

#include <numeric>

#include "Utils/WireList.h"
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
    const QuietEntries quiet;
    players_.clear();
    // The row numbers are indexes into the message, and they can jump before the last one when the
    // ranking is longer than the bound.
    for (int index : rowsRead(ranking->lstplayer_size(), "TopPlayerObj: players")) {
        FriendInfoObj* player = FriendInfoObj::create(ranking->mutable_lstplayer(index));
        players_.pushBack(player);
        player->release();
    }
    statistics_.clear();
    for (int index : rowsRead(ranking->lstachievement_size(), "TopPlayerObj: statistics")) {
        GameAchivementObj* statistics = GameAchivementObj::create(ranking->mutable_lstachievement(index));
        statistics_.pushBack(statistics);
        statistics->release();
    }
}

// The ranked rows up to the bound, then the player's own entry, which the server sends last.
std::vector<int> TopPlayerObj::rowsRead(int size, const char* what) {
    // Without this return an empty list would go on to add row -1.
    if (size == 0) return {};
    // The own entry is left out of the count, so the bound never drops it. With 5 entries and a
    // bound of 2 the rows are 0, 1 and 4; with a single entry they are just 0.
    std::vector<int> rows(static_cast<size_t>(WireList::kept(size - 1, WireList::kRankingRows, what)));
    std::iota(rows.begin(), rows.end(), 0);
    rows.push_back(size - 1);
    return rows;
}

void TopPlayerObj::print() { engine::Log::format("type-top : %d", typeTop_); }

FriendInfoObj* TopPlayerObj::getMyTopGoldOrCoin() const { return players_.back(); }

GameAchivementObj* TopPlayerObj::getMyTopGame() const { return statistics_.back(); }
