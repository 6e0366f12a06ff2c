#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"

NewCatteController* NewCatteController::create() {
    auto* controller = new NewCatteController();
    NewGameCoreController::setInstance(controller);
    return controller;
}
