#include "Controller/NewEventController/GetEventObj.h"

#include "engine/Log.h"
#include "event.pb.h"

GetEventObj* GetEventObj::create(google::protobuf::Message* message) {
    auto* list = new GetEventObj();
    list->convert(message);
    return list;
}

void GetEventObj::printClassName() {
    setClassName("GetEventObj");
    MyObj::printClassName();
}

void GetEventObj::parse(google::protobuf::Message* message) {
    events_.clear();
    auto* list = dynamic_cast<GetEventMessage*>(message);
    if (!list) {
        engine::Log::write("GetEventObj::parse: not a GetEventMessage, list left empty");
        return;
    }
    for (EventInfo& record : *list->mutable_events()) {
        EventInfoObj* event = EventInfoObj::create(&record);
        events_.pushBack(event);
        event->release();
    }
}

void GetEventObj::print() {}
