#include "Controller/NewGameCoreController/NewGameCoreController.h"

#include "engine/Log.h"

NewGameCoreController* NewGameCoreController::s_instance = nullptr;

NewGameCoreController* NewGameCoreController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewGameCoreController();
    return s_instance;
}

void NewGameCoreController::setInstance(NewGameCoreController* controller) {
    if (controller == s_instance) return;
    NewGameCoreController* previous = s_instance;
    s_instance = controller;
    if (previous != nullptr) previous->release();
    if (controller != nullptr) controller->init();
}

bool NewGameCoreController::hasInstance() { return s_instance != nullptr; }

NewGameCoreController::NewGameCoreController() { RegisterListener(); }

NewGameCoreController::~NewGameCoreController() { RemoveListener(); }

bool NewGameCoreController::init() { return true; }

void NewGameCoreController::onConnectionFail() { engine::Log::write("NewGameCoreController::onConnectionFail"); }

void NewGameCoreController::onDisconnected() {
    engine::Log::write("NewGameCoreController::onDisconnected");
    postDisconnected();
}

void NewGameCoreController::onConnectOK() { engine::Log::write("NewGameCoreController::onConnectOK"); }
