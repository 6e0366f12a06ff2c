#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"

#include "catte.pb.h"

NewCatteController* NewCatteController::create() {
    auto* controller = new NewCatteController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

void NewCatteController::onCatteMessage(CatteMessage* message) {
    CommonMessage* common = message->has_commonmsg() ? message->mutable_commonmsg() : nullptr;
    onGameMessage(message->roomid(), message->command(), common);
}
