#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"

#include "mb.pb.h"

NewMauBinhController* NewMauBinhController::create() {
    auto* controller = new NewMauBinhController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

void NewMauBinhController::onMauBinhMessage(MBMessage* message) {
    CommonMessage* common = message->has_commonmsg() ? message->mutable_commonmsg() : nullptr;
    onGameMessage(message->roomid(), message->command(), common);
}
