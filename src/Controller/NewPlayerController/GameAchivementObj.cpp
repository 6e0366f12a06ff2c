/*
 * Copies a GameAchievement into a flat record, without checking ranges or relating the figures to
 * each other. create builds the object and passes the message to convert; parse fills the fields
 * through the virtual setters; print writes one log line per field. No pointer to the message is
 * kept, as strings and numbers are copied.
 */
#include "Controller/NewPlayerController/GameAchivementObj.h"

#include "data.pb.h"
#include "engine/Log.h"

GameAchivementObj* GameAchivementObj::create(google::protobuf::Message* message) {
    auto* statistics = new GameAchivementObj();
    statistics->convert(message);
    return statistics;
}

void GameAchivementObj::printClassName() {
    setClassName("GameAchivementObj");
    MyObj::printClassName();
}

void GameAchivementObj::parse(google::protobuf::Message* message) {
    const auto* statistics = dynamic_cast<const GameAchievement*>(message);
    // Also taken for a null message. None of the setters has run by then, so a new object keeps
    // its zeros and empty strings.
    if (!statistics) {
        engine::Log::write("GameAchivementObj::parse: not a GameAchievement, statistics left empty");
        return;
    }
    setUserID(statistics->uid());
    setUserName(statistics->uname());
    setWin(statistics->win());
    setLose(statistics->lose());
    setDraw(statistics->draw());
    setQuit(statistics->quit());
    setLevel(statistics->level());
    setExpPercent(statistics->exppercent());
    setGameID(statistics->gameid());
    setTimePlayGame(statistics->timeplaygameinminutes());
    setRank(statistics->rank());
    setAvatar(statistics->avatar());
}

void GameAchivementObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("user_name : %s ", userName_.c_str());
    engine::Log::format("win : %d", win_);
    engine::Log::format("lose : %d", lose_);
    engine::Log::format("draw : %d", draw_);
    engine::Log::format("quit : %d", quit_);
    engine::Log::format("level : %d", level_);
    // %f reads a double; the cast makes the widening of the float explicit.
    engine::Log::format("exp_percent : %f", static_cast<double>(expPercent_));
    engine::Log::format("game_id : %d", gameID_);
    engine::Log::format("time_play_game : %d", timePlayGame_);
    engine::Log::format("rank : %d", rank_);
    engine::Log::format("avatar : %s", avatar_.c_str());
}
