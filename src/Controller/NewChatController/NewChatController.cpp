/*
 * Carries the chat box traffic in both directions. Each request fills a payload with the module id
 * and passes it to requestMessage with its chat command; createMessage puts such a payload into
 * the ChatMessage field that matches its type. Answers come in through onChatMessage, which picks
 * the model and notification code by command. The instance registers as a listener when it is
 * built and unregisters when it is destroyed.
 */
#include "Controller/NewChatController/NewChatController.h"

#include "Controller/NewChatController/ChatBoxCloseObj.h"
#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "Controller/NewChatController/ChatBoxOpenObj.h"
#include "Controller/NotificationCodes.h"
#include "chat.pb.h"
#include "dravo.pb.h"
#include "engine/Log.h"

namespace {

// Makes the model, posts it under `code` and drops the reference from create(). A receiver that
// wants the model after the notification needs a reference of its own. A null `part` is passed on
// to Model::create.
template <class Model>
void post(NewChatController* controller, int code, google::protobuf::Message* part) {
    Model* model = Model::create(part);
    controller->notification(code, model);
    model->release();
}

}  // namespace

NewChatController* NewChatController::s_instance = nullptr;

NewChatController* NewChatController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewChatController();
    return s_instance;
}

void NewChatController::destroyInstance() {
    NewChatController* instance = s_instance;
    // Cleared before the release, so getInstance never returns the instance being destroyed.
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewChatController::NewChatController() {
    engine::Log::write("NewChatController::NewChatController");
    RegisterListener();
}

NewChatController::~NewChatController() {
    engine::Log::write("NewChatController::~NewChatController");
    RemoveListener();
}

void NewChatController::onConnectionFail() {
    engine::Log::write("NewChatController::onConnectionFail");
    postConnectionFailed();
}

void NewChatController::onDisconnected() {
    engine::Log::write("NewChatController::onDisconnected");
    postDisconnected();
}

void NewChatController::onConnectOK() { engine::Log::write("NewChatController::onConnectOK"); }

void NewChatController::request_GetChatHistory_TaiXiuGame() {
    auto* open = new ChatBoxOpen();
    // The server's answer to this request comes back as CHAT_BOX_OPEN with the history lines.
    open->set_moduleid(kTaiXiuModuleId);
    requestMessage(CHAT_CMD, CHAT_BOX_OPEN, open);
}

void NewChatController::request_ChatInfo_TaiXiuGame(const std::string& user, const std::string& line) {
    auto* chat = new ChatBoxInfo();
    chat->set_moduleid(kTaiXiuModuleId);
    chat->set_user(user);
    chat->set_msg(line);
    requestMessage(CHAT_CMD, CHAT_BOX_CHAT, chat);
}

void NewChatController::request_CloseChat_TaiXiuGame() {
    auto* close = new ChatBoxClose();
    close->set_moduleid(kTaiXiuModuleId);
    requestMessage(CHAT_CMD, CHAT_BOX_CLOSE, close);
}

// Takes over the payload: it either ends up inside the returned message or is deleted here, so the
// caller must not use or delete it afterwards.
google::protobuf::Message* NewChatController::createMessage(int subCommand, google::protobuf::Message* payload) {
    if (!ChatCommand_IsValid(subCommand)) {
        engine::Log::format("NewChatController::createMessage: %d is no chat command; dropped", subCommand);
        delete payload;
        return nullptr;
    }
    auto* message = new ChatMessage();
    message->set_command(static_cast<ChatCommand>(subCommand));
    // A command without a payload is valid and goes out with no part set.
    if (payload == nullptr) return message;
    if (auto* open = dynamic_cast<ChatBoxOpen*>(payload)) {
        // set_allocated hands the payload to the message, which deletes it with itself; no copy is
        // made.
        message->set_allocated_openchat(open);
    } else if (auto* line = dynamic_cast<ChatBoxInfo*>(payload)) {
        message->set_allocated_chat(line);
    } else if (auto* close = dynamic_cast<ChatBoxClose*>(payload)) {
        message->set_allocated_closechat(close);
    } else {
        engine::Log::format("NewChatController::createMessage: %s has no field; dropped",
                            payload->GetTypeName().c_str());
        delete payload;
        delete message;
        return nullptr;
    }
    return message;
}

void NewChatController::onChatMessage(ChatMessage* message) {
    switch (message->command()) {
        case CHAT_BOX_OPEN:
            // An absent history would empty the chat list the player is reading.
            if (!message->has_openchat()) {
                engine::Log::write("NewChatController: CHAT_BOX_OPEN without its lines; dropped");
                return;
            }
            post<ChatBoxOpenObj>(this, kNewNotify_Chat_Open, message->mutable_openchat());
            break;
        case CHAT_BOX_CHAT:
            if (!message->has_chat()) {
                engine::Log::write("NewChatController: CHAT_BOX_CHAT without its line; dropped");
                return;
            }
            post<ChatBoxInfoObj>(this, kNewNotify_Chat_Info, message->mutable_chat());
            break;
        case CHAT_BOX_CLOSE:
            // Unlike the other two answers, a close without its part is still posted: null makes
            // ChatBoxCloseObj use an empty message, so listeners still learn of the close.
            post<ChatBoxCloseObj>(this, kNewNotify_Chat_Close,
                                  message->has_closechat() ? message->mutable_closechat() : nullptr);
            break;
        default:
            break;
    }
}
