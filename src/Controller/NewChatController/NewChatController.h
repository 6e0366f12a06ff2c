#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The chat-box controller of the Tài Xỉu dialog.
// Created on first use; lives until the process ends.
class NewChatController : public MessageHandler, public Controller {
public:
    static NewChatController* getInstance();

    void onConnectionFail() override;
    void onDisconnected() override;

private:
    NewChatController();
    ~NewChatController() override;
};
