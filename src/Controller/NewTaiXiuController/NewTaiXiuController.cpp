#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

#include "dravo.pb.h"
#include "engine/Log.h"
#include "minigame.pb.h"

NewTaiXiuController* NewTaiXiuController::getInstance() {
    static NewTaiXiuController* instance = new NewTaiXiuController();
    return instance;
}

NewTaiXiuController::NewTaiXiuController() { RegisterListener(); }

NewTaiXiuController::~NewTaiXiuController() { RemoveListener(); }

void NewTaiXiuController::onConnectionFail() {
    engine::Log::write("NewTaiXiuController::onConnectionFail");
    postConnectionFailed();
}

void NewTaiXiuController::onDisconnected() {
    engine::Log::write("NewTaiXiuController::onDisconnected");
    postDisconnected();
}

void NewTaiXiuController::request_GetDetail() { requestMessage(MINI_GAME_CMD, TAIXIU_GET_DATA, nullptr); }

google::protobuf::Message* NewTaiXiuController::createMessage(int subCommand, google::protobuf::Message* payload) {
    delete payload;
    if (!MiniGameCommand_IsValid(subCommand)) return nullptr;
    auto* message = new MiniGameMessage();
    message->set_command(static_cast<MiniGameCommand>(subCommand));
    return message;
}
