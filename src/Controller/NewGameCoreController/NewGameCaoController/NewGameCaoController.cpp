#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"

#include "cao.pb.h"

NewGameCaoController* NewGameCaoController::create() {
    auto* controller = new NewGameCaoController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

void NewGameCaoController::onCaoMessage(CaoMessage* message) {
    CommonMessage* common = message->has_commonmsg() ? message->mutable_commonmsg() : nullptr;
    onGameMessage(message->roomid(), message->command(), common);
}
