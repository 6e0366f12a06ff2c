#pragma once

#include <string>

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The chat box of the Tài Xỉu dialog: opens and closes the server's box, sends the player's lines
// and posts every answer as a model. It keeps no state. Created on first use; lives until the
// process ends. Engine's thread only.
class NewChatController : public MessageHandler, public Controller {
public:
    // The chat module of Tài Xỉu, the only one this client uses.
    static constexpr int kTaiXiuModuleId = 19;

    static NewChatController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;
    void onChatMessage(ChatMessage* message) override;
    // A ChatMessage with `subCommand` as its command and the payload (ChatBoxOpen, ChatBoxInfo or
    // ChatBoxClose) in the field of its type; null, with the payload deleted, for a command outside
    // ChatCommand or a payload of another type.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    void request_GetChatHistory_TaiXiuGame();
    void request_ChatInfo_TaiXiuGame(const std::string& user, const std::string& line);
    void request_CloseChat_TaiXiuGame();

private:
    NewChatController();
    ~NewChatController() override;
    static NewChatController* s_instance;
};
