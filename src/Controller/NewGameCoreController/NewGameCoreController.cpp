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

NewGameCoreController::~NewGameCoreController() {
    RemoveListener();
    if (myPlayerInfoObj_) myPlayerInfoObj_->release();
}

bool NewGameCoreController::init() { return true; }

void NewGameCoreController::onConnectionFail() { engine::Log::write("NewGameCoreController::onConnectionFail"); }

void NewGameCoreController::onDisconnected() {
    engine::Log::write("NewGameCoreController::onDisconnected");
    postDisconnected();
}

void NewGameCoreController::onConnectOK() { engine::Log::write("NewGameCoreController::onConnectOK"); }

void NewGameCoreController::setMyPlayerInfoObj(PlayerInfoObj* player) {
    if (player) player->retain();
    if (myPlayerInfoObj_) myPlayerInfoObj_->release();
    myPlayerInfoObj_ = player;
}

PlayerInfoObj* NewGameCoreController::getPlayerWithID(int userId) const {
    for (PlayerInfoObj* player : listPlayers_) {
        if (player->getUserID() == userId) return player;
    }
    return nullptr;
}

int NewGameCoreController::getSeatWithID(int userId) const {
    const PlayerInfoObj* player = getPlayerWithID(userId);
    return player ? player->getSeatDisplay() : -1;
}
