#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"

#include "tl.pb.h"

NewTienLenController* NewTienLenController::create() {
    auto* controller = new NewTienLenController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

void NewTienLenController::onTienLenMessage(TLMessage* message) {
    CommonMessage* common = message->has_commonmsg() ? message->mutable_commonmsg() : nullptr;
    onGameMessage(message->roomid(), message->command(), common);
}
