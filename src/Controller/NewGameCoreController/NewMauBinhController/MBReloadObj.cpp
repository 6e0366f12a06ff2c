/*
 * Turns a reload message into a model the room controller can read. A new model passes the message
 * through the inherited conversion, and the parse step copies cards, seconds left and the two id
 * lists, boxing each id. A message of another type is logged and leaves the fields at their
 * defaults, so readers must cope with null cards and empty lists.
 */
#include "Controller/NewGameCoreController/NewMauBinhController/MBReloadObj.h"

#include <string>

#include "Utils/WireList.h"
#include "engine/Log.h"
#include "mb.pb.h"

namespace {

template <class Ids>
engine::RefVector<engine::BoxedInt> boxed(const Ids& ids) {
    engine::RefVector<engine::BoxedInt> list;
    // Ids are read from the front up to the count the wire limit lets through, so the loop bound
    // is `kept` and not the list's own size.
    const int kept = WireList::kept(ids.size(), WireList::kRoomPeople, "MBReloadObj: players");
    for (int i = 0; i < kept; ++i) list.pushBack(engine::BoxedInt::create(ids.Get(i)));
    return list;
}

std::string listText(const engine::RefVector<engine::BoxedInt>& list) {
    std::string text;
    for (const engine::BoxedInt* id : list) text += " " + std::to_string(id->getValue());
    return text;
}

}  // namespace

MBReloadObj* MBReloadObj::create(google::protobuf::Message* message) {
    auto* model = new MBReloadObj();
    model->convert(message);
    return model;
}

void MBReloadObj::printClassName() {
    setClassName("MBReloadObj");
    MyObj::printClassName();
}

void MBReloadObj::parse(google::protobuf::Message* message) {
    auto* reload = dynamic_cast<MBReloadMessage*>(message);
    if (!reload) {
        engine::Log::write("MBReloadObj::parse: not an MBReloadMessage, left empty");
        return;
    }
    // An unset cards field still yields an empty message here, never a null pointer.
    myCard_.adopt(CardInfoObj::create(reload->mutable_cards()));
    setTimeOutRemaining(reload->timeoutremaining());
    setListUserIdDone(boxed(reload->useriddone()));
    setListUserIdPlaying(boxed(reload->useridplaying()));
}

void MBReloadObj::print() {
    engine::Log::format("time_out_remaining : %d", timeOutRemaining_);
    engine::Log::format("user_id_done :%s", listText(listUserIdDone_).c_str());
    engine::Log::format("user_id_playing :%s", listText(listUserIdPlaying_).c_str());
    if (myCard_) myCard_->printData();
}
