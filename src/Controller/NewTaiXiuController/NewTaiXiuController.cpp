#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

#include "engine/Log.h"

NewTaiXiuController* NewTaiXiuController::getInstance() {
    static NewTaiXiuController* instance = new NewTaiXiuController();
    return instance;
}

NewTaiXiuController::NewTaiXiuController() { RegisterListener(); }

NewTaiXiuController::~NewTaiXiuController() { RemoveListener(); }

void NewTaiXiuController::onConnectionFail() {
    engine::Log::write("NewTaiXiuController::onConnectionFail");
    postConnectionFailed();
}

void NewTaiXiuController::onDisconnected() {
    engine::Log::write("NewTaiXiuController::onDisconnected");
    postDisconnected();
}
