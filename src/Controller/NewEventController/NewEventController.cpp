/*
 * Asks for the event list and holds the latest answer. request_GetListEvents sends a bare command;
 * the answer reaches onEventMessage, which builds a GetEventObj, stores it with setEventsObj and
 * then posts a notification without data. Listeners fetch the list through getEventsObj.
 */
#include "Controller/NewEventController/NewEventController.h"

#include <memory>

#include "Controller/NewEventController/GetEventObj.h"
#include "Controller/NotificationCodes.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "event.pb.h"

NewEventController* NewEventController::s_instance = nullptr;

NewEventController* NewEventController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewEventController();
    return s_instance;
}

void NewEventController::destroyInstance() {
    NewEventController* instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewEventController::NewEventController() { RegisterListener(); }

NewEventController::~NewEventController() {
    RemoveListener();
    // Releases the kept list by the setter's own path.
    setEventsObj(nullptr);
}

void NewEventController::onConnectOK() { engine::Log::write("NewEventController::onConnectOK"); }

void NewEventController::onConnectionFail() {
    engine::Log::write("NewEventController::onConnectionFail");
    postConnectionFailed();
}

void NewEventController::onDisconnected() {
    engine::Log::write("NewEventController::onDisconnected");
    postDisconnected();
}

void NewEventController::onEventMessage(EventMessage* message) {
    if (message == nullptr || message->command() != GET_LIST_EVENT) {
        engine::Log::write("NewEventController::onEventMessage: not a list of events; ignored");
        return;
    }
    // An answer without a list is an empty list.
    GetEventObj* events = GetEventObj::create(message->mutable_getevents());
    // Stored before the notification, which carries null: a listener that reads getEventsObj at
    // once must find the new list.
    setEventsObj(events);
    events->release();
    notification(kNewNotify_Event_List, nullptr);
}

void NewEventController::setEventsObj(GetEventObj* events) {
    // Setting the kept list again changes no reference count.
    if (events == events_) return;
    // Retained before the old list goes, so the new one survives even if the old list held its
    // last other reference.
    if (events != nullptr) events->retain();
    if (events_ != nullptr) events_->release();
    events_ = events;
}

google::protobuf::Message* NewEventController::createMessage(int subCommand, google::protobuf::Message* payload) {
    // Owns the payload from the start, so an invalid command or an unexpected type deletes it on
    // return.
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!EventCommand_IsValid(subCommand)) {
        engine::Log::format("NewEventController::createMessage: %d is no command of the area; dropped", subCommand);
        return nullptr;
    }
    auto* message = new EventMessage();
    message->set_command(static_cast<EventCommand>(subCommand));
    if (auto* list = dynamic_cast<GetEventMessage*>(owned.get())) {
        // Ownership leaves the pointer before the message takes it; otherwise both would delete
        // the list. A null payload fails the cast and gives a message with the command alone.
        owned.release();
        message->set_allocated_getevents(list);
    }
    return message;
}

void NewEventController::request_GetListEvents() { requestMessage(EVENT_CMD, GET_LIST_EVENT, nullptr); }
