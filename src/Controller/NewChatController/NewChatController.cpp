#include "Controller/NewChatController/NewChatController.h"

#include "engine/Log.h"

NewChatController* NewChatController::getInstance() {
    static NewChatController* instance = new NewChatController();
    return instance;
}

NewChatController::NewChatController() { RegisterListener(); }

NewChatController::~NewChatController() { RemoveListener(); }

void NewChatController::onConnectionFail() {
    engine::Log::write("NewChatController::onConnectionFail");
    postConnectionFailed();
}

void NewChatController::onDisconnected() {
    engine::Log::write("NewChatController::onDisconnected");
    postDisconnected();
}
