#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"

#include "threepair.pb.h"

NewThreePairController* NewThreePairController::create() {
    auto* controller = new NewThreePairController();
    NewGameCoreController::setInstance(controller);
    return controller;
}

void NewThreePairController::onThreePairMessage(ThreePairMessage* message) {
    CommonMessage* common = message->has_commonmsg() ? message->mutable_commonmsg() : nullptr;
    onGameMessage(message->roomid(), message->command(), common);
}
