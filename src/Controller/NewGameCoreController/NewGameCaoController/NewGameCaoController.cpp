#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"

NewGameCaoController* NewGameCaoController::create() {
    auto* controller = new NewGameCaoController();
    NewGameCoreController::setInstance(controller);
    return controller;
}
