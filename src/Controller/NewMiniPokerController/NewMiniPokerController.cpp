#include "Controller/NewMiniPokerController/NewMiniPokerController.h"

#include <memory>

#include "dravo.pb.h"
#include "engine/Log.h"
#include "minipoker.pb.h"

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

google::protobuf::Message* NewMiniPokerController::createMessage(int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!MiniPokerCommand_IsValid(subCommand)) {
        engine::Log::format("NewMiniPokerController::createMessage: %d is no command of the area; dropped", subCommand);
        return nullptr;
    }
    auto* message = new MiniPokerMessage();
    message->set_command(static_cast<MiniPokerCommand>(subCommand));
    return message;
}

void NewMiniPokerController::request_GetData() { requestMessage(MINI_POKER_CMD, MP_GET_DATA, nullptr); }
