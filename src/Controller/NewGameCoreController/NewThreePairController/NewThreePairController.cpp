#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"

NewThreePairController* NewThreePairController::create() {
    auto* controller = new NewThreePairController();
    NewGameCoreController::setInstance(controller);
    return controller;
}
