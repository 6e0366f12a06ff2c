/*
 * Copies one EventInfo into a model through its setters. GetEventObj makes these for the entries
 * of a list and silences their logging while it does.
 */
#include "Controller/NewEventController/EventInfoObj.h"

#include "engine/Log.h"

EventInfoObj* EventInfoObj::create(google::protobuf::Message* message) {
    auto* event = new EventInfoObj();
    // Null is passed straight on: the cast in parse() then fails, and the event keeps its initial
    // values.
    event->convert(message);
    return event;
}

void EventInfoObj::printClassName() {
    setClassName("EventInfoObj");
    MyObj::printClassName();
}

void EventInfoObj::parse(google::protobuf::Message* message) {
    const auto* info = dynamic_cast<const EventInfo*>(message);
    // An event left here has ACTION_NONE, DISPLAY_FULL, id 0 and empty strings, if it was new.
    if (!info) {
        engine::Log::write("EventInfoObj::parse: not an EventInfo, event left empty");
        return;
    }
    setActionType(info->actiontype());
    setParams(info->params());
    setTextButton(info->textbutton());
    setImage(info->image());
    setThumbnail(info->thumbnail());
    setImageFull(info->imagefull());
    setName(info->name());
    setType(info->type());
    // The protocol's `id` is kept as idEvent_; the numbers are copied as they come, with no range
    // check.
    setIdEvent(info->id());
}

void EventInfoObj::print() {
    engine::Log::format("action_type : %d", static_cast<int>(actionType_));
    engine::Log::format("params : %s", params_.c_str());
    engine::Log::format("text_button : %s", textButton_.c_str());
    engine::Log::format("image : %s", image_.c_str());
    engine::Log::format("thumbnaol : %s", thumbnail_.c_str());
    engine::Log::format("image_full : %s", imageFull_.c_str());
    engine::Log::format("name : %s", name_.c_str());
    engine::Log::format("display_type : %d", static_cast<int>(type_));
    engine::Log::format("id_event : %d", idEvent_);
}
