/*
 * Builds one row of the room list from values the caller already has, with no message to parse.
 */
#include "Controller/NewGameCoreController/RoomObj.h"

RoomObj* RoomObj::create(int roomId, long long money, int totalRoom, int totalUser, MoneyType type) {
    auto* room = new RoomObj();
    room->setRoomId(roomId);
    room->setMoney(money);
    room->setTotalRoom(totalRoom);
    room->setTotalUser(totalUser);
    room->setMoneyType(type);
    return room;
}
