#include "Controller/NewEventController/NewEventController.h"

#include "engine/Log.h"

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
