#include "Controller/NewSlotMachineController/NewSlotMachineController.h"

#include "engine/Log.h"

NewSlotMachineController* NewSlotMachineController::getInstance() {
    static NewSlotMachineController* instance = new NewSlotMachineController();
    return instance;
}

NewSlotMachineController::NewSlotMachineController() { RegisterListener(); }

NewSlotMachineController::~NewSlotMachineController() { RemoveListener(); }

void NewSlotMachineController::onConnectionFail() {
    engine::Log::write("NewSlotMachineController::onConnectionFail");
    postConnectionFailed();
}

void NewSlotMachineController::onDisconnected() {
    engine::Log::write("NewSlotMachineController::onDisconnected");
    postDisconnected();
}
