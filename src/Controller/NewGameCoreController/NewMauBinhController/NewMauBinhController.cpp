#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"

NewMauBinhController* NewMauBinhController::create() {
    auto* controller = new NewMauBinhController();
    NewGameCoreController::setInstance(controller);
    return controller;
}
