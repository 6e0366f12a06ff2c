/*
 * Reads the server's event list into EventInfoObj entries, from the front and up to the count
 * WireList::kept allows.
 */
#include "Controller/NewEventController/GetEventObj.h"

#include "Utils/WireList.h"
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
    // Cleared before the type check, so a wrong message also empties a list parsed earlier.
    events_.clear();
    auto* list = dynamic_cast<GetEventMessage*>(message);
    if (!list) {
        engine::Log::write("GetEventObj::parse: not a GetEventMessage, list left empty");
        return;
    }
    const QuietEntries quiet;
    const int kept = WireList::kept(list->events_size(), WireList::kEvents, "GetEventObj: events");
    for (int i = 0; i < kept; ++i) {
        EventInfoObj* event = EventInfoObj::create(list->mutable_events(i));
        events_.pushBack(event);
        // The list has its own reference by now; this drops the one from create().
        event->release();
    }
}

// Logs no fields, so a parsed list leaves just its class name line.
void GetEventObj::print() {}
