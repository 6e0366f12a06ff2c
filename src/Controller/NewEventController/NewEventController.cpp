#include "Controller/NewEventController/NewEventController.h"

#include <memory>

#include "dravo.pb.h"
#include "engine/Log.h"
#include "event.pb.h"

NewEventController* NewEventController::getInstance() {
    static NewEventController* instance = new NewEventController();
    return instance;
}

NewEventController::NewEventController() { RegisterListener(); }

NewEventController::~NewEventController() { RemoveListener(); }

void NewEventController::onConnectionFail() {
    engine::Log::write("NewEventController::onConnectionFail");
    postConnectionFailed();
}

void NewEventController::onDisconnected() {
    engine::Log::write("NewEventController::onDisconnected");
    postDisconnected();
}

google::protobuf::Message* NewEventController::createMessage(int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!EventCommand_IsValid(subCommand)) {
        engine::Log::format("NewEventController::createMessage: %d is no command of the area; dropped", subCommand);
        return nullptr;
    }
    auto* message = new EventMessage();
    message->set_command(static_cast<EventCommand>(subCommand));
    return message;
}

void NewEventController::request_GetListEvents() { requestMessage(EVENT_CMD, GET_LIST_EVENT, nullptr); }
