#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"

NewTienLenController* NewTienLenController::create() {
    auto* controller = new NewTienLenController();
    NewGameCoreController::setInstance(controller);
    return controller;
}
