/*
 * Copies a RoomInfo message field by field into a plain room object and can write the result to
 * the log. create returns the object after convert, while parse does the copying through the
 * setters.
 */
#include "Controller/NewPlayerController/RoomInfoObj.h"

#include "engine/Log.h"

RoomInfoObj* RoomInfoObj::create(google::protobuf::Message* message) {
    auto* room = new RoomInfoObj();
    room->convert(message);
    return room;
}

void RoomInfoObj::printClassName() {
    setClassName("RoomInfoObj");
    MyObj::printClassName();
}

void RoomInfoObj::parse(google::protobuf::Message* message) {
    const auto* room = dynamic_cast<const RoomInfo*>(message);
    if (!room) {
        engine::Log::write("RoomInfoObj::parse: not a RoomInfo, room left empty");
        // Returns before any setter runs, so a new object keeps the defaults from its header.
        return;
    }
    setRoomID(room->roomid());
    setMaxPlayer(room->maxplayer());
    setCurPlayer(room->curplayer());
    setIsPlaying(room->isplaying());
    setIsPassword(room->ispassword());
    setMoney(room->money());
    setGameID(room->gameid());
    setTimeOut(room->timeout());
    setId_Display(room->iddisplay());
    // The message calls this field just type; here it is the room's money type.
    setMoneyType(room->type());
}

void RoomInfoObj::print() {
    engine::Log::format("room_id: %d", roomID_);
    engine::Log::format("max_player : %d", maxPlayer_);
    engine::Log::format("cur_player : %d", curPlayer_);
    engine::Log::format("is_playing : %d", isPlaying_ ? 1 : 0);
    engine::Log::format("is_password : %d", isPassword_ ? 1 : 0);
    // int64_t is long on some platforms and long long on others, so the cast makes the argument
    // match %lld everywhere.
    engine::Log::format("money : %lld", static_cast<long long>(money_));
    engine::Log::format("game_id : %d", gameID_);
    engine::Log::format("time_out : %d", timeOut_);
    engine::Log::format("id_display : %d", idDisplay_);
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
}
