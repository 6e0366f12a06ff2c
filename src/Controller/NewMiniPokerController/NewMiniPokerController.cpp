#include "Controller/NewMiniPokerController/NewMiniPokerController.h"

#include "engine/Log.h"

namespace {
NewMiniPokerController* s_created = nullptr;
}

NewMiniPokerController* NewMiniPokerController::getInstance() {
    if (s_created == nullptr) s_created = new NewMiniPokerController();
    return s_created;
}

bool NewMiniPokerController::hasInstance() { return s_created != nullptr; }

NewMiniPokerController::NewMiniPokerController() { RegisterListener(); }

NewMiniPokerController::~NewMiniPokerController() { RemoveListener(); }

void NewMiniPokerController::onConnectionFail() {
    engine::Log::write("NewMiniPokerController::onConnectionFail");
    postConnectionFailed();
}

void NewMiniPokerController::onDisconnected() {
    engine::Log::write("NewMiniPokerController::onDisconnected");
    postDisconnected();
}
