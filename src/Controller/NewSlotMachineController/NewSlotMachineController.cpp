#include "Controller/NewSlotMachineController/NewSlotMachineController.h"

#include <memory>

#include "dravo.pb.h"
#include "engine/Log.h"
#include "slotmachine.pb.h"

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

google::protobuf::Message* NewSlotMachineController::createMessage(int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!SlotMachineCommand_IsValid(subCommand)) {
        engine::Log::format("NewSlotMachineController::createMessage: %d is no command of the area; dropped",
                            subCommand);
        return nullptr;
    }
    auto* message = new SlotMachineMessage();
    message->set_command(static_cast<SlotMachineCommand>(subCommand));
    return message;
}

void NewSlotMachineController::request_GetData() { requestMessage(SLOT_MACHINE_CMD, SLM_GET_DATA, nullptr); }
