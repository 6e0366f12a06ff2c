#include "Controller/NewGameCoreController/GetListRoomObj.h"

#include <algorithm>

#include "Utils/WireList.h"
#include "common.pb.h"
#include "engine/Log.h"

GetListRoomObj* GetListRoomObj::create(google::protobuf::Message* message) {
    auto* list = new GetListRoomObj();
    list->convert(message);
    return list;
}

void GetListRoomObj::printClassName() {
    setClassName("GetListRoomObj");
    MyObj::printClassName();
}

// The three lists are parallel; a bet without both of its counts has no row (it is logged), so a
// short count list never reads past its end. Rows past the list's bound are not read.
void GetListRoomObj::parse(google::protobuf::Message* message) {
    auto* list = dynamic_cast<GetListRoomMessage*>(message);
    if (!list) {
        engine::Log::write("GetListRoomObj::parse: not a GetListRoomMessage, list left empty");
        return;
    }
    const int rows = std::min({list->listbetvalue_size(), list->listtotalroom_size(), list->listuserinroom_size()});
    if (rows < list->listbetvalue_size()) {
        engine::Log::format("GetListRoomObj::parse: %d bets but %d room and %d player counts; %d rows kept",
                            list->listbetvalue_size(), list->listtotalroom_size(), list->listuserinroom_size(), rows);
    }
    const int kept = WireList::kept(rows, WireList::kRoomListBets, "GetListRoomObj: rows");
    for (int i = 0; i < kept; ++i) {
        const int bet = list->listbetvalue(i);
        listBetValue_.pushBack(engine::BoxedInt::create(bet));
        RoomObj* room = RoomObj::create(i, static_cast<long long>(bet), list->listtotalroom(i), list->listuserinroom(i),
                                        list->roomtype());
        listRoomObj_.pushBack(room);
        room->release();
    }
    setMoneyType(list->roomtype());
}

void GetListRoomObj::print() {
    engine::Log::format("money_type : %d , rooms : %zu", static_cast<int>(moneyType_), listRoomObj_.size());
}
